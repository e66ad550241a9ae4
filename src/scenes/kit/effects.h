// The kit's particle effects and glows. Each particle effect is an object with a ParticleSystem, waiting for Play.
#pragma once

#include "engine/graphics/particle_system.h"
#include "scenes/kit/node.h"

namespace korva::kit {

// One burst of stars that fly out about `reach` pixels.
Node SparkleBurst(Node parent, std::string name, float reach = 260);
// Stars that come and go within an area, until stopped.
Node Twinkles(Node parent, std::string name, Vec2 area);
// A shower from the top edge of the parent, which should be a whole screen.
Node Confetti(Node parent, std::string name);
// Slowly turning rays: an image.
Node Rays(Node parent, std::string name, float size, Color color = Color::Hex(0xFFE9A8));

// Has the effect on this object play a clip whenever it is played.
Node Sounding(Node effect, std::string_view clip);

}  // namespace korva::kit
