// The store on the machine's own files.
#include "platform/disk_files.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/core/log.h"
#include "engine/core/toolchain.h"
#include "engine/storage/prefs.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace korva {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Throws;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

// Each test starts with a game on real files that has saved 200 coins, so preferences.json exists
// and 200 is what a later launch should find.
class DiskFilesTest : public AppTest {
 protected:
  DiskFilesTest() {
    platform = {.files = std::make_shared<DiskFiles>(), .dataFolder = temp / "made/on/launch"};
    Relaunch();
    Prefs::SetInt("Coin", 200);
    Prefs::Save();
  }
  // Ends the game while its folder is still there: app belongs to the base class and would
  // otherwise outlive temp.
  ~DiskFilesTest() override { app.reset(); }

  TempFolder temp;
  // A reference into platform, so changing it moves the folder for the next Relaunch.
  fs::path& folder = platform.dataFolder;
};

TEST_F(DiskFilesTest, AppendingMakesTheFileAndTellsItsSize) {
  DiskFiles files;
  // The size returned is that of the whole file, not of the text added.
  EXPECT_EQ(files.Append(folder / "log", "one\n"), 4u);
  EXPECT_EQ(files.Append(folder / "log", "two\n"), 8u);
  EXPECT_EQ(files.Read(folder / "log"), "one\ntwo\n");
}

TEST_F(DiskFilesTest, AFolderIsLockedForAsLongAsItsGameRuns) {
  EXPECT_FALSE(DiskFiles().TryLock(folder));
  app.reset();
  auto otherGame = DiskFiles().TryLock(folder);
  EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game is already running")));
  // The lock lasts as long as the object TryLock returned, so dropping it lets the game in again.
  otherGame.reset();
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("Coin"), 200);
}

// A second game could take the new folder's lock and save there too, the last writer winning.
TEST_F(DiskFilesTest, AFolderDeletedOrReplacedUnderTheGameIsSavedInNoMore) {
  const fs::path moved = temp / "moved";
  // In the first two cases a folder still stands at the same path, so checking that the path
  // exists would not notice the swap.
  const std::function<void()> swaps[]{[&] { fs::rename(folder, moved), fs::create_directory(folder); },
                                      [&] { fs::remove_all(folder), fs::create_directory(folder); },
                                      [&] { fs::remove_all(folder); }};
  for (const auto& swap : swaps) {
    swap();
    Prefs::SetInt("Coin", 300);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::SaveFailure(), "its folder was moved or deleted");
    app.reset();
    EXPECT_EQ(Log::TakeErrors("was deleted or replaced").size(), 2u);
    EXPECT_FALSE(fs::exists(folder / "preferences.json"));
    fs::remove_all(moved);
    Relaunch();
  }
  // The failure ends with the game that lost its folder; the one launched afterwards can save.
  EXPECT_TRUE(Prefs::Save());
}

TEST_F(DiskFilesTest, AFolderThatCannotBeMadeIsReported) {
  // preferences.json is a plain file, so no folder can be made beneath it.
  folder /= "preferences.json/below";
  EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")));
}

// An older game, a person or another program may have put them there; nothing is written through one.
TEST_F(DiskFilesTest, ALinkInThePlaceOfAWrittenFileIsRefusedAndItsTargetLeftAlone) {
  const fs::path target = temp / "someone else's";
  DiskFiles().Write(target, "theirs");
  const std::pair<const char*, const char*> cases[]{{"preferences.json", "cannot read the saved progress"},
                                                    {"preferences.json.backup", "cannot read the saved progress"},
                                                    {"preferences.json.new", "cannot write in the data folder"}};
  for (const auto& [name, refusal] : cases) {
    app.reset();
    const fs::path link = folder / name, aside = temp / "aside";
    // The real file, if there is one, waits aside and is put back below, so each name is tried
    // with the others in place.
    if (fs::exists(link)) fs::rename(link, aside);
    fs::create_symlink(target, link);
    EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(refusal), HasSubstr("a link"))));
    fs::remove(link);
    if (fs::exists(aside)) fs::rename(aside, link);
  }
  fs::create_symlink(target, folder / "log");
  EXPECT_THAT([&] { DiskFiles().Append(folder / "log", "mine\n"); }, Throws<std::system_error>());
  EXPECT_THAT([&] { DiskFiles().Write(folder / "log", "mine\n"); }, Throws<std::system_error>());
  EXPECT_EQ(DiskFiles().Read(target), "theirs");
  EXPECT_EQ(ranges::count(DiskFiles().List(folder), folder / "log"), 0);
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("Coin"), 200);
}

TEST_F(DiskFilesTest, AnAppendThatFailsAddsNothing) {
  DiskFiles files;
  files.Append(folder / "log", "one\n");
  // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{}, small{.rlim_cur = 6, .rlim_max = RLIM_INFINITY};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit again, so
  // lowering that too would keep the old limit from being restored.
  small.rlim_max = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &small);
  // The file holds 4 of the 6 bytes allowed, so 2 bytes of this text still fit before the write
  // fails, and they must not stay behind.
  EXPECT_THAT([&] { files.Append(folder / "log", "three\n"); }, Throws<std::system_error>());
  EXPECT_THAT([&] { files.Write(folder / "copy", "seventh\n"); }, Throws<std::system_error>());
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(files.Read(folder / "log"), "one\n");
  EXPECT_FALSE(files.Exists(folder / "copy"));
}

TEST_F(DiskFilesTest, AStampChangesWithTheFileAndTellsWhatIsNoFile) {
  DiskFiles files;
  EXPECT_FALSE(files.StampOf(folder / "log"));
  files.Append(folder / "log", "one\n");
  const auto first = files.StampOf(folder / "log");
  files.Append(folder / "log", "two\n");
  EXPECT_EQ(files.StampOf(folder / "log")->size, 8u);
  EXPECT_NE(files.StampOf(folder / "log"), first);
  // The link leads to the plain file log, yet its stamp says it is no file: the link itself is
  // looked at, not its target.
  fs::create_symlink("log", folder / "link");
  EXPECT_FALSE(files.StampOf(folder / "link")->isFile);
  EXPECT_FALSE(files.StampOf(folder)->isFile);
}

TEST_F(DiskFilesTest, WhatIsNoFileInTheStoresPlaceIsSetAside) {
  const fs::path store = folder / "preferences.json";
  const std::function<void()> oddities[]{
      [&] { fs::create_directories(store / "inside"); },
      [&] { mkfifo(store.c_str(), 0600); },
  };
  for (const auto& makeOddity : oddities) {
    app.reset();
    // The good store becomes the backup, from which the launch has to bring back the 200 coins.
    fs::rename(store, folder / "preferences.json.backup");
    makeOddity();
    Relaunch();
    ExpectError("it is no plain file");
    EXPECT_EQ(Prefs::GetInt("Coin"), 200);
    // The next round renames the store, so a plain one has to be in place again.
    ASSERT_TRUE(Prefs::Save());
  }
  // The folder was set aside with its contents, not deleted.
  EXPECT_TRUE(fs::exists(folder / "preferences.json.damaged-1/inside"));
}

}  // namespace
}  // namespace korva
