// The one way in which the game drives a skeleton, whether that stands in the world or on a canvas.
#pragma once

#include "engine/assets/assets.h"
#include "engine/skeleton/skeleton.h"

namespace korva {

class SpineAnimController : public Component {
 public:
  Ref<Skeleton> SkeletonData;     // A skeleton in the world,
  Ref<Skeleton> animatorGraphic;  // or one on a canvas.
  bool isGraphic = false;
  bool IgnoreTimescale = false;  // Keeps the world skeleton moving while game time stands still.

  void Update() override;

  // Replaces what plays. `onEnd` runs at its end, and at the end of each loop.
  TrackEntry& PlayAnim(std::string_view anim, bool loop, bool mixPrevious = false, float delay = 0,
                       Callback<const TrackEntry&> onEnd = {}, float timeScale = 1);
  void SetSkin(const std::string& skin);
  void LoadAhead() { InUse().LoadAhead(); }
  RigRef SkeletonDataAsset() const { return InUse().rig; }
  // Starts from scratch, unless the asset is in use already.
  void SetSkeletonDataAsset(RigRef asset, const std::string& initSkin);
  void SetTimeScale(float timeScale) { InUse().timeScale = timeScale; }
  void Fade(float to, float time);

  // Of the canvas skeleton.
  const std::string& GetSkin() const { return animatorGraphic->SkinName(); }

  // Of the world skeleton.
  Ref<Skeleton> GetSkeleton() const { return SkeletonData; }
  TrackEntry& AddAnimToQueue(std::string_view anim, bool loop, float delay, float mixDuration);
  void FlipX(bool isFlip) { SkeletonData->flipX = isFlip; }
  void StopAllAnimations(bool resetPose);
  void SetUpPose() { SkeletonData->ApplyAnimation(); }
  void SetDrawOrder(int order) { meshRenderer().sortingOrder = order; }
  int GetDrawOrder() const { return meshRenderer().sortingOrder; }
  std::string_view CurrentAnimationName() const { return SkeletonData->AnimationName(); }
  void SetCurrentAnimationName(std::string_view anim) { SkeletonData->SetAnimation(anim, SkeletonData->initialLoop); }

 private:
  Skeleton& InUse() const { return isGraphic ? *animatorGraphic : *SkeletonData; }
  Renderer& meshRenderer() const { return *SkeletonData; }

  double lastRecordTime = 0;
};

}  // namespace korva
