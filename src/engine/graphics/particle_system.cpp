/*
 * Emits particles in rounds and works out where each one is from its age. Begin starts a round;
 * after that Animate ages the particles, removes those whose life is over, and passes the burst
 * and the steady rate to Emit. Draw changes no particle, so it can run any number of times between
 * steps. Play, Stop and StopAndClear reach the systems under the object by walking the hierarchy.
 */
#include "engine/graphics/particle_system.h"

#include <numbers>

#include "engine/core/per_run.h"
#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace korva {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwayRate = 5, kTumbleRate = 9;  // Radians a second.
constexpr float kThinnestTumble = 0.15f;
constexpr float kShortestRound = 0.01f;

// Gives each round numbers of its own, without touching the game's.
PerRun<std::uint64_t> roundsBegun;

template <class Visitor>
void VisitSystems(Object& top, Visitor visit) {
  top.Visit([&](Object& each) {
    if (auto* system = each.Find<ParticleSystem>()) visit(*system);
  });
}

// Climbs from 0 to 1 over `length`, then stays at 1. A length of 0 gives 1 at once, without
// dividing by it.
float Ramp(float value, float length) { return value < length ? value / length : 1; }

}  // namespace

void ParticleSystem::Play() {
  VisitSystems(*object(), [](ParticleSystem& each) { each.Begin(); });
  // Only the system that was asked calls its onPlay; those under it just begin.
  onPlay();
}

void ParticleSystem::Stop() {
  VisitSystems(*object(), [](ParticleSystem& each) { each.isEmitting_ = false; });
}

void ParticleSystem::StopAndClear() {
  VisitSystems(*object(), [](ParticleSystem& each) { each.OnDisable(); });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  isEmitting_ = false;
  particles_.clear();
}

// Particles still out from an earlier round are kept and live on beside the new ones.
void ParticleSystem::Begin() {
  random_ = RandomStream(++*roundsBegun);
  isEmitting_ = isBurstDue_ = true;
  roundTime_ = owed_ = 0;
  const float life = settings.lifetime.max,
              rounds = settings.loop ? life / std::max(settings.duration, kShortestRound) : 0;
  // Estimates how many can be out at once, to spare allocations later. A loop with duration 1,
  // lifetime 2.5, burst 10 and rate 4 spans 3 more rounds: 10 * 4 + 10 + 2 = 52.
  particles_.reserve(static_cast<std::size_t>(settings.burst * (1 + std::ceil(rounds)) + settings.rate * life) + 2);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  const auto draw = [this](ParticleSettings::Range range) { return random_.Range(range.min, range.max); };
  const auto pick = [this](const auto& list) { return random_.Range(0, static_cast<int>(list.size())); };
  const Vec2 here = object()->WorldMatrix().origin;
  for (int i = 0; i < count; ++i) {
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const Vec2 heading = Affine::Heading(settings.direction + settings.spread * draw({-0.5f, 0.5f}));
    // Braced initialisers are evaluated from left to right, so reordering the fields changes what
    // a given random stream produces.
    particles_.push_back({.start = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
                          .velocity = heading * draw(settings.speed),
                          .emitterPosition = here,
                          .age = 0,
                          .lifetime = draw(settings.lifetime),
                          .size = draw(settings.size),
                          .angle = draw(settings.angle),
                          .spin = draw(settings.spin),
                          .phase = draw({0, kFullTurn}),
                          .sprite = pick(settings.sprites),
                          .color = pick(settings.colors)});
  }
}

void ParticleSystem::Animate() {
  if (!IsPlaying()) return;
  const float delta = Time::Delta();
  // Ageing comes before emitting, so a new particle is first drawn at age 0.
  for (Particle& particle : particles_) particle.age += delta;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!isEmitting_) return;

  if (std::exchange(isBurstDue_, false)) Emit(settings.burst);
  // A round that does not loop pays only for the time it has left: at rate 100, with 0.05 s to go,
  // a step of 0.1 s owes 5, not 10.
  owed_ += settings.rate * (settings.loop ? delta : std::min(delta, settings.duration - roundTime_));
  Emit(static_cast<int>(owed_));
  // The fraction is carried over: rate 30 at 60 steps a second owes 0.5 each step, which makes a
  // particle every second step.
  owed_ -= std::trunc(owed_);
  roundTime_ += delta;
  if (roundTime_ < settings.duration) return;
  // Keeps the overshoot, so 1.05 in a round of 1 goes on from 0.05 and loops hold their pace. The
  // lower bound keeps a duration of 0 from giving NaN. However many rounds one step spans, a
  // single burst falls due.
  roundTime_ = std::fmod(roundTime_, std::max(settings.duration, kShortestRound));
  isEmitting_ = isBurstDue_ = settings.loop;
}

Vec2 ParticleSystem::PositionOf(const Particle& particle) const {
  // The integrals of the first speed and of gravity under drag.
  const float t = particle.age, drag = settings.drag;
  // expm1 stays accurate when drag * t is tiny. With drag 2 after 0.5 s, the first speed has
  // carried for 0.316 s rather than 0.5.
  const float coasted = drag > 0 ? -std::expm1(-drag * t) / drag : t;
  const float fallen = drag > 0 ? (t - coasted) / drag : t * t / 2;
  // The sway grows over the first second, so that a particle appears at its start whatever its
  // phase.
  const float sway = settings.flutter * Clamp01(t) * std::sin(particle.phase + kSwayRate * t);
  return particle.start + particle.velocity * coasted + Vec2(sway, -settings.gravity * fallen);
}

void ParticleSystem::Draw(Painter& painter) {
  if (settings.sprites.empty()) return;
  const float unit = painter.UnitsPerPixel();
  Affine frame = painter.worldMatrix();
  for (const Particle& particle : particles_) {
    const float life = Ramp(particle.age, particle.lifetime);
    Vec2 scale(unit * particle.size * (settings.sizeOverLife.IsEmpty() ? 1 : settings.sizeOverLife.Evaluate(life)));
    if (settings.flutter > 0) {
      // The height shrinks and grows as if the piece were turning over, and the lower bound keeps
      // it from vanishing edge-on.
      scale.y *= std::max(kThinnestTumble, std::abs(std::cos(2 * particle.phase + kTumbleRate * particle.age)));
    }
    // The lists may have been changed since the particle was made.
    Color tint = settings.colors.empty() ? color : color * settings.colors[particle.color % settings.colors.size()];
    // With a fadeOut of 0.3, a particle at 0.85 of its life is at 0.15 / 0.3 = half its alpha.
    tint.a *= Ramp(life, settings.fadeIn) * Ramp(1 - life, settings.fadeOut);
    const SpriteRef& sprite = settings.sprites[particle.sprite % settings.sprites.size()];
    if (settings.staysBehind) {
      // Only the origin is held back; rotation and scale are still those the object has now.
      frame.origin = particle.emitterPosition;
      painter.SetWorldMatrix(frame);
    }
    const float angle = particle.angle + particle.spin * particle.age;
    if (sprite) painter.Picture(*sprite, Affine::From(PositionOf(particle) * unit, angle, scale), tint);
  }
}

}  // namespace korva
