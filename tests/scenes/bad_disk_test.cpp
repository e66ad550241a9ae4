// The game on a disk that takes nothing, and on a save that has gone bad.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "game/core/data_controller.h"
#include "playtest/player.h"
#include "support/expect_error.h"
#include "support/saved_game.h"

namespace korva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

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

TEST_F(BadDisk, AReadOnlyFolderIsRefusedAndLeftAsItIs) {
  PlayADay();
  const auto before = files->contents;
  files->refusal = std::errc::read_only_file_system;
  EXPECT_THAT([&] { PlayADay(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write in the data folder")));
  EXPECT_EQ(files->contents, before);
}

TEST_F(BadDisk, AFullDiskStartsAndTellsThePlayerOnceUntilThereIsRoom) {
  files->refusal = std::errc::no_space_on_device;
  Playtest game({.files = files});
  ExpectError("the disk is full");
  ReachHome(game);
  EXPECT_TRUE(game.Shows("progress is not kept until there is room"));
  Player(game, kLongFrame).PlayDays(1);
  ExpectError("No space left");
  EXPECT_FALSE(game.Shows("progress is not kept"));
  files->refusal.reset();
  game.Relaunch();
  EXPECT_EQ(SavedGame().DayIndex, 1);
  ReachHome(game);
  EXPECT_FALSE(game.Shows("progress is not kept"));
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

// Its seal is sound: a program, or a person, wrote it so.
TEST_F(BadDisk, ARecordOrWipeMarkerOfTheWrongKindIsTakenFromTheBackup) {
  PlayADay();
  for (const auto& [key, wrong] : {std::pair{RecordKey(".gamedata"), Json(7)},
                                   {RecordKey(".gamedata"), Json::object()},
                                   {std::string(Constants::Prefs::WipePending), Json("0")}}) {
    Json store = Json::parse(files->contents.at(kStore));
    store[key] = wrong;
    files->contents[kStore] = Prefs::Sealed(store.dump());
    PlayADay();
    ExpectError("data/preferences.json is damaged");
    Playtest game({.files = files});
    EXPECT_GE(SavedGame().DayIndex, 2) << key;
  }
}

TEST_F(BadDisk, AFlippedWipeMarkerIsSeenAndTheBackupUsed) {
  PlayADay();
  Spoil(Constants::Prefs::WipePending);
  const Playtest game({.files = files});
  ExpectError("data/preferences.json is damaged");
  EXPECT_EQ(SavedGame().DayIndex, 1);
  EXPECT_THAT(files->contents["data/preferences.json.damaged-1"], testing::HasSubstr(R"(\"DayIndex\":1)"));
}

}  // namespace
}  // namespace korva
