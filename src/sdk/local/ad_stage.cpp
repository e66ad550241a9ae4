#include "sdk/local/ad_stage.h"

#include <numeric>

#include "engine/audio/audio.h"
#include "engine/device/calendar.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"

namespace korva {
namespace {

// The player's answer to the consent form, which outranks the settings.
constexpr char kConsentKey[] = "AdConsent";
constexpr int kNoAnswer = -1;

}  // namespace

// The calendar can be set, so a replay sees the same ads, and each real launch sees others.
void AdStage::Awake() { random_ = RandomStream(Calendar::Now().time_since_epoch().count()); }

void AdStage::Post(std::function<void()> answer, float delay) {
  if (answer) Tween::Wait(object(), delay).Unscaled().OnComplete(this, std::move(answer));
}

// Dealt like cards, so that every campaign has its turn before one comes again.
int AdStage::NextCampaign() {
  if (deck_.empty()) {
    deck_.resize(houseAds->CampaignCount());
    std::iota(deck_.begin(), deck_.end(), 0);
  }
  std::swap(deck_.at(random_.Range(0, static_cast<int>(deck_.size()))), deck_.back());
  const int campaign = deck_.back();
  deck_.pop_back();
  return campaign;
}

void AdStage::Load(AdKind kind, std::function<void(const Fill&)> answer) {
  const Fill fill{NextCampaign(), Settings().LoadError(kind)};
  Post([answer, fill] { answer(fill); }, kind == AdKind::app_open ? kAppOpenLoadSeconds : 0);
}

Ref<AdView> AdStage::BuildInline(AdKind kind, int campaign) {
  return Instantiate<AdView>([&](ObjectRef parent) { return houseAds->Build(parent, kind, campaign); }, inlineLayer);
}

void AdStage::ShowFullScreen(AdKind kind, int campaign, Listener listener) {
  if (Settings().FailsToDisplay(kind)) return Post(listener.displayFailed);
  const auto build = [this, kind, campaign] {
    const Ref<AdView> view = houseAds->Build(fullScreenLayer, kind, campaign);
    if (kind == AdKind::rewarded) view->PlayVideo(kVideoSeconds);
    return view;
  };
  waiting_.push_back({build, kind != AdKind::app_open, std::move(listener)});
  ShowNext();
}

bool AdStage::HasConsent() { return Prefs::GetInt(kConsentKey, Settings().consent) == 1; }

bool AdStage::IsConsentRequired() {
  return Settings().gdpr && !HasConsent() && Prefs::GetInt(kConsentKey, kNoAnswer) == kNoAnswer;
}

void AdStage::ShowConsentForm(std::function<void()> onDismissed) {
  const auto build = [this] {
    const Ref<AdView> form = houseAds->BuildConsentForm(fullScreenLayer);
    const auto isAccepted = std::make_shared<bool>(false);
    form->onAccept.Add(this, [isAccepted] { *isAccepted = true; });
    form->onClose.Add(this, [isAccepted] { Prefs::SetInt(kConsentKey, *isAccepted); });
    return form;
  };
  waiting_.push_back({build, false, {.closed = std::move(onDismissed)}});
  ShowNext();
}

void AdStage::ShowNext() {
  if (isTaken_ || waiting_.empty()) return;
  const Showing showing = std::move(waiting_.front());
  waiting_.pop_front();

  const Ref<AdView> view = Instantiate<AdView>([&](ObjectRef) { return showing.build(); }, fullScreenLayer);
  isTaken_ = true;
  view->onClick.Add(this, [this, clicked = showing.listener.clicked] { Post(clicked); });
  view->onPaid.Add(this, [this, paid = showing.listener.paid] { Post(paid); });
  view->onClose.Add(this, [this, showing] { OnClosed(showing); });
  Post(showing.listener.displayed);

  // The finger and the keyboard are taken from whatever had them.
  Input::QueueFocusLost();
  Input::SetFocus({});
  if (showing.holdsGame) HoldGame(true);
}

void AdStage::OnClosed(const Showing& showing) {
  Post(showing.listener.closed);
  if (showing.holdsGame) HoldGame(false);
  isTaken_ = false;
  ShowNext();
}

// On a phone such an ad is an app of its own, and the game is in the background meanwhile.
void AdStage::HoldGame(bool isHeld) {
  if (isHeld) gameTimeScale_ = Time::Scale();
  Time::SetScale(isHeld ? 0 : gameTimeScale_);
  Audio::SetPaused(isHeld);
  World::NotifyPause(isHeld);
}

}  // namespace korva
