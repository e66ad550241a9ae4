/*
 * Tests that saved preferences survive failing disks, power cuts and damaged files. Saving keeps a
 * store and, as its backup, the store before it; a seal reveals damage and a generation number
 * tells which of the two is newer. The fixture runs the app on files in memory that can be made to
 * fail at a chosen call, and most tests plant contents, relaunch and look at the day that was
 * read. Errors that are logged have to be taken from the log by the test that expects them.
 */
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
    // The second save turns the first store into the backup. The two days differ, so a test can
    // tell from the day which file was read.
    for (const int day : {1, 2}) SaveDay(day);
  }
  void SetUp() override { LaunchOnDayTwo(); }

  // Tells whether the flush worked.
  static bool SaveDay(int day) {
    Prefs::SetInt("Day", day);
    return Prefs::Save();
  }
  bool IsKept(const std::string& bytes) const {
    // Looks through all files by content, so that tests need not know the name under which a
    // damaged file is set aside.
    return ranges::any_of(files->contents, [&](const auto& file) { return file.second == bytes; });
  }
  // Quits, and starts again on these files.
  void LaunchOn(std::map<std::filesystem::path, std::string> contents) {
    // The app must be gone first: quitting can flush, which would write over the planted contents.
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
    // Exactly one error, so that a problem with the backup does not pass unnoticed. It lists them
    // all when the count is off.
    ASSERT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n"));
    EXPECT_THAT(errors[0], HasSubstr("data/preferences.json is damaged"));
    EXPECT_THAT(errors[0], HasSubstr(remedy));
  }

  std::shared_ptr<FailingFiles> files;
};

