/*
 * Describes particle effects as plain settings and hangs each on an object of its own. Callers may
 * still change the settings on the ParticleSystem afterwards, as each call makes a new one. Rays
 * is the exception: an image turned by an animator, with no ParticleSystem.
 */
#include "scenes/kit/effects.h"

#include "game/shell/sound_controller.h"
#include "scenes/kit/animations.h"

namespace korva::kit {
namespace {

Node Effect(Node parent, std::string name, ParticleSettings settings) {
  const Node node = parent.Group(std::move(name));
  node.Add<ParticleSystem>()->settings = std::move(settings);
  return node;
}

std::vector<SpriteRef> Stars() { return {Assets::Sprite("ui/fx_sparkle"), Assets::Sprite("ui/fx_star")}; }

}  // namespace

Node SparkleBurst(Node parent, std::string name, float reach) {
  // Under drag a star gets about speed / drag far before it stops, so the speeds are the reach
  // times the drag. For a reach of 260 they run from 585 to 1287, which carries the stars some 130
  // to 286 pixels.
  constexpr float kDrag = 4.5f;
  return Effect(parent, std::move(name),
                {.sprites = Stars(),
                 .colors = {kWhite, style::kYellow, style::kYellow, style::kPink},
                 .burst = 16,
                 .lifetime = {0.5f, 0.9f},
                 .speed = {reach * kDrag * 0.5f, reach * kDrag * 1.1f},
                 .drag = kDrag,
                 .angle = {0, 360},
                 .spin = {-200, 200},
                 .size = {0.5f, 1.1f},
                 .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0.3f}}});
}

// The size begins and ends at 0, so the stars grow and shrink instead of popping in and out.
Node Twinkles(Node parent, std::string name, Vec2 area) {
  return Effect(parent, std::move(name),
                {.sprites = {Assets::Sprite("ui/fx_sparkle")},
                 .colors = {kWhite, style::kYellow},
                 .rate = 7,
                 .loop = true,
                 .lifetime = {0.7f, 1.2f},
                 .speed = {0, 25},
                 .area = area,
                 .spin = {-40, 40},
                 .size = {0.5f, 1.1f},
                 .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

Node Confetti(Node parent, std::string name) {
  // Listed twice among the four sprites below, so that plain paper is more common than ribbons and
  // stars. A burst of 40 and then 50 a second for 1.2 seconds make about 100 pieces, which start
  // 60 above the top edge, out of sight.
  const SpriteRef paper = Assets::Sprite("ui/fx_confetti");
  return Effect(parent, std::move(name),
                {.sprites = {paper, paper, Assets::Sprite("ui/fx_ribbon"), Assets::Sprite("ui/fx_star")},
                 .colors = {style::kPink, style::kYellow, style::kGreen, style::kBlue, style::kPurple, style::kSalmon},
                 .burst = 40,
                 .rate = 50,
                 .duration = 1.2f,
                 .lifetime = {2, 3},
                 .speed = {300, 1500},
                 .direction = -90,
                 .spread = 70,
                 .area = {1300, 40},
                 .gravity = 900,
                 .drag = 1.7f,
                 .angle = {0, 360},
                 .spin = {-220, 220},
                 .flutter = 30,
                 .size = {0.6f, 1.1f}})
      .Pin(Align::kTop, 0, 60);
}

Node Rays(Node parent, std::string name, float size, Color color) {
  return parent.Image(std::move(name), "ui/fx_aura").Size(size, size).Tint(color).Plays(Turning());
}

Node Sounding(Node effect, std::string_view clip) {
  // The object must carry a ParticleSystem, so this can't be used on Rays.
  const auto particles = effect.Get<ParticleSystem>();
  // The clip is looked up now and kept, not at each play. Since onPlay is assigned, a second call
  // replaces the first one's sound.
  particles->onPlay = {particles, [sound = Assets::Clip(clip)] { PlaySound(sound); }};
  return effect;
}

}  // namespace korva::kit
