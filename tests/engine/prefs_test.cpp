#include "engine/storage/prefs.h"
#include "engine/core/toolchain.h"

#include "engine/core/log.h"
#include "support/app_test.h"
#include "support/failing_files.h"

namespace korva {
namespace {

const std::filesystem::path kStore = "data/preferences.json", kBackup = "data/preferences.json.backup";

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

  Prefs::DeleteAll();
  app->SetPaused(true);
  EXPECT_EQ(files->contents[kStore], "{}\n");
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

TEST_F(PrefsTest, EachDamagedStoreIsKeptAndTheBackupUsed) {
  const std::string damages[]{"",
                              "{\"Day\": 2",
                              "[2]",
                              "{\"Name\": \"\xFF\"}",
                              "{\"Day\": 1e999}",
                              std::string(200'000, '[') + std::string(200'000, ']')};
  for (const std::string& damage : damages) {
    files->contents[kStore] = damage;
    Relaunch();
    ExpectError("cannot read data/preferences.json");
    EXPECT_EQ(Prefs::GetInt("Day"), 1);
    Prefs::Save();
    SaveDay(2);
  }
  EXPECT_TRUE(ranges::all_of(damages, [&](const auto& damage) { return IsKept(damage); }));
}

TEST_F(PrefsTest, WithBothFilesDamagedTheGameStartsAnewAndKeepsThem) {
  files->contents = {{kStore, "torn"}, {kBackup, "worn"}};
  Relaunch();
  ExpectError("cannot read");
  EXPECT_FALSE(Prefs::HasKey("Day"));
  EXPECT_TRUE(SaveDay(1) && SaveDay(2) && IsKept("torn") && IsKept("worn"));
}

TEST_F(PrefsTest, OddValuesAreLeftOutAndTheirFileIsKept) {
  const std::string text = R"({"Day": 7, "A": 1.5, "B": true, "C": null, "D": [], "E": 2147483648, "F": -2147483649})";
  files->contents[kStore] = text;
  Relaunch();
  EXPECT_EQ(Log::TakeErrors("neither an int nor a string").size(), 6u);
  EXPECT_EQ(Prefs::GetInt("Day"), 7);
  EXPECT_FALSE(Prefs::HasKey("E"));
  EXPECT_TRUE(SaveDay(8) && SaveDay(9) && IsKept(text));
}

TEST_F(PrefsTest, AStoreThatCouldNotBeReadIsNeverOverwritten) {
  const std::string unread = files->contents[kStore];
  files->FailAt(1, FailingFiles::kForGood);  // The folder is made, and then the disk goes.
  Relaunch();
  ExpectError("cannot read");
  ExpectError("cannot set the damaged file aside");
  files->CutPower();
  EXPECT_TRUE(SaveDay(5) && SaveDay(6) && IsKept(unread));
}

}  // namespace
}  // namespace korva
