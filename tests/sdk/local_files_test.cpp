// The files of the local services: the settings that they read and the events that they write.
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

TEST_F(LocalFiles, SettingsFollowTheFileAndFallBackOnTheDefaults) {
  SettingsFile file;
  EXPECT_FALSE(file.Current().LoadError(AdKind::rewarded));
  EXPECT_EQ(file.Current().Unit(AdKind::banner), "house_banner");

  SetServices(R"({"rewarded": "fails_to_load", "mrec": "fails_to_display", "units": {"banner": "b-7"}})");
  EXPECT_EQ(file.Current().LoadError(AdKind::rewarded), "No fill");
  EXPECT_FALSE(file.Current().LoadError(AdKind::mrec));
  EXPECT_TRUE(file.Current().FailsToDisplay(AdKind::mrec));
  EXPECT_EQ(file.Current().Unit(AdKind::banner), "b-7");
}

TEST_F(LocalFiles, MalformedSettingsGetOneLineThatNeverShowsTheKey) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"gdpr": true, "sdk_key": "SECRET)", "well-formed"},
      {R"(["SECRET"])", "well-formed"},
      {R"({"gdpr": true, "sdk_key": ["SECRET"]})", R"("sdk_key" must be a text)"},
      {R"({"gdpr": true, "offline": 1})", R"("offline" must be true or false)"},
      {R"({"gdpr": true, "region": "russia"})", R"("region" must be two capitals)"},
      {R"({"gdpr": true, "rewarded": "never"})", "fills, fails_to_load, fails_to_display"},
      {R"({"gdpr": true, "remote_config": {"inter_ads_interval": 1e30}})", R"("inter_ads_interval" must be)"},
      {R"({"gdpr": true, "ofline": true})", R"("ofline" is no setting)"},
  };
  for (const auto& [text, complaint] : cases) {
    SCOPED_TRACE(text);
    SetServices(text);
    SettingsFile file;
    file.Current();
    EXPECT_FALSE(file.Current().gdpr);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(AllOf(HasSubstr(complaint), Not(HasSubstr("SECRET")))));
  }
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
