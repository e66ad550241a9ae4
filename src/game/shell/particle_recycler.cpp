/*
 * Reads the effect's length when the duration is 0, then schedules the destruction once, counted
 * from Start and not from Play.
 */
#include "game/shell/particle_recycler.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/world.h"

namespace korva {

void ParticleRecycler::Start() {
  if (duration == 0 && e) duration = e->settings.duration;
  Invoke(&ParticleRecycler::SelfRecycle, duration);
}

void ParticleRecycler::Play() {
  if (e) e->Play();
}

void ParticleRecycler::SelfRecycle() { Destroy(object()); }

}  // namespace korva
