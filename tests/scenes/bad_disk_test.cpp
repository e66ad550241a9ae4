// The game on a disk that takes nothing, and on a save that has gone bad.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "playtest/player.h"
#include "support/expect_error.h"
#include "support/saved_game.h"

namespace korva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Plays the real game on a disk held in memory, which either refuses to be written or has its
// store altered between two runs, and checks what the game logs, tells the player and still knows
// afterwards. The fixture shares the files with every game it launches, so a later launch finds
// what an earlier one left. The altered stores come in two kinds: with a broken seal, or sealed
// anew around content that is wrong.
constexpr float kLongFrame = 0.1f;
constexpr char kStore[] = "data/preferences.json", kBackup[] = "data/preferences.json.backup";

// While it refuses, it can still be read.
class RefusingFiles : public MemoryFiles {
 public:
  // Empty while the disk works; otherwise the error that writing, appending and renaming fail
  // with.
  std::optional<std::errc> refusal;
  bool isRenameRefused = false;  // As a folder refuses to have somebody else's file replaced.

  // The check comes first, so a refused write leaves the old contents untouched.
  void Write(const Path& file, std::string_view bytes) override { Check(), MemoryFiles::Write(file, bytes); }
  std::size_t Append(const Path& file, std::string_view bytes) override {
    return Check(), MemoryFiles::Append(file, bytes);
  }
  void Rename(const Path& from, const Path& to) override {
    if (isRenameRefused) throw std::system_error(std::make_error_code(std::errc::operation_not_permitted));
    Check(), MemoryFiles::Rename(from, to);
  }
  void MakeFolder(const Path&) override {
    // Refused on an empty disk only: once there are files, their folder exists and making it again
    // changes nothing.
    if (contents.empty()) Check();
  }

 private:
  void Check() const {
    if (refusal) throw std::system_error(std::make_error_code(*refusal));
  }
};

class BadDisk : public testing::Test {
 protected:
  // The game ends with this call, so what the next launch knows comes from the files alone.
  void PlayADay() {
    Playtest game({.files = files});
    Player(game, kLongFrame).PlayDays(1);
  }
  void Spoil(std::string_view text) {
    std::string& store = files->contents.at(kStore);
    // Flips the lowest bit of the first character found, without renewing the seal. The text must
    // be in the store, or at() throws.
    store.at(store.find(text)) ^= 1;
  }

  const std::shared_ptr<RefusingFiles> files = std::make_shared<RefusingFiles>();
};