TEST_F(PrefsTest, ValuesAreFlushedOnQuittingAndInTheBackground) {
  // The length is given because the text ends in zero bytes, which would otherwise cut it short.
  const std::string awkward("\"{寿司}\"\n\\\0", 14);
  Prefs::SetString("Name", awkward);
  Prefs::SetString("Mangled", "Pi\xFFmo");
  Prefs::SetInt("Coin", INT_MIN);
  Relaunch();
  EXPECT_EQ(Prefs::GetString("Name"), awkward);
  // A byte that is not UTF-8 comes back as the replacement character, and the rest of the text
  // stays.
  EXPECT_EQ(Prefs::GetString("Mangled"), "Pi\uFFFDmo");
  EXPECT_EQ(Prefs::GetInt("Coin"), INT_MIN);
  // Asking for a value as the wrong kind gives the fallback, not a conversion.
  EXPECT_EQ(Prefs::GetInt("Name", -1), -1);
  EXPECT_EQ(Prefs::GetString("Coin", "none"), "none");
  EXPECT_FALSE(Prefs::HasKey(Prefs::kSealKey));

  Prefs::DeleteAll();
  app->SetPaused(true);
  // The fourth flush: two at the launch, one on quitting and this one. Deleting everything does
  // not start the generation over.
  EXPECT_EQ(files->contents[kStore], Prefs::Sealed(R"({"#generation": 4})"));
  EXPECT_FALSE(files->contents.contains(kDraft));
}

TEST_F(PrefsTest, AFlushCutOffAtAnyCallLeavesTheOldStoreOrTheNew) {
  int call = 0;
  // Each round breaks the disk one call later, until the break comes after the flush's last call
  // and the save works.
  for (bool isSaved = false; !isSaved; ++call) {
    LaunchOnDayTwo();
    files->FailAt(call, FailingFiles::kForGood);
    isSaved = SaveDay(3);
    app.reset();
    // Quitting tries the flush again and fails again, so an error must be there exactly when the
    // save did not work.
    EXPECT_EQ(Log::TakeErrors("progress is not saved").empty(), isSaved);
    // Also ends the failure, so that the relaunch has a working disk.
    files->CutPower();
    Relaunch();
    // A flush that reported failure may still have put the new store in place, so 3 is right as
    // well as 2. After a success only 3 will do.
    EXPECT_THAT(Prefs::GetInt("Day"), testing::AnyOf(isSaved ? 3 : 2, 3)) << "at call " << call;
  }
  // At least four rounds have failed, so the breaks did fall inside the flush.
  EXPECT_GT(call, 4);
}

TEST_F(PrefsTest, AFlushThatFailsAtAnyCallIsMadeUpForByTheNext) {
  for (int call = 0;; ++call) {
    LaunchOnDayTwo();
    files->FailAt(call);
    // Reached once the failing call lies beyond those that a flush makes.
    if (SaveDay(3)) break;
    ExpectError("progress is not saved");
    // No value is set in between: the failed flush must have left the change marked as unsaved.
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
    // Starts each round from the backup alone, so that files set aside in earlier rounds cannot
    // satisfy IsKept.
    files->contents = {{kBackup, backup}};
    LaunchOnDamage(flipped);
    // The store held 3 and the backup holds 2, so reading 2 proves that the flipped store was not
    // believed.
    ASSERT_EQ(Prefs::GetInt("Day"), 2) << "with bit " << bit << " flipped:\n" << flipped;
    EXPECT_TRUE(IsKept(flipped) && IsKept(backup));
  }
}

TEST_F(PrefsTest, EachDamagedStoreIsKeptAndTheBackupUsed) {
  const std::string sealedDay2 = files->contents[kStore];
  std::string misnamed = sealedDay2;
  // Spoils the name of the seal and not its value, so that the file seems to have none.
  misnamed[misnamed.find(Prefs::kSealKey) + 1] ^= 4;
  // Some of these carry a valid seal but hold a fraction or a null, which are no kinds of value
  // here. Of the last two, one has a number too large for a double and the other nests deeply
  // enough to exhaust a parser that recurses without a limit.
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
    // Puts a good store back for the next round. The backup must still have day 1 then, so the
    // damaged store may not have become the backup.
    ASSERT_TRUE(SaveDay(2));
  }
  // Asked again at the end, because a later damaged file could have taken the place of an earlier
  // one.
  EXPECT_TRUE(ranges::all_of(damages, [&](const auto& damage) { return IsKept(damage); }));
}

TEST_F(PrefsTest, WithBothFilesDamagedWhatCanBeReadOfTheStoreIsUsedAndBothAreKept) {
  // Nothing readable gives the default 0. Otherwise the store comes first, then the backup, and a
  // value of an unknown kind is dropped without taking Day with it.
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
    // Two saves, because the second replaces the backup as well. Both damaged texts must outlast
    // that.
    EXPECT_TRUE(SaveDay(4) && SaveDay(5) && IsKept(store) && IsKept(backup)) << store;
  }
}

TEST_F(PrefsTest, AStoreFromBeforeTheSealIsReadOnceAndSealedAtTheNextFlush) {
  // Neither file has a seal, which is what lets the store pass. Beside a sealed backup the same
  // text would count as damaged.
  LaunchOn({{kStore, R"({"Day": 5, "Name": "Pimo"})"}, {kBackup, R"({"Day": 4})"}});
  EXPECT_EQ(Prefs::GetInt("Day"), 5);
  // Nothing was changed, yet the flush writes, and the generation begins at 1.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(files->contents[kStore], Prefs::Sealed(R"({"#generation": 1, "Day": 5, "Name": "Pimo"})"));
  Relaunch();
  EXPECT_EQ(Prefs::GetString("Name"), "Pimo");
}

