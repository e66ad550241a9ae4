#include "engine/storage/prefs.h"
#include "engine/core/toolchain.h"

#include "engine/core/log.h"
#include "support/app_test.h"
#include "support/failing_files.h"

namespace korva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path kStore = "data/preferences.json", kBackup = "data/preferences.json.backup",
                            kDraft = "data/preferences.json.new";

class PrefsTest : public AppTest {
 protected:
  // Launches on new files, whose backup has the day at 1 and whose store has it at 2.
  void LaunchOnDayTwo() {
    platform.files = files = std::make_shared<FailingFiles>();
    Relaunch();
    for (const int day : {1, 2}) SaveDay(day);
  }
  void SetUp() override { LaunchOnDayTwo(); }

  static bool SaveDay(int day) {
    Prefs::SetInt("Day", day);
    return Prefs::Save();
  }
  bool IsKept(const std::string& bytes) const {
    return ranges::any_of(files->contents, [&](const auto& file) { return file.second == bytes; });
  }
  // Quits, and starts again on these files.
  void LaunchOn(std::map<std::filesystem::path, std::string> contents) {
    app.reset();
    files->contents = std::move(contents);
    Relaunch();
  }
  // Relaunches on a store of this text beside the backup, and expects one line on it.
  void LaunchOnDamage(const std::string& store, const char* remedy = "preferences.json.backup is used") {
    app.reset();
    files->contents[kStore] = store;
    Relaunch();
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_THAT(errors[0], HasSubstr("data/preferences.json is damaged"));
    EXPECT_THAT(errors[0], HasSubstr(remedy));
  }

  std::shared_ptr<FailingFiles> files;
};

TEST_F(PrefsTest, ValuesAreFlushedOnQuittingAndInTheBackground) {
  const std::string awkward("\"{寿司}\"\n\\\0", 14);
  Prefs::SetString("Name", awkward);
  Prefs::SetString("Mangled", "Pi\xFFmo");
  Prefs::SetInt("Coin", INT_MIN);
  Relaunch();
  EXPECT_EQ(Prefs::GetString("Name"), awkward);
  EXPECT_EQ(Prefs::GetString("Mangled"), "Pi\uFFFDmo");
  EXPECT_EQ(Prefs::GetInt("Coin"), INT_MIN);
  EXPECT_EQ(Prefs::GetInt("Name", -1), -1);
  EXPECT_EQ(Prefs::GetString("Coin", "none"), "none");
  EXPECT_FALSE(Prefs::HasKey(Prefs::kSealKey));

  Prefs::DeleteAll();
  app->SetPaused(true);
  EXPECT_EQ(files->contents[kStore], Prefs::Sealed("{}"));
  EXPECT_FALSE(files->contents.contains(kDraft));
}

TEST_F(PrefsTest, AFlushCutOffAtAnyCallLeavesTheOldStoreOrTheNew) {
  int call = 0;
  for (bool isSaved = false; !isSaved; ++call) {
    LaunchOnDayTwo();
    files->FailAt(call, FailingFiles::kForGood);
    isSaved = SaveDay(3);
    app.reset();
    EXPECT_EQ(Log::TakeErrors("progress is not saved").empty(), isSaved);
    files->CutPower();
    Relaunch();
    EXPECT_THAT(Prefs::GetInt("Day"), testing::AnyOf(isSaved ? 3 : 2, 3)) << "at call " << call;
  }
  EXPECT_GT(call, 4);
}

TEST_F(PrefsTest, AFlushThatFailsAtAnyCallIsMadeUpForByTheNext) {
  for (int call = 0;; ++call) {
    LaunchOnDayTwo();
    files->FailAt(call);
    if (SaveDay(3)) break;
    ExpectError("progress is not saved");
    EXPECT_TRUE(Prefs::Save());
    files->CutPower();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("Day"), 3) << "at call " << call;
  }
}

// Damage that leaves good JSON is seen by the seal.
TEST_F(PrefsTest, EveryBitFlipOfTheStoreIsSeenAndTheBackupUsed) {
  Prefs::SetString("Name", "Pimo");
  ASSERT_TRUE(SaveDay(3));
  const std::string store = files->contents[kStore], backup = files->contents[kBackup];
  for (std::size_t bit = 0; bit < store.size() * 8; ++bit) {
    std::string flipped = store;
    flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
    files->contents = {{kBackup, backup}};
    LaunchOnDamage(flipped);
    ASSERT_EQ(Prefs::GetInt("Day"), 2) << "with bit " << bit << " flipped:\n" << flipped;
    EXPECT_TRUE(IsKept(flipped) && IsKept(backup));
  }
}

