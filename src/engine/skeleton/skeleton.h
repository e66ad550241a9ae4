// Plays and draws a rig, in the world or on a canvas, with the rig's origin on its object. It is posed only when it is
// drawn. An unknown animation or skin throws.
#pragma once

#include "engine/assets/assets.h"
#include "engine/graphics/renderer.h"
#include "engine/skeleton/rig_pose.h"
#include "engine/skeleton/track.h"

namespace korva {

class Skeleton : public Renderer {
 public:
  // The names, which may be empty, are read when it wakes or is first used, and again when the rig changes.
  RigRef rig;
  std::string initialSkin, initialAnimation;
  bool initialLoop = true;

  float timeScale = 1;
  bool isUnscaled = false;   // Goes on while game time stands still.
  float defaultMix = 0.15f;  // The mix duration that a new entry starts with.
  bool flipX = false;

  // Starts from scratch.
  void Initialize();

  // Replaces what plays and what is queued. Set the entry's other values at once: the reference does not last.
  TrackEntry& SetAnimation(std::string_view name, bool loop);
  // Follows the last entry, `delay` seconds after that next completes.
  TrackEntry& AddAnimation(std::string_view name, bool loop, float delay = 0);
  // The pose stays as it is.
  void ClearTracks();
  const TrackEntry* Current() const;  // Null when there is none.
  std::string_view AnimationName() const;

  // An empty name is the default skin. A new skin has its pictures loaded ahead, as LoadAhead does: it is often one
  // that a screen on its way will show, as an outfit on offer.
  void SetSkin(std::string_view name);
  const std::string& SkinName();
  // Has the pages of the skin's pictures loaded ahead of its first drawing (Assets::Prefetch).
  void LoadAhead();

  void SetToSetupPose();
  // Poses it as its animations stand now.
  const RigPose& ApplyAnimation();
  // Moves the animations on, by its own time scale. Each frame does so with the game's time.
  void Advance(float seconds);

  void Awake() override { Prepare(); }
  void Animate() override;
  void Draw(Painter& painter) override;
  Rect LocalBounds() override;

 private:
  void Prepare();
  const Rig& RequireRig();
  TrackEntry MakeEntry(std::string_view name, bool loop);
  // Calls `visit(sprite, place, color)` for each picture of the present pose, back to front.
  template <class Visitor>
  void VisitPictures(float unitsPerPixel, Visitor visit);

  RigRef inUse_;
  Track track_;
  int skin_ = 0;
  std::vector<SpriteRef> sprites_;  // Of the skin, for each attachment; empty until it is drawn.
  RigPose pose_, mixedIn_;
  std::vector<RigTransform> beforeCut_;  // The bones when an animation last replaced another.
  float sinceCut_ = 0;
};

}  // namespace korva
