// A named state of an animator and its clip: curves of (seconds, value) keys, relative to the rest pose.
//
//   AnimatorState("Wiggle").Loop().Angle({{0, 0}, {0.1f, 8}, {0.3f, -8}, {0.4f, 0}, {1, 0}})
#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.h"

namespace korva {

class AnimatorState {
 public:
  enum class Channel { X, Y, Angle, ScaleX, ScaleY, Alpha, Red, Green, Blue };
  struct Track {
    std::string path;
    Channel channel;
    Curve curve;
    float tint = 1;  // Of a colour channel.

    float Apply(float rest, float time) const;
  };

  // Without tracks, the state is the rest pose.
  explicit AnimatorState(std::string name) : name_(std::move(name)) {}

  AnimatorState& Loop();
  // The state that follows when this one has run to its end.
  AnimatorState& Then(std::string next);
  // The tracks after this move an object under the animator's, such as "Hand/Ring", instead of its own.
  AnimatorState& On(std::string path);

  // Added to the rest pose.
  AnimatorState& X(const Curve& curve) { return Add(Channel::X, curve); }
  AnimatorState& Y(const Curve& curve) { return Add(Channel::Y, curve); }
  AnimatorState& Angle(const Curve& curve) { return Add(Channel::Angle, curve); }
  // Multiplied with it. Alpha is that of the object's canvas group or, without one, of its renderer.
  AnimatorState& Scale(const Curve& curve) { return ScaleX(curve).ScaleY(curve); }
  AnimatorState& ScaleX(const Curve& curve) { return Add(Channel::ScaleX, curve); }
  AnimatorState& ScaleY(const Curve& curve) { return Add(Channel::ScaleY, curve); }
  AnimatorState& Alpha(const Curve& curve) { return Add(Channel::Alpha, curve); }
  // From the renderer's own colour at 0 to `color` at 1.
  AnimatorState& Tint(Color color, const Curve& amount);

  const std::string& name() const { return name_; }
  const std::string& next() const { return next_; }
  bool IsLooping() const { return isLooping_; }
  // The time of the last key.
  float length() const { return length_; }
  const std::vector<Track>& tracks() const { return tracks_; }

 private:
  AnimatorState& Add(Channel channel, const Curve& curve, float tint = 1);

  std::string name_, next_, path_;
  bool isLooping_ = false;
  float length_ = 0;
  std::vector<Track> tracks_;
};

}  // namespace korva
