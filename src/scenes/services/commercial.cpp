/*
 * Turns a video's progress into a pose: which picture of the dish to show, where it is on its way
 * to the mouth, and which animation the streamer plays. Seek works all of this out from the given
 * moment alone, so calls may skip ahead or repeat.
 */
#include "scenes/services/commercial.h"

#include "engine/scene/object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace korva {
namespace {

// Parts of one bite's time: the dish waits, rises to the mouth, and sinks again while she chews.
constexpr float kLiftStart = 0.2f, kBiteMoment = 0.48f, kLiftEnd = 0.76f;

}  // namespace

// Needs at least one dish step. With four steps there are three bites: at 0.5, bites is 1.5 and
// phase 0.5, which is past the bite's moment, so two bites are taken and step 2 shows. At 1 the
// phase is 0 and the last step shows.
void Commercial::Seek(float played) {
  const float bites = played * (dishSteps.size() - 1), phase = bites - std::floor(bites);
  const int bitesTaken = static_cast<int>(bites) + (phase >= kBiteMoment);
  // Climbs from 0 to 1 up to the bite and falls back after it; at phase 0.34 it is 0.5. Outside
  // the lift it goes below 0, and the clamp keeps the dish on the table.
  const float lift = phase < kBiteMoment ? (phase - kLiftStart) / (kBiteMoment - kLiftStart)
                                         : (kLiftEnd - phase) / (kLiftEnd - kBiteMoment);
  dish->sprite = dishSteps.at(bitesTaken);
  dish->object()->SetLocalPosition(Lerp(onTable, atMouth, Evaluate(Ease::easeInOutSine, Clamp01(lift))));

  const bool isRising = phase >= kLiftStart && phase < kBiteMoment;
  Act(played == 1 ? "Happy" : isRising ? "Mouth_Open" : bitesTaken == 0 ? "Cute" : "Mouth_Eat");
}

void Commercial::Act(std::string_view animation) {
  // Seek asks for an animation on each call, and setting the same one again would keep starting it
  // over.
  if (streamer->AnimationName() != animation) streamer->SetAnimation(animation, animation != "Mouth_Open");
}

}  // namespace korva
