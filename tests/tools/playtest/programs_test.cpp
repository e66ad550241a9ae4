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

class ProgramsTest : public testing::Test {
 protected:
  // Runs a shell command in an empty folder, with no display, and returns its exit code.
  int Run(std::string_view command) {
    const std::string script = fmt::format(
        "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export "
        "XDG_DATA_HOME=\"$PWD\" PATH='{}':\"$PATH\" && ({}) >out 2>err",
        temp.path().string(), BuildFolder().string(), command);
    const int status = std::system(script.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const char* file) const { return DiskFiles().Read(temp / file).value(); }

  TempFolder temp;
};

TEST_F(ProgramsTest, BadInputGetsOneClearLineAndAFailureCode) {
  const auto lock = DiskFiles().TryLock(temp.path());
  const std::pair<const char*, const char*> cases[]{
      {"korvanest --fast", "see --help"},
      {"korvanest --size 0x960", "like 540x960"},
      {"korvanest", "no display"},
      {"SDL_VIDEODRIVER=dummy korvanest", "OpenGL ES 3"},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir /dev/null/save", "cannot make the data folder"},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir /proc/korvanest", "cannot make the data folder"},
      {"SDL_VIDEODRIVER=offscreen korvanest --data-dir .", "another game is already running"},
      {"cp \"$(command -v korvanest)\" moved && SDL_VIDEODRIVER=offscreen ./moved", "Run ./play"},
      {"korvanest-playtest --now tomorrow", "like 2026-01-05T09:00:00"},
  };
  for (const auto& [command, advice] : cases) {
    EXPECT_GT(Run(command), 0) << command;
    EXPECT_THAT(Read("err"), HasSubstr(advice)) << command;
    EXPECT_EQ(ranges::count(Read("err"), '\n'), 1) << Read("err");
  }
}

TEST_F(ProgramsTest, TheToolAnswersEachLineAndQuitsAtTheEndOfItsInput) {
  EXPECT_EQ(Run("printf 'wait 1\\n\\nfly\\npause' | korvanest-playtest --data-dir save"), 0);
  EXPECT_EQ(Read("out"), R"({"ok":true}
{"ok":false,"error":"unknown command \"fly\""}
{"ok":true}
)");
}

}  // namespace
}  // namespace korva
