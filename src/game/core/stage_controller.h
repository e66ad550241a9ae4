// The root of the game scene: boots it, moves between Home, the sushi game and the live, counts lives and days, and
// reloads the scene when a live is over.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/tween/ease.h"
#include "game/cooking/tut_step.h"
#include "game/core/food_data.h"
#include "game/core/singleton.h"
#include "game/core/task_data.h"

namespace korva {

class Camera;
class Mukbang;
class SushiRollGame;
class TutHand;
class UIMukbang;
class UISushiRoll;

class StageController : public SelfRegistering<StageController> {
 public:
  // Both templates build their object inactive; it is activated once the cover is in.
  Template<SushiRollGame> sushiGamePrefab;
  Template<Mukbang> mukbangRoomPrefab;
  Ref<UISushiRoll> sushiGameUI;
  Ref<UIMukbang> mukbangUI;
  SpriteRef plateSpriteDefault;
  Ref<TutHand> tutHand;
  std::vector<ClipRef> bgms;
  Curve JumpCurve;

  Ref<SushiRollGame> sushiGame;
  Ref<Mukbang> mukbang;
  bool showingInter = true;  // Whether an interstitial follows this live.
  bool IsOver = false;
  static PerRun<bool> IsStart;

  static constexpr char PlayerEnteredKey[] = "PlayerEntered";
  int CurrentLevel = 0;
  float playTimeInSeconds = 0;
  Ref<Camera> cameraGame;
  bool noHomeScreen = false;

  void Awake() override;
  void Start() override;

  void StartSushiGame();
  void StartLiveMukbang(std::vector<FoodData> foods, TaskType type, TextureRef presetFoodTex);
  void CompleteLive(bool isLiveSushi);
  void NextLevel();

  void ShowTut(TutorialType type, std::vector<Vec2> nodePositions);
  void ShowTut(TutorialType type, std::vector<ObjectRef> nodes);
  void HideTut();

  void ShowEndAds();
  void WatchAdsSkipLevel();
  void SkipLevel();
  void Next(int earning);
  void NextLevelAfterRate() { NextLevel(); }

 private:
  // A frame after the start: opening the music's stream is not to add to the frame that builds the scene.
  Routine CoStartMusic();
  void OpenSushiGame();
};

}  // namespace korva
