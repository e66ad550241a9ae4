/*
 * Answers mediation calls with house campaigns and raises the events of the format concerned. A
 * full-screen format loads one campaign into its slot and is shown from there. The banner and the
 * rectangle are InlineAds that refresh by themselves, and Create ties their callbacks to the
 * events.
 */
#include "sdk/local/local_mediation.h"

#include "engine/device/device.h"
#include "engine/scene/screen.h"

namespace korva {
namespace {

constexpr char kNetworkName[] = "House Ads";

struct FormatTraits {
  AdKind kind;
  const char* name;
};
// In the order of MediationSdk::Format.
constexpr std::array<FormatTraits, 5> kFormats{{{AdKind::interstitial, "INTER"},
                                                {AdKind::rewarded, "REWARDED"},
                                                {AdKind::app_open, "APPOPEN"},
                                                {AdKind::banner, "BANNER"},
                                                {AdKind::mrec, "MREC"}}};

// A format without a row throws std::out_of_range.
const FormatTraits& TraitsOf(MediationSdk::Format format) { return kFormats.at(static_cast<std::size_t>(format)); }

}  // namespace

LocalMediation::LocalMediation(Ref<AdStage> stage)
    : stage_(stage), banner_(stage, AdKind::banner), rectangle_(stage, AdKind::mrec) {}

void LocalMediation::Initialize() {
  stage_->Post([this] { initialized(GetConfiguration()); });
}

MediationSdk::Configuration LocalMediation::GetConfiguration() {
  return {stage_->Settings().gdpr ? ConsentGeography::Gdpr : ConsentGeography::Other, Device::Region()};
}

AdInfo LocalMediation::Describe(Format format, const std::string& unit, const std::string& placement) {
  return {unit, TraitsOf(format).name, kNetworkName, placement, stage_->Settings().revenue};
}

void LocalMediation::ReportLoad(Format format, const std::string& unit, const AdStage::Fill& fill) {
  fill.error ? Events(format).loadFailed(*fill.error) : Events(format).loaded(Describe(format, unit));
}

void LocalMediation::Load(Format format, const std::string& unit) {
  Slot& slot = slots_[format];
  // A slot that is full or loading ignores the call, and no event is raised for it.
  if (slot.campaign || std::exchange(slot.isLoading, true)) return;
  stage_->Load(TraitsOf(format).kind, [this, format, unit](const AdStage::Fill& fill) {
    // The slot is settled before the event goes out, so a handler can ask IsReady or call Load
    // again at once.
    slots_[format] = {false, fill.error ? std::nullopt : std::optional(fill.campaign)};
    ReportLoad(format, unit, fill);
  });
}

bool LocalMediation::IsReady(Format format, const std::string&) const {
  return slots_.contains(format) && slots_.at(format).campaign;
}

void LocalMediation::Show(Format format, const std::string& unit, const std::string& placement) {
  AdEvents& events = Events(format);
  const AdInfo info = Describe(format, unit, placement);
  const auto raise = [&](const Event<const AdInfo&>& event) { return [&event, info] { event(info); }; };
  // The campaign leaves the slot before it shows, so the next Load can start while this ad is up.
  const std::optional<int> campaign = std::exchange(slots_[format].campaign, {});
  if (!campaign) return stage_->Post(raise(events.displayFailed));

  const auto displayed = [&events, info] {
    events.displayed(info);
    // The pointer is to the callback's own copy, so a handler must not keep it.
    events.revenuePaid(&info);
  };
  // The callbacks stand in the order of Listener's fields, so its `paid` raises rewardReceived.
  stage_->ShowFullScreen(TraitsOf(format).kind, *campaign,
                         {displayed, raise(events.displayFailed), raise(events.clicked), raise(events.rewardReceived),
                          raise(events.hidden)});
}

void LocalMediation::Create(InlineAd& ad, Format format, const std::string& unit) {
  AdEvents& events = Events(format);
  // Made once, so the revenue reported for this ad stays that of its creation, whatever the
  // settings say later.
  const AdInfo info = Describe(format, unit);
  ad.onAppeared = [&events, info] { events.expanded(info); };
  ad.onImpression = [&events, info] { events.revenuePaid(&info); };
  ad.onClicked = [&events, info] { events.clicked(info); };
  ad.onDisappeared = [&events, info] { events.collapsed(info); };
  // Only this load is reported; those that InlineAd starts itself carry no answer.
  ad.Load([this, format, unit](const AdStage::Fill& fill) { ReportLoad(format, unit, fill); });
}

void LocalMediation::CreateBanner(const std::string& unit, BannerPosition position) {
  banner_.anchor = {0.5f, position == BannerPosition::TopCenter ? 1 : 0};
  Create(banner_, Format::Banner, unit);
}

// It hangs from the middle of the top edge, so that it keeps its place in the picture when the screen changes its
// shape.
void LocalMediation::CreateMRec(const std::string& unit, Vec2 topLeft) {
  const Vec2 corner = topLeft * ScreenDensity();
  rectangle_.anchor = {0.5f, 1};
  // For topLeft (20, 100) the corner is (50, 250) in pixels. On a screen 1080 wide, the rectangle
  // of 750 gets x = 50 + (750 - 1080) / 2 = -115, so its left edge lies at 540 - 115 - 375 = 50.
  rectangle_.offset = {corner.x + (HouseAds::kRectangleSize.x - Screen::Size().x) / 2, -corner.y};
  Create(rectangle_, Format::MRec, unit);
}

}  // namespace korva