TEST_F(BadDisk, AReadOnlyFolderIsRefusedAndLeftAsItIs) {
  PlayADay();
  const auto before = files->contents;
  files->refusal = std::errc::read_only_file_system;
  // Even launching may throw, so the whole day is inside the lambda.
  EXPECT_THAT([&] { PlayADay(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write in the data folder")));
  EXPECT_EQ(files->contents, before);
}

constexpr char kNotSaved[] = "Progress is not being saved: ";

TEST_F(BadDisk, AFullDiskStartsAndIsToldOnEveryScreenUntilThereIsRoom) {
  // Set before the first launch, so there is not even a store to read, and still the game has to
  // start, unlike on a read-only disk.
  files->refusal = std::errc::no_space_on_device;
  Playtest game({.files = files});
  ExpectError("the disk is full");
  ReachHome(game);
  EXPECT_EQ(game.TextOf("SaveNotice"), std::string(kNotSaved) + "the disk is full");
  game.Wait(5);
  EXPECT_TRUE(game.IsVisible("SaveNotice/Banner")) << "it lasts";
  Player(game, kLongFrame).PlayUntil([&] { return GlobalController::CurrentStage == StageScreen::SushiRollGame; });
  EXPECT_TRUE(game.IsVisible("SaveNotice/Banner"));
  Player(game, kLongFrame).PlayDays(1);
  ExpectError("No space left");
  EXPECT_TRUE(game.IsVisible("SaveNotice/Banner"));
  files->refusal.reset();
  game.Relaunch();
  // The day was played while nothing could be written, and must have reached the disk once there
  // was room.
  EXPECT_EQ(SavedGame().DayIndex, 1);
  ReachHome(game);
  EXPECT_FALSE(game.Shows(kNotSaved));
}

// A folder that takes the draft but will not have the store replaced: saving stops in the middle of play, and the
// first save that works again ends the notice.
TEST_F(BadDisk, SavesThatStartFailingMidRunAreToldUntilOneWorks) {
  Playtest game({.files = files});
  ReachHome(game);
  // Only replacing fails: drafts can still be written, and the failure shows at the next save
  // rather than at launch.
  files->isRenameRefused = true;
  Player(game, kLongFrame).PlayUntil([&] { return game.Shows(kNotSaved); });
  EXPECT_TRUE(game.Shows("the game may not write in its folder"));
  ExpectError("Operation not permitted");
  files->isRenameRefused = false;
  Player(game, kLongFrame).PlayUntil([&] { return !game.IsVisible("SaveNotice/Banner"); });
  // How often a save failed depends on the play, so any number of these errors will do.
  Log::TakeErrors("Operation not permitted");
  game.Relaunch();
  EXPECT_EQ(files->contents.count("data/preferences.json.new"), 0u);
}

TEST_F(BadDisk, ADamagedRecordIsTakenFromTheBackup) {
  PlayADay();
  // The record is JSON kept as text inside the store's JSON, hence the escaped quote. The flipped
  // bit makes its opening brace a z.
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
  // A number and an object where the record's text belongs, and a text for the wipe marker.
  for (const auto& [key, wrong] : {std::pair{RecordKey(".gamedata"), Json(7)},
                                   {RecordKey(".gamedata"), Json::object()},
                                   {std::string(Constants::Prefs::WipePending), Json("0")}}) {
    Json store = Json::parse(files->contents.at(kStore));
    store[key] = wrong;
    // Sealed anew, so only the kind of the value can give it away.
    files->contents[kStore] = Prefs::Sealed(store.dump());
    PlayADay();
    ExpectError("data/preferences.json is damaged");
    Playtest game({.files = files});
    // One day from the backup and one played since; a game begun afresh would stand at 1.
    EXPECT_GE(SavedGame().DayIndex, 2) << key;
  }
}

// Whole and sealed, but of no use to the game: the backup's record takes its place.
TEST_F(BadDisk, ARecordThatTheGameCannotUseIsTakenFromTheBackup) {
  PlayADay();
  PlayADay();
  const std::string gameData = RecordKey(".gamedata");
  const Json sound = Json::parse(files->contents.at(kStore));
  const int backupDay =
      Json::parse(Json::parse(files->contents.at(kBackup)).at(gameData).get<std::string>())["DayIndex"];
  ASSERT_GE(backupDay, 1);
  const auto withDay = [&](Json day) {
    Json record = Json::parse(sound.at(gameData).get<std::string>());
    record["DayIndex"] = std::move(day);
    return record.dump();
  };
  // Another record's text, an object with nothing in it, no text at all, and days that are
  // negative, too large or null.
  const std::string unusable[]{sound.at(RecordKey(".tasks")), "{}", "", withDay(-3), withDay(2e9), withDay(nullptr)};
  for (const std::string& record : unusable) {
    const auto before = files->contents;
    Json store = sound;
    store[gameData] = record;
    files->contents[kStore] = Prefs::Sealed(store.dump());
    {
      // The block ends the game before the files are put back, so nothing it writes reaches the
      // next round.
      const Playtest game({.files = files});
      ExpectError("The saved record " + gameData + " is damaged");
      EXPECT_EQ(SavedGame().DayIndex, backupDay) << record;
    }
    files->contents = before;
  }
  files->contents[kStore] = Prefs::Sealed(R"({"#generation": 1})");  // A store of nothing, as if new.
  const Playtest game({.files = files});
  ExpectError("older than its backup");
  EXPECT_EQ(SavedGame().DayIndex, backupDay);
}

// A wipe marker counts only from a file that is whole: one bad byte is as likely to have set it.
TEST_F(BadDisk, AWipeMarkerInADamagedStoreWipesNothing) {
  PlayADay();
  PlayADay();
  std::string& store = files->contents.at(kStore);
  const std::size_t marker = store.rfind(Constants::Prefs::WipePending);
  // Sets the marker to 1 but leaves the seal, so the store asks for a wipe and is damaged at once.
  // The backup is cut in half below, which makes two errors.
  store.replace(store.find('0', marker), 1, "1");
  std::string& backup = files->contents.at(kBackup);
  backup.resize(backup.size() / 2);
  const Playtest game({.files = files});
  EXPECT_EQ(Log::TakeErrors("is damaged").size(), 2u);
  EXPECT_EQ(SavedGame().DayIndex, 2);
}

TEST_F(BadDisk, AFlippedWipeMarkerIsSeenAndTheBackupUsed) {
  PlayADay();
  // Hits the first letter of the marker's name, not its value, so the store no longer has a marker
  // by that name.
  Spoil(Constants::Prefs::WipePending);
  const Playtest game({.files = files});
  ExpectError("data/preferences.json is damaged");
  EXPECT_EQ(SavedGame().DayIndex, 1);
  // The damaged store is set aside under a name of its own, with its record still in it.
  EXPECT_THAT(files->contents["data/preferences.json.damaged-1"], testing::HasSubstr(R"(\"DayIndex\":1)"));
}

}  // namespace
}  // namespace korva
