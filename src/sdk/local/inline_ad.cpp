/*
 * Keeps a campaign in stock and puts it on the stage while it is wanted. Load and SetWanted(true)
 * may come in either order, since both end in Appear, which shows the ad once both have happened.
 * Each showing loads the next campaign and starts the timer that brings it up.
 */
#include "sdk/local/inline_ad.h"

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace korva {
namespace {

constexpr float kRefreshSeconds = 30;

}  // namespace

void InlineAd::Load(std::function<void(const AdStage::Fill&)> answer) {
  stage_->Load(kind_, [this, answer](const AdStage::Fill& fill) {
    if (!fill.error) campaign_ = fill.campaign;
    if (answer) answer(fill);
    Appear();
  });
}

void InlineAd::SetWanted(bool isWanted) {
  isWanted_ = isWanted;
  if (isWanted) return Appear();
  if (!view_) return;
  RemoveView();
  stage_->Post(onDisappeared);
}

void InlineAd::Appear() {
  // The test of view_ stops the load that ShowCampaign starts from showing the ad a second time.
  if (!isWanted_ || view_ || !campaign_ || stage_->Settings().FailsToDisplay(kind_)) return;
  stage_->Post(onAppeared);
  ShowCampaign();
}

void InlineAd::ShowCampaign() {
  if (view_) RemoveView();
  view_ = stage_->BuildInline(kind_, *campaign_);
  Object& object = *view_->object();
  object.anchorMin = object.anchorMax = object.pivot = anchor;
  object.anchoredPosition = Vec3(offset, 0);
  if (width) object.sizeDelta.x = *width;
  if (view_->background) view_->background->color = backgroundColor;
  view_->onClick.Add(stage_, [this] { stage_->Post(onClicked); });
  view_->onClose.Add(stage_, [this] { SetWanted(false); });
  stage_->Post(onImpression);

  // Until this load answers, campaign_ is still the one on show; if it fails, the timer shows that
  // one again.
  Load({});
  Tween::Wait(view_, kRefreshSeconds).OnComplete(view_, [this] { ShowCampaign(); });
}

void InlineAd::RemoveView() {
  const ObjectRef object = std::exchange(view_, {});
  Tween::Cancel(object);
  object->SetActive(false);
  Destroy(object);
}

}  // namespace korva
