/*
 * Plays particle systems over simulated time and checks how many particles are out, when playing
 * ends and how far a stop reaches.
 */
#include "engine/graphics/particle_system.h"

#include "support/app_test.h"

namespace korva {
namespace {

using Particles = AppTest;

TEST_F(Particles, ARoundEmitsItsBurstAndRateWithoutTouchingTheGamesRandomNumbers) {
  Random::Seed(7);
  const auto system = Make<ParticleSystem>();
  system->settings = {.burst = 5, .rate = 10.5f, .duration = 1, .lifetime = 2};
  Wait(1);
  EXPECT_FALSE(system->IsPlaying());
  system->Play();
  Wait(1.5f);
  // The burst of 5 plus 10.5 a second for one second, rounded down to 10. The first ones live
  // until 2, so none is gone at 1.5.
  EXPECT_EQ(system->ParticleCount(), 15);
  Wait(1.6f);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream(7).Range(0, 1 << 30));
}

TEST_F(Particles, StoppingReachesChildrenAndOnlyClearingRemovesWhatIsOut) {
  const auto parent = Make<ParticleSystem>(), child = Make<ParticleSystem>("Child", parent);
  child->settings = {.burst = 1, .duration = 1, .loop = true, .lifetime = 9};
  parent->Play();
  Wait(2.5f);
  parent->Stop();
  Wait(2);
  // Bursts at 0, 1 and 2 seconds, and none after the stop.
  EXPECT_EQ(child->ParticleCount(), 3);
  parent->StopAndClear();
  EXPECT_FALSE(child->IsPlaying());
}

}  // namespace
}  // namespace korva