TEST_F(PrefsTest, EachDamagedStoreIsKeptAndTheBackupUsed) {
  const std::string sealedDay2 = files->contents[kStore];
  std::string misnamed = sealedDay2;
  misnamed[misnamed.find(Prefs::kSealKey) + 1] ^= 4;
  const std::string damages[]{"",
                              "{\"Day\": 2",
                              "[2]",
                              "{}",
                              R"({"Day": 2})",  // The backup is sealed, so the store must be.
                              Prefs::Sealed(R"({"Day": 2.5})"),
                              Prefs::Sealed(R"({"Day": 2, "Odd": null})"),
                              misnamed,
                              "{\"Name\": \"\xFF\"}",
                              "{\"Day\": 1e999}",
                              std::string(200'000, '[') + std::string(200'000, ']')};
  for (const std::string& damage : damages) {
    LaunchOnDamage(damage);
    EXPECT_EQ(Prefs::GetInt("Day"), 1) << damage.substr(0, 100);
    EXPECT_TRUE(IsKept(damage));
    ASSERT_TRUE(SaveDay(2));
  }
  EXPECT_TRUE(ranges::all_of(damages, [&](const auto& damage) { return IsKept(damage); }));
}

TEST_F(PrefsTest, WithBothFilesDamagedWhatCanBeReadOfTheStoreIsUsedAndBothAreKept) {
  const struct {
    std::string store, backup;
    int day;
  } cases[]{{"torn", "worn", 0},
            {Prefs::Sealed(R"({"Day": 3, "Odd": true})"), "worn", 3},
            {"torn", Prefs::Sealed(R"({"Day": 1, "Odd": [1]})"), 1}};
  for (const auto& [store, backup, day] : cases) {
    LaunchOn({{kStore, store}, {kBackup, backup}});
    EXPECT_EQ(Log::TakeErrors("is damaged").size(), 2u);
    EXPECT_EQ(Prefs::GetInt("Day"), day) << store;
    EXPECT_FALSE(Prefs::HasKey("Odd"));
    EXPECT_TRUE(SaveDay(4) && SaveDay(5) && IsKept(store) && IsKept(backup)) << store;
  }
}

TEST_F(PrefsTest, AStoreFromBeforeTheSealIsReadOnceAndSealedAtTheNextFlush) {
  LaunchOn({{kStore, R"({"Day": 5, "Name": "Pimo"})"}, {kBackup, R"({"Day": 4})"}});
  EXPECT_EQ(Prefs::GetInt("Day"), 5);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(files->contents[kStore], Prefs::Sealed(R"({"Day": 5, "Name": "Pimo"})"));
  Relaunch();
  EXPECT_EQ(Prefs::GetString("Name"), "Pimo");
}

TEST_F(PrefsTest, AValueOfAnExpectedKindIsDamageWhenItHoldsAnother) {
  const std::string backup = Prefs::Sealed(R"({"Day": 1, "Name": "Pimo"})");
  const struct {
    std::string store, backup;
    int day;
    bool isBackupDamaged;
  } cases[]{
      {Prefs::Sealed(R"({"Day": "2", "Name": "Pimo"})"), backup, 1, false},
      {Prefs::Sealed(R"({"Day": 2, "Name": 7})"), backup, 1, false},
      {Prefs::Sealed(R"({"Day": 2, "Name": 7})"), Prefs::Sealed(R"({"Day": 1, "Name": 8})"), 2, true},
      {R"({"Day": 2, "Name": 7})", R"({"Day": 1, "Name": "Pimo"})", 1, false},  // From before the seal.
  };
  for (const auto& [store, backup, day, isBackupDamaged] : cases) {
    LaunchOn({{kStore, store}, {kBackup, backup}});
    EXPECT_TRUE(Log::TakeErrors().empty()) << "nothing is known of the kinds before";
    Prefs::Expect({{"Day", Prefs::Kind::Int}, {"Name", Prefs::Kind::String}});
    EXPECT_FALSE(Log::TakeErrors("data/preferences.json is damaged").empty());
    EXPECT_EQ(Log::TakeErrors("data/preferences.json.backup is damaged").size(), isBackupDamaged);
    EXPECT_EQ(Prefs::GetInt("Day"), day) << store;
    EXPECT_FALSE(Prefs::HasKey("Name") && isBackupDamaged);
    EXPECT_TRUE(SaveDay(4) && SaveDay(5) && IsKept(store) && (IsKept(backup) || !isBackupDamaged));
  }
}

// Its bytes may be sound: the game says so and does not start over on top of them.
TEST_F(PrefsTest, AStartThatCannotReadOrWriteTheFolderChangesNothing) {
  const std::map<int, const char*> failures{
      {0, "cannot make the data folder"},     {1, "cannot read the saved progress"},
      {2, "cannot read the saved progress"},  {3, "cannot write in the data folder"},
      {4, "cannot write in the data folder"}, {5, "cannot write in the data folder"},
      {6, "cannot write in the data folder"}};
  for (const auto& [call, refusal] : failures) {
    app.reset();
    const auto before = files->contents;
    files->FailAt(call, 1, call < 3 ? std::errc::too_many_files_open : std::errc::read_only_file_system);
    EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal))) << "at call " << call;
    files->contents.erase(kDraft);
    EXPECT_EQ(files->contents, before);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("Day"), 2);
  }
  app.reset();
  files->contents[kStore] = "torn";
  const auto damaged = files->contents;
  files->FailAt(4, 1, std::errc::read_only_file_system);
  EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
  files->contents.erase(kDraft);
  EXPECT_EQ(files->contents, damaged) << "a damaged store is set aside only by a game that starts";
}

TEST_F(PrefsTest, AFullDiskLetsTheGameStartAndIsToldUntilThereIsRoom) {
  app.reset();
  files->FailAt(4, FailingFiles::kForGood, std::errc::no_space_on_device);  // The trial write.
  Relaunch();
  ExpectError("the disk is full, and progress is not kept until there is room");
  EXPECT_TRUE(Prefs::IsOutOfRoom());
  EXPECT_FALSE(SaveDay(3));
  ExpectError("progress is not saved");
  EXPECT_TRUE(Prefs::IsOutOfRoom());
  files->CutPower();
  EXPECT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::IsOutOfRoom());
}

}  // namespace
}  // namespace korva
