// SushiRollGame: each cut copies the log into a slice, which goes to the plate, and shortens the log.
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/cooking/cut_point.h"
#include "game/cooking/rolled_sushi.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/core/data_controller.h"
#include "game/core/stage_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

constexpr float kTilt = 5, kSqueeze = 0.8f, kSqueezeTime = 0.05f;
constexpr float kPartDistance = 0.5f, kPartTime = 0.2f, kSpringTime = 0.3f;
constexpr float kUpright = 90, kTurnTime = 0.2f, kTravelTime = 0.5f;
constexpr float kSliceDelay = 0.1f, kLogDelay = 0.5f;

float XOf(const ObjectRef& object) { return object->LocalPosition().x; }

Tween TravelTo(const ObjectRef& place, const ObjectRef& slice, float delay) {
  // Reparented first, because the goal is given in the space of the place's parent.
  slice->SetParent(place->parent());
  return Tween::MoveLocal(slice, place->LocalPosition(), kTravelTime).Delay(delay).Eased(Ease::easeOutQuad);
}

}  // namespace

void SushiRollGame::StartCutting() {
  Object& cutter = *cutPoint->object();
  // Must precede the arming, which records the colliders' places from the cutter's position.
  cutter.SetPosition(Vec2(cuttingPoints.at(cutCount)->Position().x, cutter.Position().y));
  cutter.SetActive(true);
  cutPoint->SetActive(true);
  cutPoint->OnCutSuccess = {this, &SushiRollGame::OnCutSuccess};
  if (SavedGame().DayIndex == 0) Invoke(&SushiRollGame::ShowFirstTutCut, 0);
}

void SushiRollGame::ShowFirstTutCut() {
  const std::vector<Vec2> stroke{cutPoint->CutBoxPoints.at(0), cutPoint->CutBoxPoints.at(1)};
  StageController::Instance()->ShowTut(TutorialType::Move, stroke);
}

void SushiRollGame::OnCutSuccess() {
  PlaySound(sfxCut);
  HapticController::TriggerHaptic(HapticType::Light);
  // Disarmed until ServeSlice has raised cutCount, so that one cutting point cannot yield two
  // slices.
  cutPoint->SetActive(false);

  // Copied before the log is shortened, so the slice starts with the log's length and right end
  // and just has its left end drawn in to the cut.
  const auto slice = listSushiSlices.emplace_back(Instantiate(rolledSushi, rolledSushi->object()->parent()));
  slice->SetActive();
  // The marker on the right serves the first slice; afterwards it is the previous cut. With ends
  // at -3 and 3 and cuts at 1 and -1, the first slice gets 3 - 1 = 2 and leaves 4 of the log, the
  // second gets 2 and leaves 2.
  if (cutCount > 0) cuttingPointRightMost = cuttingPoints[cutCount - 1];
  const float cutX = XOf(cuttingPoints[cutCount]);
  // Each slice lies over the earlier ones, and the log over them all.
  slice->Resize(false, XOf(cuttingPointRightMost) - cutX, 2 * cutCount + 2);
  PartFromLog(slice);
  rolledSushi->Resize(true, cutX - XOf(cuttingPointLeftMost), 2 * cutCount + 4);
}

void SushiRollGame::PartFromLog(Ref<RolledSushi> slice) {
  // Read before the squeeze, so that the slice can spring back to its own width.
  const float width = slice->object()->localScale.x;
  Tween::RotateZ(slice, kTilt, kSqueezeTime);
  Tween::ScaleX(slice, kSqueeze * width, kSqueezeTime).OnComplete(this, [this, slice, width] {
    Tween::RotateZ(slice, 0, kPartTime).Eased(Ease::easeOutBack);
    Tween::MoveLocalX(slice, XOf(slice) + kPartDistance, kPartTime).Eased(Ease::easeOutQuart);
    Tween::ScaleX(slice, width, kSpringTime).Eased(Ease::easeOutBack).OnComplete(this, [this, slice] {
      ServeSlice(slice);
    });
  });
}

void SushiRollGame::ServeSlice(Ref<RolledSushi> slice) {
  // Uses cutCount before it is raised: with 3 cutting points the slices take places 0 to 2, and
  // the log takes the last one.
  TravelTo(sushiPlatePosPlaceholders.at(cutCount), slice, kSliceDelay);
  slice->ShowFace(showFaceDuration, ratio);
  Tween::RotateZ(slice->body, kUpright, kTurnTime);
  ++cutCount < std::ssize(cuttingPoints) ? StartCutting() : ServeLog();
}

// What is left of the log is the last slice.
void SushiRollGame::ServeLog() {
  CancelInvoke(&SushiRollGame::ShowFirstTutCut);
  StageController::Instance()->HideTut();
  cutPoint->object()->SetActive(false);

  TravelTo(sushiPlatePosPlaceholders.back(), rolledSushi, kLogDelay).OnComplete(this, &SushiRollGame::FinishStep);
  const auto showFace = [this] { rolledSushi->ShowFace(showFaceDuration, ratio); };
  // ShowFace waits for the turn to begin, since called now it would widen the faces while the log
  // still lies there.
  Tween::RotateZ(rolledSushi->body, kUpright, kTurnTime).Delay(kLogDelay).OnStart({this, showFace});
  listSushiSlices.push_back(rolledSushi);
}

}  // namespace korva
