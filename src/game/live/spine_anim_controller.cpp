/*
 * Passes the game's animation calls to the world or the canvas skeleton, chosen by isGraphic, and
 * moves the world skeleton by unscaled time while the time scale is zero. Calls that go straight
 * to SkeletonData need a world skeleton.
 */
#include "game/live/spine_anim_controller.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace korva {

void SpineAnimController::Update() {
  // The time is noted in every frame, or the first stopped one would make up for all that ran before it.
  const float deltaTime = std::min<float>(Time::UnscaledNow() - lastRecordTime, Time::UnscaledDelta());
  lastRecordTime = Time::UnscaledNow();
  if (IgnoreTimescale && Time::Scale() == 0 && SkeletonData) SkeletonData->Advance(deltaTime);
}

TrackEntry& SpineAnimController::PlayAnim(std::string_view anim, bool loop, bool mixPrevious, float delay,
                                          Callback<const TrackEntry&> onEnd, float timeScale) {
  TrackEntry& entry = InUse().SetAnimation(anim, loop);
  // Without a mix the new animation cuts in at once instead of blending from the old one.
  if (!mixPrevious) entry.mixDuration = 0;
  entry.timeScale = timeScale;
  entry.delay = delay;
  entry.onComplete = std::move(onEnd);
  return entry;
}

TrackEntry& SpineAnimController::AddAnimToQueue(std::string_view anim, bool loop, float delay, float mixDuration) {
  TrackEntry& entry = SkeletonData->AddAnimation(anim, loop, delay);
  entry.mixDuration = mixDuration;
  return entry;
}

void SpineAnimController::SetSkin(const std::string& skin) {
  if (!isGraphic) return SkeletonData->SetSkin(skin);
  // An empty name keeps the present skin, but the pose is still rebuilt below.
  if (!skin.empty()) {
    animatorGraphic->SetSkin(skin);
    animatorGraphic->initialSkin = skin;
  }
  animatorGraphic->SetToSetupPose();
  animatorGraphic->ApplyAnimation();
}

void SpineAnimController::SetSkeletonDataAsset(RigRef asset, const std::string& initSkin) {
  Skeleton& skeleton = InUse();
  // The same rig returns early, so its animation runs on and initSkin is ignored.
  if (skeleton.rig == asset) return;
  skeleton.rig = std::move(asset);
  skeleton.initialSkin = initSkin;
  // Comes last, to build the skeleton from the rig and skin just set.
  skeleton.Initialize();
}

void SpineAnimController::StopAllAnimations(bool resetPose) {
  SkeletonData->ClearTracks();
  if (resetPose) SkeletonData->SetToSetupPose();
}

void SpineAnimController::Fade(float to, float time) { Tween::Alpha(Ref(&InUse()), to, time); }

}  // namespace korva
