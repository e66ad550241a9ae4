// The game that opens every sushi live: lay nori, rice and fillings, roll, cut, top, and photograph the plate.
// Its steps are in sushi_roll_game.cpp, the laying in sushi_roll_laying.cpp and the cuts in sushi_roll_cutting.cpp.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "game/core/food_data.h"

namespace korva {

class Canvas;
class CanvasScaler;
class CutPoint;
class RolledSushi;
class SpineAnimController;
class SpriteRenderer;
class UISushiRoll;

class SushiRollGame : public Component {
 public:
  enum Step { kNori, kRice, kFillings, kRoll, kCut, kToppings, kFinish, kStepCount };

  // The layers, by SushiLayer. There are as many toppings as slices.
  std::array<int, 4> maxIngredientsForLayer{};
  std::array<ObjectRef, 4> ingredientFields;
  std::array<bool, kStepCount> isLayeringStep{true, true, true, false, false, true, false};
  Ref<SpriteRenderer> ingredientAvatar;  // This and the bowl are hidden, and copied for each slot.
  Ref<SpineAnimController> fillingBowlPrefab;
  float fillingSpacing = 0;        // From one filling down to the next.
  float noriLayerHeight = 4.95f;   // Of a sheet that is laid in pieces.
  std::string noriIngredientName;  // Left out of the rice list.
  // What the later steps show: asked for as the game opens under the cover, which waits for them.
  std::vector<std::string> atlasesAhead;
  // What the finished plate shows: asked for as the toppings begin, so that they come while they are laid.
  std::vector<std::string> atlasesForFinish;

  // The roll.
  Ref<SpineAnimController> bambooSushiMat, bambooSushiRollPart;
  ObjectRef bambooSushiRollMatMask;
  Ref<RolledSushi> rolledSushi;
  float rollOpenDelay = 1;

  // The cuts, from right to left. The points, both ends and the log share one parent.
  ObjectRef cuttingBoard;
  Ref<CutPoint> cutPoint;
  std::vector<ObjectRef> cuttingPoints;
  ObjectRef cuttingPointRightMost, cuttingPointLeftMost;
  float ratio = 1.1f, showFaceDuration = 0.5f;  // How much, and how fast, a slice's faces widen.

  // The plate.
  Ref<SpriteRenderer> sushiPlate;
  std::vector<ObjectRef> sushiPlatePosPlaceholders;
  float sushiPlatePlacePoint = 3.75f;  // Its height during the cuts.
  Ref<SpineAnimController> toppingHolder;
  Vec2i captureSizeSushiPlate{0}, captureSizeSushiSlice{0};

  Ref<Canvas> canvasBackground;
  Ref<CanvasScaler> canvasBackgroundScaler;
  ClipRef sfxSheet, sfxFilling, sfxTopping, sfxRoll, sfxCut, sfxFinish;

  void SetUp(Ref<UISushiRoll> screen);
  // Ignored outside a layering step, and for an ingredient of another layer.
  void UseIngredient(const IngredientData& ingredient);
  void FinishStep();
  void Proceed();
  void NextStep() { Proceed(); }
  void StartLiveMukbang();

  Step CurrentStep() const { return static_cast<Step>(stepIndex); }
  // One food for each slice, once the photos are taken.
  const std::vector<FoodData>& Result() const { return sushiRolls; }

 private:
  void OnSushiMatOpen() { Proceed(); }
  void ReportLayer();
  void Roll();
  void ToggleBambooSushiMatMask();
  void OnAnimRollUpFinish();
  void OnAnimRollOpenFinish();
  void OnRollFinish();
  void BringPlateAndBoard();
  void ClearForToppings();
  void Finish();
  Routine CoCompleteSushiPlate();

  const IngredientData& TableEntry(int index) const;
  int SlotCount() const { return maxIngredientsForLayer[layerIndex]; }
  void MakeSlots();
  void RaiseSpriteSlot();
  void LaySheet(const IngredientData& sheet);
  void LayInPieces(int count, std::vector<Ref<SpriteRenderer>>& listAdditionalIngs);
  void PourFilling(const IngredientData& filling);
  void PutTopping(SpriteRef topping);
  void OnFillingAnimEnd() { OnIngredientAdded(kFillings); }
  // Shows Done if every slot is filled, unless the game has moved past that step.
  void OnIngredientAdded(int addedStepIndex);

  void StartCutting();
  void ShowFirstTutCut();
  void OnCutSuccess();
  void PartFromLog(Ref<RolledSushi> slice);
  void ServeSlice(Ref<RolledSushi> slice);
  void ServeLog();

  Ref<UISushiRoll> ui;
  int stepIndex = 0, layerIndex = 0;
  int ingIndex = 0;  // The slot that the next ingredient fills.
  int n = 0;         // Slots of this layer that are filled.
  int cutCount = 0;
  std::vector<Ref<SpriteRenderer>> layerIngredients, listAdditionalNoris, listAdditionalSushirices;
  std::vector<Ref<SpineAnimController>> fillingIngredients;
  Ref<SpriteRenderer> lastIngredient;
  std::vector<int> listIngredientIndexes;  // What lies in each slot of this layer.
  std::vector<Taste> listFoodTastes;
  std::vector<Ref<RolledSushi>> listSushiSlices;  // In cut order; the log itself is the last.
  std::vector<FoodData> sushiRolls;
  TextureRef captureDish;
};

}  // namespace korva
