/*
 * Joins a rig, a track of animations and a skin into a pose, and the pose into pictures. Advance
 * only moves the track's time on; ApplyAnimation works out the pose when it is asked for, mixing
 * the entries from oldest to newest. Draw and LocalBounds both go through VisitPictures, so they
 * pick the same pictures. Calls that need the rig go through Prepare, which starts afresh when it
 * has changed.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/graphics/painter.h"
#include "engine/scene/time.h"

namespace korva {
namespace {

int Known(int index, const RigRef& rig, std::string_view kind, std::string_view name) {
  if (index != Rig::kNone) return index;
  throw std::invalid_argument(fmt::format("the rig \"{}\" has no {} \"{}\"", rig->name, kind, name));
}

}  // namespace

void Skeleton::Initialize() {
  // Set before anything else: SetSkin and SetAnimation below call Prepare, which would otherwise
  // find the rig changed and call Initialize again without end.
  inUse_ = rig;
  track_.Clear();
  beforeCut_.clear();
  skin_ = 0;
  sprites_.clear();
  if (!inUse_) return;
  pose_.Reset(*inUse_);
  mixedIn_.Reset(*inUse_);
  SetSkin(initialSkin);
  // Without a mix duration the weight is 1 at once, so the first animation does not fade in from
  // the setup pose.
  if (!initialAnimation.empty()) SetAnimation(initialAnimation, initialLoop).mixDuration = 0;
}

void Skeleton::Prepare() {
  if (inUse_ != rig) Initialize();
}

const Rig& Skeleton::RequireRig() {
  Prepare();
  if (!inUse_) throw std::logic_error("the skeleton has no rig");
  return *inUse_;
}

TrackEntry Skeleton::MakeEntry(std::string_view name, bool loop) {
  const Rig& data = RequireRig();
  const int animation = Known(data.FindAnimation(name), inUse_, "animation", name);
  return {.name = std::string(name),
          .animation = animation,
          .duration = data.animations[animation].duration,
          .loop = loop,
          .mixDuration = defaultMix};
}

TrackEntry& Skeleton::SetAnimation(std::string_view name, bool loop) {
  // Made before the track is touched: an unknown name throws with the old animation still playing,
  // and `name` may point into an entry that Set is about to drop.
  TrackEntry entry = MakeEntry(name, loop);
  if (Current()) {
    beforeCut_ = ApplyAnimation().bones;
    sinceCut_ = 0;
  }
  return track_.Set(std::move(entry));
}

TrackEntry& Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
  TrackEntry& entry = track_.Add(MakeEntry(name, loop));
  entry.delay = delay;
  return entry;
}

void Skeleton::ClearTracks() {
  // Brings pose_ up to date while the entries still exist. Once they are gone, ApplyAnimation no
  // longer resets pose_, so this pose stays.
  ApplyAnimation();
  track_.Clear();
  beforeCut_.clear();
}

const TrackEntry* Skeleton::Current() const { return track_.entries().empty() ? nullptr : &track_.entries().back(); }

std::string_view Skeleton::AnimationName() const { return Current() ? Current()->name : std::string_view(); }

void Skeleton::SetSkin(std::string_view name) {
  const Rig& data = RequireRig();
  const int skin = name.empty() ? 0 : Known(data.FindSkin(name), inUse_, "skin", name);
  if (std::exchange(skin_, skin) == skin) return;
  sprites_.clear();
  LoadAhead();
}

void Skeleton::LoadAhead() {
  for (const std::string& picture : RequireRig().skins[skin_].pictures) {
    if (!picture.empty()) Assets::Prefetch(*Assets::Sprite(picture));
  }
}

const std::string& Skeleton::SkinName() { return RequireRig().skins[skin_].name; }

void Skeleton::SetToSetupPose() { pose_.Reset(RequireRig()); }

const RigPose& Skeleton::ApplyAnimation() {
  Prepare();
  if (!inUse_) return pose_;
  const Rig& data = *inUse_;
  if (!track_.entries().empty()) pose_.Reset(data);
  for (const TrackEntry& entry : track_.entries()) {
    const float weight = entry.MixWeight();
    if (weight == 0) continue;
    // An entry with weight 1 hides those before it, so it is posed straight into pose_. One at age
    // 0.05 of a mix of 0.15 has weight 1/3: it is posed apart, and pose_ moves a third of the way
    // to it.
    RigPose& own = weight < 1 ? mixedIn_ : pose_;
    own.Reset(data);
    own.Apply(data, data.animations[entry.animation], entry.time);
    if (weight < 1) pose_.BlendTowards(own, weight);
  }
  pose_.SettleFrom(data, beforeCut_, sinceCut_);
  pose_.UpdateWorld(data);
  return pose_;
}

void Skeleton::Advance(float seconds) {
  Prepare();
  // A time scale of 0 or below freezes the skeleton; it does not play backwards.
  if (seconds * timeScale <= 0) return;
  sinceCut_ += seconds * timeScale;
  track_.Advance(seconds * timeScale);
}

void Skeleton::Animate() { Advance(isUnscaled ? Time::UnscaledDelta() : Time::Delta()); }

template <class Visitor>
void Skeleton::VisitPictures(float unitsPerPixel, Visitor visit) {
  ApplyAnimation();
  if (!inUse_) return;
  if (sprites_.empty()) {
    // Filled apart and moved in when complete: if loading throws, sprites_ stays empty and the
    // next drawing tries again, instead of indexing a short list.
    std::vector<SpriteRef> sprites;
    for (const std::string& name : inUse_->skins[skin_].pictures) {
      sprites.push_back(name.empty() ? nullptr : Assets::Sprite(name));
    }
    sprites_ = std::move(sprites);
  }
  const Affine rigToLocal{{flipX ? -unitsPerPixel : unitsPerPixel, 0}, {0, unitsPerPixel}};
  for (std::size_t i = 0; i < pose_.slots.size(); ++i) {
    const RigPose::Slot& slot = pose_.slots[i];
    if (slot.attachment == Rig::kNone || !sprites_[slot.attachment] || slot.color.a <= 0) continue;
    visit(*sprites_[slot.attachment], rigToLocal * pose_.SlotToRig(*inUse_, i), slot.color * color);
  }
}

void Skeleton::Draw(Painter& painter) {
  VisitPictures(painter.UnitsPerPixel(),
                [&](const Sprite& sprite, const Affine& place, Color tint) { painter.Picture(sprite, place, tint); });
}

Rect Skeleton::LocalBounds() {
  std::optional<Rect> bounds;
  VisitPictures(UnitsPerPixel(), [&](const Sprite& sprite, const Affine& place, Color) {
    // The opaque part is moved so that the pivot lies at the origin, as SlotToRig expects of a
    // picture.
    const Rect part = place.Bounds({sprite.opaque.min - sprite.pivot, sprite.opaque.max - sprite.pivot});
    bounds = bounds ? bounds->Union(part) : part;
  });
  return bounds.value_or(Rect{});
}

}  // namespace korva