TEST_F(PrefsTest, AValueOfAnExpectedKindIsDamageWhenItHoldsAnother) {
  const std::string backup = Prefs::Sealed(R"({"Day": 1, "Name": "Pimo"})");
  // In the third case both files hold a wrong Name, so the store's sound Day is used and Name is
  // dropped. In the others the backup is good and is used whole.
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
    // The kinds become known only after the files are read, so this call has to judge both again
    // and may change to the backup.
    Prefs::Expect({{"Day", Prefs::Kind::Int}, {"Name", Prefs::Kind::String}});
    EXPECT_FALSE(Log::TakeErrors("data/preferences.json is damaged").empty());
    // The flag stands for the expected count, 1 or 0.
    EXPECT_EQ(Log::TakeErrors("data/preferences.json.backup is damaged").size(), isBackupDamaged);
    EXPECT_EQ(Prefs::GetInt("Day"), day) << store;
    EXPECT_FALSE(Prefs::HasKey("Name") && isBackupDamaged);
    EXPECT_TRUE(SaveDay(4) && SaveDay(5) && IsKept(store) && (IsKept(backup) || !isBackupDamaged));
  }
}

// Its bytes may be sound: the game says so and does not start over on top of them. The trial replaces each file as a
// flush would, so a folder where a flush would fail, such as one where somebody else's store may not be replaced, is
// refused at the start; and a refused start leaves no draft behind.
TEST_F(PrefsTest, AStartThatCannotReadOrWriteTheFolderChangesNothing) {
  // The number picks which file operation of the start fails, counted from 0: first making the
  // folder, then the two reads, then the steps of the trial write.
  const struct {
    int call;
    std::errc error;
    const char* refusal;
  } failures[]{{0, std::errc::too_many_files_open, "cannot make the data folder"},
               {1, std::errc::too_many_files_open, "cannot read the saved progress"},
               {2, std::errc::too_many_files_open, "cannot read the saved progress"},
               {3, std::errc::read_only_file_system, "cannot write in the data folder"},
               {4, std::errc::read_only_file_system, "cannot write in the data folder"},
               {5, std::errc::io_error, "cannot write in the data folder"},
               {6, std::errc::operation_not_permitted, "cannot write in the data folder"},
               {7, std::errc::read_only_file_system, "cannot write in the data folder"},
               {9, std::errc::operation_not_permitted, "cannot write in the data folder"},
               {10, std::errc::io_error, "cannot write in the data folder"}};
  for (const auto& [call, error, refusal] : failures) {
    app.reset();
    // Taken after the app has quit, so that only the refused start can make a difference.
    const auto before = files->contents;
    // Fails once, so that the second launch finds a working disk and can show that the progress is
    // still there.
    files->FailAt(call, 1, error);
    EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal))) << "at call " << call;
    EXPECT_EQ(files->contents, before) << "at call " << call;
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("Day"), 2);
  }
  app.reset();
  files->contents[kStore] = "torn";
  const auto damaged = files->contents;
  // The damage has been read by now, but the trial write fails before the store may be moved.
  files->FailAt(4, 1, std::errc::read_only_file_system);
  EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
  EXPECT_EQ(files->contents, damaged) << "a damaged store is set aside only by a game that starts";
}

TEST_F(PrefsTest, AFullDiskLetsTheGameStartAndIsToldUntilAFlushWorks) {
  app.reset();
  files->FailAt(4, FailingFiles::kForGood, std::errc::no_space_on_device);  // The trial write.
  // Must not throw: unlike a folder that cannot be written in, a full disk does not refuse the
  // start.
  Relaunch();
  ExpectError("progress is not being saved (the disk is full)");
  EXPECT_EQ(Prefs::SaveFailure(), "the disk is full");
  EXPECT_FALSE(SaveDay(3));
  ExpectError("progress is not saved");
  EXPECT_EQ(Prefs::SaveFailure(), "the disk is full");
  files->CutPower();
  // Day 3 is still waiting to be saved. The power cut has ended the failure, and this success
  // clears the message.
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::SaveFailure(), std::nullopt);
}

