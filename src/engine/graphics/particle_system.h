// Sparkles, crumbs and confetti. Lengths are pixels, in the world too; times are seconds and angles degrees.
#pragma once

#include "engine/core/random.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/ease.h"

namespace korva {

struct ParticleSettings {
  // Each particle draws its own value from a range.
  struct Range {
    Range(float only) : min(only), max(only) {}
    Range(float low, float high) : min(low), max(high) {}
    float min, max;
  };

  // Each particle takes one of each at random. No colours means white.
  std::vector<SpriteRef> sprites;
  std::vector<Color> colors;

  int burst = 0;       // At the start of each round.
  float rate = 0;      // A second, throughout the round.
  float duration = 1;  // Of a round.
  bool loop = false;

  Range lifetime = 1;
  Range speed = 0;
  float direction = 90, spread = 360;  // The middle and the whole width of the fan.
  Vec2 area{0};                        // The size of the rectangle round the object in which they appear.
  float gravity = 0;                   // Downwards.
  float drag = 0;                      // The speed falls to 1/e in 1/drag seconds.
  Range angle = 0, spin = 0;
  float flutter = 0;  // How far they sway to each side; above 0 they also tumble like paper.

  Range size = 1;                    // Times the sprite's own.
  Curve sizeOverLife;                // A factor on the size, over the life from 0 to 1. Without keys the size stays.
  float fadeIn = 0, fadeOut = 0.3f;  // Fractions of the life.

  bool staysBehind = false;  // Particles do not follow the object once they are out.
};

class ParticleSystem : public Renderer {
 public:
  ParticleSettings settings;
  bool playOnAwake = false;  // Whenever it becomes active.
  Action onPlay;             // For a sound that goes with it.

  // Each of the three acts on the systems under the object too. Play begins a new round.
  void Play();
  void Stop();  // Those that are out live on.
  void StopAndClear();

  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Draw(Painter& painter) override;

 private:
  // Only how it began: where it is now follows from its age, and is worked out when it is drawn.
  struct Particle {
    Vec2 start, velocity, emitterPosition;
    float age, lifetime, size, angle, spin, phase;
    int sprite, color;
  };

  void Begin();
  void Emit(int count);
  Vec2 PositionOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  RandomStream random_;
  float roundTime_ = 0, owed_ = 0;
  bool isEmitting_ = false, isBurstDue_ = false;
};

}  // namespace korva
