// The game on a disk that takes nothing, and on a save that has gone bad.
#include <gmock/gmock.h>

#include "game/core/data_controller.h"
#include "playtest/player.h"
#include "support/expect_error.h"
#include "support/saved_game.h"

namespace korva {
namespace {

constexpr float kLongFrame = 0.1f;
constexpr char kStore[] = "data/preferences.json";

// While it refuses, it can still be read.
class RefusingFiles : public MemoryFiles {
 public:
  std::optional<std::errc> refusal;

  void Write(const Path& file, std::string_view bytes) override { Check(), MemoryFiles::Write(file, bytes); }
  std::size_t Append(const Path& file, std::string_view bytes) override {
    return Check(), MemoryFiles::Append(file, bytes);
  }
  void Rename(const Path& from, const Path& to) override { Check(), MemoryFiles::Rename(from, to); }
  void MakeFolder(const Path&) override {
    if (contents.empty()) Check();
  }

 private:
  void Check() const {
    if (refusal) throw std::system_error(std::make_error_code(*refusal));
  }
};

class BadDisk : public testing::Test {
 protected:
  void PlayADay() {
    Playtest game({.files = files});
    Player(game, kLongFrame).PlayDays(1);
  }
  void Spoil(std::string_view text) {
    std::string& store = files->contents.at(kStore);
    store.at(store.find(text)) ^= 1;
  }

  const std::shared_ptr<RefusingFiles> files = std::make_shared<RefusingFiles>();
};

TEST_F(BadDisk, AReadOnlyFolderIsPlayedFromAndLeftAsItIs) {
  PlayADay();
  const auto before = files->contents;
  files->refusal = std::errc::read_only_file_system;
  PlayADay();
  ExpectError("progress is not saved");
  EXPECT_EQ(files->contents, before);
}

TEST_F(BadDisk, AFirstStartOnAFullDiskIsSavedOnceThereIsRoom) {
  files->refusal = std::errc::no_space_on_device;
  Playtest game({.files = files});
  Player(game, kLongFrame).PlayDays(1);
  ExpectError("No space left");
  files->refusal.reset();
  game.Relaunch();
  EXPECT_EQ(SavedGame().DayIndex, 1);
}

TEST_F(BadDisk, ADamagedRecordIsTakenFromTheBackup) {
  PlayADay();
  Spoil(R"({\"PlayerName)");
  Playtest game({.files = files});
  ExpectError("is damaged");
  EXPECT_EQ(SavedGame().DayIndex, 1);
  game.Relaunch();
  EXPECT_EQ(SavedGame().DayIndex, 1);
}

TEST_F(BadDisk, AWipeThatDamageAskedForKeepsACopy) {
  PlayADay();
  Spoil(Constants::Prefs::WipePending);
  const Playtest game({.files = files});
  EXPECT_EQ(SavedGame().DayIndex, 0);
  EXPECT_THAT(files->contents["data/preferences.json.damaged-1"], testing::HasSubstr(R"(\"DayIndex\":1)"));
}

}  // namespace
}  // namespace korva