// Whatever fails, it is told in a player's words for as long as it lasts, and the next flush that works ends it.
TEST_F(PrefsTest, EveryFlushThatFailsIsToldUntilOneWorks) {
  const struct {
    int call;
    std::errc error;
    const char* words;
  } failures[]{{1, std::errc::no_space_on_device, "the disk is full"},
               {1, std::errc::read_only_file_system, "the disk is read-only"},
               {4, std::errc::operation_not_permitted, "the game may not write in its folder"},
               {2, std::errc::io_error, "the disk does not take it"}};
  for (const auto& [call, error, words] : failures) {
    files->FailAt(call, FailingFiles::kForGood, error);
    // Twice, to see that a second failure in a row is reported like the first.
    for (const int day : {3, 4}) {
      EXPECT_FALSE(SaveDay(day));
      ExpectError("progress is not saved");
      EXPECT_EQ(Prefs::SaveFailure(), words);
    }
    // No calls to fail, which makes the disk work again.
    files->FailAt(0, 0);
    EXPECT_TRUE(SaveDay(5));
    EXPECT_EQ(Prefs::SaveFailure(), std::nullopt);
  }
}

TEST_F(PrefsTest, AFolderDeletedOrReplacedUnderTheGameIsNoLongerSavedIn) {
  // The files stay readable, but the folder is no longer the one that the game opened.
  files->isFolderHeld = false;
  const auto before = files->contents;
  EXPECT_FALSE(SaveDay(3));
  EXPECT_EQ(Prefs::SaveFailure(), "its folder was moved or deleted");
  app.reset();
  // The change stays unsaved, so quitting tries once more and reports it again.
  EXPECT_EQ(Log::TakeErrors("was deleted or replaced").size(), 2u) << "on the flush and on quitting";
  EXPECT_EQ(files->contents, before);
}

