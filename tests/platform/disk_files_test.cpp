// The store on the machine's own files.
#include "platform/disk_files.h"

#include <sys/stat.h>

#include "engine/storage/prefs.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace korva {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

class DiskFilesTest : public AppTest {
 protected:
  DiskFilesTest() {
    platform = {.files = std::make_shared<DiskFiles>(), .dataFolder = temp / "made/on/launch"};
    Relaunch();
    Prefs::SetInt("Coin", 200);
    Prefs::Save();
  }
  ~DiskFilesTest() override { app.reset(); }

  TempFolder temp;
  fs::path& folder = platform.dataFolder;
};

TEST_F(DiskFilesTest, AppendingMakesTheFileAndTellsItsSize) {
  DiskFiles files;
  EXPECT_EQ(files.Append(folder / "log", "one\n"), 4u);
  EXPECT_EQ(files.Append(folder / "log", "two\n"), 8u);
  EXPECT_EQ(files.Read(folder / "log"), "one\ntwo\n");
}

TEST_F(DiskFilesTest, AFolderIsLockedForAsLongAsItsGameRuns) {
  EXPECT_FALSE(DiskFiles().TryLock(folder));
  app.reset();
  auto otherGame = DiskFiles().TryLock(folder);
  EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another game is already running")));
  otherGame.reset();
  Relaunch();
  EXPECT_EQ(Prefs::GetInt("Coin"), 200);
}

TEST_F(DiskFilesTest, AFolderThatCannotBeMadeIsReported) {
  folder /= "preferences.json/below";
  EXPECT_THAT([&] { Relaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")));
}

TEST_F(DiskFilesTest, AFullDiskCostsNothingThatWasSaved) {
  fs::create_symlink("/dev/full", folder / "preferences.json.new");
  Prefs::SetInt("Coin", 300);
  Relaunch();
  ExpectError("No space left on device");
  EXPECT_EQ(Prefs::GetInt("Coin"), 200);
}

TEST_F(DiskFilesTest, WhatIsNoFileInTheStoresPlaceIsSetAside) {
  const fs::path store = folder / "preferences.json";
  const std::function<void()> oddities[]{
      [&] { fs::create_directories(store / "inside"); },
      [&] { mkfifo(store.c_str(), 0600); },
      [&] { fs::create_symlink("nowhere", store); },
      [&] { fs::create_symlink("/dev/zero", store); },
  };
  for (const auto& makeOddity : oddities) {
    fs::rename(store, folder / "preferences.json.backup");
    makeOddity();
    Relaunch();
    ExpectError("cannot read");
    EXPECT_EQ(Prefs::GetInt("Coin"), 200);
    ASSERT_TRUE(Prefs::Save());
  }
  EXPECT_TRUE(fs::exists(folder / "preferences.json.damaged-1/inside"));
}

}  // namespace
}  // namespace korva
