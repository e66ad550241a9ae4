// The files of the local services: the settings that they read and the events that they write.
#include <set>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "sdk/local/event_file.h"
#include "sdk/local/service_settings.h"
#include "support/app_test.h"
#include "support/services.h"

namespace korva {
namespace {

using namespace testing;
using LocalFiles = AppTest;
namespace fs = std::filesystem;

// Counts its reads, and has what stands in a file's place be a link or a folder.
class OddFiles : public MemoryFiles {
 public:
  int reads = 0;
  std::set<Path> oddities;

  std::optional<std::string> Read(const Path& file) override {
    ++reads;
    if (oddities.contains(file)) throw NotAFile(file);
    return MemoryFiles::Read(file);
  }
  std::optional<Stamp> StampOf(const Path& file) override {
    if (oddities.contains(file)) return Stamp{.isFile = false};
    return MemoryFiles::StampOf(file);
  }
};

class LocalOddFiles : public AppTest {
 protected:
  LocalOddFiles() {
    platform.files = files;
    Relaunch();
    files->reads = 0;
  }

  const std::shared_ptr<OddFiles> files = std::make_shared<OddFiles>();
  const fs::path settings = Storage::DataFolder() / "services.json";
};

// The services look at it about twice a second.
TEST_F(LocalOddFiles, SettingsAreReadAgainOnlyWhenTheFileHasChanged) {
  SetServices(R"({"gdpr": true})");
  SettingsFile file;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(file.Current().gdpr);
  SetServices(R"({"gdpr": false})");
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(file.Current().gdpr);
  EXPECT_EQ(files->reads, 2);
}

TEST_F(LocalOddFiles, WhatIsNoSmallPlainFileGivesOneLineAndTheDefaults) {
  const std::pair<std::function<void()>, const char*> cases[]{
      {[&] { files->oddities.insert(settings); }, "no plain file"},
      {[&] { SetServices(fmt::format(R"({{"gdpr": true, "sdk_key": "{:>70000}"}})", "")); }, "larger than 64 KB"},
  };
  for (const auto& [makeOddity, complaint] : cases) {
    files->oddities.clear();
    SetServices(R"({"gdpr": true})");
    makeOddity();
    SettingsFile file;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(file.Current().gdpr) << complaint;
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }
  EXPECT_EQ(files->reads, 0);
}

TEST_F(LocalFiles, ACutLastLineIsDroppedAtTheStart) {
  const fs::path events = Storage::DataFolder() / "events.jsonl";
  EventFile("events.jsonl").Append("bite", {});
  Storage::Files().Append(events, R"({"name":"sip","par)");
  EventFile file("events.jsonl");
  EXPECT_EQ(Storage::Files().Read(events), "{\"name\":\"bite\",\"params\":{}}\n");
  file.Append("chew", {});
  EXPECT_THAT(Storage::Files().List(Storage::DataFolder()), SizeIs(1));
  EXPECT_THAT(Storage::Files().Read(events), Optional(EndsWith("}}\n{\"name\":\"chew\",\"params\":{}}\n")));
}

TEST_F(LocalFiles, AnEventIsOneLineOfJsonWithItsParametersInOrder) {
  EventFile("events.jsonl").Append("bite", {{"z", "two\nlines \xff"}, {"n", 1LL << 40}, {"a", 0.25}, {"", ""}});
  EXPECT_EQ(Storage::Files().Read(Storage::DataFolder() / "events.jsonl"),
            R"({"name":"bite","params":{"z":"two\nlines )"
            "\uFFFD"
            R"(","n":1099511627776,"a":0.25,"":""}})"
            "\n");
}

TEST_F(LocalFiles, AFullEventFileIsRotatedAndOnlyOneOldOneIsKept) {
  EventFile file("analytics.jsonl");
  const std::string tenth(EventFile::kFullSize / 10, 'x');
  for (int i = 0; i < 22; ++i) file.Append(std::to_string(i), {{"padding", tenth}});

  EXPECT_THAT(NamesOf(AnalyticsEvents()), ElementsAre("20", "21"));
  EXPECT_THAT(*Storage::Files().Read(Storage::DataFolder() / "analytics.jsonl.1"), StartsWith(R"({"name":"10")"));
  EXPECT_THAT(Storage::Files().List(Storage::DataFolder()), SizeIs(2));
}

}  // namespace
}  // namespace korva