// Each flush raises the generation, so an older store put back in place, by hand or by a backup tool, loses to the
// newer backup: it is set aside, and the backup is never written over by it.
TEST_F(PrefsTest, TheNewerOfTheStoreAndItsBackupIsUsedAndTheOlderSetAside) {
  const std::string dayTwo = files->contents[kStore];
  ASSERT_TRUE(SaveDay(3) && SaveDay(4));
  // After four saves the store has generation 4, and this backup has 3.
  const std::string dayThree = files->contents[kBackup];
  // The store loses at generation 2 or with none at all, against the backup's 3. It wins at 7, and
  // a tie also goes to the store without an error.
  const struct {
    std::string store, backup;
    int day;
    bool isOlder;
  } cases[]{{dayTwo, dayThree, 3, true},
            {Prefs::Sealed(R"({"Day": 9})"), dayThree, 3, true},  // No generation: from before there were any.
            {Prefs::Sealed(R"({"#generation": 7, "Day": 7})"), dayThree, 7, false},
            {dayThree, dayThree, 3, false}};
  for (const auto& [store, backup, day, isOlder] : cases) {
    LaunchOn({{kStore, store}, {kBackup, backup}});
    EXPECT_EQ(Prefs::GetInt("Day"), day) << store;
    EXPECT_EQ(Log::TakeErrors("data/preferences.json is older than its backup").size(), isOlder) << store;
    ASSERT_TRUE(SaveDay(day + 1));
    // A save normally turns the store into the backup. Here the backup must stay as it was, since
    // the store was the older of the two.
    EXPECT_TRUE(!isOlder || (IsKept(store) && files->contents[kBackup] == backup));
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("Day"), day + 1);
  }
}

// One flipped bit in each file costs at most the values on the lines that it touched, where the checksums' lines hold a
// part of every value.
TEST_F(PrefsTest, WithOneBitFlippedInEachFileEveryValueThatOneHoldsSoundIsKept) {
  Prefs::SetString("Name", "Pimo");
  Prefs::SetString("Mark", "1");
  // Saved twice so that both files hold Name and Mark, while the days differ: 4 in the store and 3
  // in the backup.
  ASSERT_TRUE(SaveDay(3) && SaveDay(4));
  const std::string store = files->contents[kStore], backup = files->contents[kBackup];
  std::string backupFlipped = backup;
  // Changes a letter of the key, so the backup has no sound Name to offer. The last occurrence is
  // the one changed, as the checksums may name the key too.
  backupFlipped[backup.rfind("\"Name\"") + 2] ^= 8;
  const auto isOnLines = [&](std::size_t at, std::string_view first, std::string_view last) {
    // True from three bytes before the first key's last occurrence to the end of the last key's
    // line.
    return at + 3 >= store.rfind(first) && at <= store.find('\n', store.rfind(last));
  };
  for (std::size_t bit = 0; bit < store.size() * 8; ++bit) {
    std::string flipped = store;
    flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
    LaunchOn({{kStore, flipped}, {kBackup, backupFlipped}});
    Log::TakeErrors("is damaged");
    // A flip in the checksum lines can cast doubt on Day just as one on its own line can.
    const bool isDayTouched = isOnLines(bit / 8, "\"Day\"", "\"Day\"") || isOnLines(bit / 8, "\"#seal", "\"#sums");
    // Where the flip is elsewhere only the store's 4 will do. Where it touches Day, the backup's 3
    // is accepted.
    ASSERT_THAT(Prefs::GetInt("Day"), testing::AnyOf(4, isDayTouched ? 3 : 4)) << "with bit " << bit << " flipped:\n"
                                                                               << flipped;
    // Both files hold the same sound Mark, so no single flip in the store may lose it.
    EXPECT_EQ(Prefs::GetString("Mark"), "1") << "with bit " << bit << " flipped";
    EXPECT_FALSE(Prefs::IsWhole());
  }
}

// Only a file that is whole and sealed may have anything destructive done on its word.
TEST_F(PrefsTest, OnlyAWholeSealedFileIsWhole) {
  const std::string sealed = files->contents[kStore];
  // A sealed backup is enough when there is no store. Text without a seal, a store cut short
  // beside a torn backup, and no files at all are not.
  const struct {
    std::map<std::filesystem::path, std::string> contents;
    bool isWhole;
  } cases[]{{{{kStore, sealed}}, true},
            {{{kBackup, sealed}}, true},
            {{{kStore, R"({"Day": 2})"}}, false},
            {{{kStore, sealed.substr(0, sealed.size() - 3)}, {kBackup, "torn"}}, false},
            {{}, false}};
  for (const auto& [contents, isWhole] : cases) {
    LaunchOn(contents);
    Log::TakeErrors("is damaged");
    EXPECT_EQ(Prefs::IsWhole(), isWhole) << (contents.empty() ? "" : contents.begin()->second);
  }
}

// For a record that turns out to be of no use: what the other file holds sound under its key.
TEST_F(PrefsTest, TheOtherFilesStringIsOnlyOneKnownSound) {
  Prefs::SetString("Record", "old");
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetString("Record", "new");
  ASSERT_TRUE(Prefs::Save());
  const std::string store = files->contents[kStore], backup = files->contents[kBackup];
  std::string recordSpoilt = backup, daySpoilt = backup;
  // Spoils the record itself, so its checksum no longer fits. The next line spoils only the name
  // of another key, which must not cost the record.
  recordSpoilt[recordSpoilt.find("\"old\"") + 1] ^= 1;
  daySpoilt[daySpoilt.find("\"Day\"") + 1] ^= 1;
  // The last case has the same text in both files: the other record equals the one in use, so
  // there is nothing else to offer and the result is empty.
  const struct {
    std::string backup, other;
  } cases[]{{backup, "old"}, {daySpoilt, "old"}, {recordSpoilt, ""}, {store, ""}};
  for (const auto& [otherBackup, other] : cases) {
    LaunchOn({{kStore, store}, {kBackup, otherBackup}});
    Log::TakeErrors("is damaged");
    EXPECT_EQ(Prefs::OtherString("Record"), other);
  }
}

}  // namespace
}  // namespace korva
