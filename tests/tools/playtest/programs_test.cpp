// The game and the playtest tool as a user starts them.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/toolchain.h"
#include "platform/disk_files.h"
#include "support/folders.h"

namespace korva {
namespace {

using testing::HasSubstr;

// Starts the built programs through the shell in a temporary folder, where their output lands in
// the files `out` and `err`. Each run overwrites these, so a test must read them before the next
// one.
class ProgramsTest : public testing::Test {
 protected:
  // Runs a shell command in an empty folder, with no display, and returns its exit code.
  int Run(std::string_view command) {
    // The parentheses make the redirections hold for a whole pipeline or chain. A command can
    // still set SDL_VIDEODRIVER for itself, since the unset comes before it. The data folder
    // defaults to the temporary one, away from the user's saves.
    const std::string script = fmt::format(
        "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export "
        "XDG_DATA_HOME=\"$PWD\" PATH='{}':\"$PATH\" && ({}) >out 2>err",
        temp.path().string(), BuildFolder().string(), command);
    const int status = std::system(script.c_str());
    // The status from system() is packed, so the exit code has to be unpacked; -1 stands for a
    // program that did not exit by itself, as when a signal ended it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const char* file) const { return DiskFiles().Read(temp / file).value(); }

  TempFolder temp;
};

// 2 for a bad command line, and 1 for a situation that the game can't start in.
TEST_F(ProgramsTest, BadInputGetsOneClearLineAndAFailureCode) {
  // Held until the test ends, so that the case with `--data-dir .` finds its folder in use.
  const auto lock = DiskFiles().TryLock(temp.path());
  // A directory stands where the game would write its new preferences, which makes that write
  // fail.
  std::filesystem::create_directories(temp / "drafted/preferences.json.new");
  std::filesystem::create_directories(temp / "linked");
  // Relative to `linked`, this leads to the `out` file that Run creates, so the link has a real
  // target.
  std::filesystem::create_symlink("../out", temp / "linked/preferences.json");
  // The seeds probe the ends of an unsigned 64-bit count: 18446744073709551615 is the largest, and
  // one more must be refused.
  const struct {
    const char *command, *advice;
    int code;
  } cases[]{
      {"korvanest --fast", "see --help", 2},
      {"korvanest --size 0x960", "like 540x960", 2},
      {"korvanest --size 540x960x2", "see --help", 2},
      {"korvanest", "no display", 1},
      {"SDL_VIDEODRIVER=dummy korvanest", "OpenGL ES 3", 1},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir /dev/null/save", "cannot make the data folder", 1},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir /proc/korvanest", "cannot make the data folder", 1},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir /proc", "cannot write in the data folder /proc", 1},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir drafted", "preferences.json.new: Is a directory", 1},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir linked", "preferences.json is a link, refused", 1},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir .", "another game is already running", 1},
      {"cp \"$(command -v korvanest)\" moved && SDL_VIDEODRIVER=offscreen ./moved", "Run ./play", 1},
      {"korvanest-playtest --now tomorrow", "like 2026-01-05T09:00:00", 2},
      {"korvanest-playtest --seed -1", "no count from 0 to 18446744073709551615", 2},
      {"korvanest-playtest --seed 18446744073709551616", "no count", 2},
      {"korvanest-playtest --seed ''", "--seed", 2},
      {"korvanest --data-dir ''", "--data-dir is given an empty value", 2},
      {"korvanest --testing=5", "see --help", 2},
  };
  for (const auto& [command, advice, code] : cases) {
    EXPECT_EQ(Run(command), code) << command;
    EXPECT_THAT(Read("err"), HasSubstr(advice)) << command;
    // One newline means one line of advice, with no trace or second message after it.
    EXPECT_EQ(ranges::count(Read("err"), '\n'), 1) << Read("err");
  }
  // The refusal must leave the link in place and not replace it with a file.
  EXPECT_TRUE(std::filesystem::is_symlink(temp / "linked/preferences.json"));
}

TEST_F(ProgramsTest, TheToolAnswersEachLineAndQuitsAtTheEndOfItsInput) {
  // The empty line gets no reply, the last line is answered although it has no newline, and the
  // failed command does not change the exit code.
  EXPECT_EQ(Run("printf 'wait 1\\n\\nfly\\npause' | korvanest-playtest --data-dir save"), 0);
  EXPECT_EQ(Read("out"), R"({"ok":true}
{"ok":false,"error":"unknown command \"fly\""}
{"ok":true}
)");
}

}  // namespace
}  // namespace korva
