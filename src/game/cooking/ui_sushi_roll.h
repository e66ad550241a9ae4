// The screen of the sushi game: the layer's progress, Done, the list of ingredients, and the finished plate.
// It serves one game, since the scene is reloaded after every live. The list is in ui_sushi_roll_list.cpp.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "game/core/food_data.h"
#include "game/core/task_data.h"

namespace korva {

class Image;
class ParticleSystem;
class RawImage;
class ScrollView;
class SushiRollGame;
class Text;
class UIIngredientItem;
class UIProgress;
class UIRequestDialog;

class UISushiRoll : public Component {
 public:
  Ref<UIRequestDialog> requestDialog;
  Ref<UIProgress> progressFillBar;
  std::vector<ObjectRef> progressDoneIcons;
  Ref<Image> btnDone;  // It is enabled while it is a raycast target.

  Template<UIIngredientItem> ingredientItemPrefab;
  ObjectRef ingredientGrid;
  Ref<CanvasGroup> foodGridCanvas;
  Ref<ScrollView> scrollRect;
  Ref<Text> txtLayer;
  std::array<std::string, 4> layerTitles;
  int tutDayIndex = 2;  // Ingredient hints are given before this day.

  Ref<CanvasGroup> canvasSushiComplete;
  Ref<Image> aura;
  Ref<RawImage> snapshot;
  Ref<ParticleSystem> eComplete;

  // The list's resting height is local, and so moves with its anchors.
  void OnScreenResize() override;

  // For the game.
  void SetUp(Ref<SushiRollGame> newGame);
  void SetUpIngredientList(int layer, const std::string& exceptIngredientName);
  void HideIngredientList(Action callback);
  void UpdateProgress(int progressIndex, int stepProgressCount, bool isNewStep);
  void SetButtonDoneActive(bool isActive);
  void ShowSushiPlate(TextureRef snapshotTex);
  void SetRequestDialogActive(bool isActive);

  // For the controls.
  void OnButtonDone();
  void StartLiveMukbang();
  void OnListItemDrag();

  // For the rows.
  bool IsAskedFor(const IngredientData& ingredient) const;
  void OnItemUsed(Ref<UIIngredientItem> uiFoodItem);
  void OnItemChosen(Ref<UIIngredientItem> uiFoodItem);

 private:
  using Hint = void (UISushiRoll::*)();

  // Whether x comes before y: what is owned by ID, then the rest by day and price.
  static bool IngredientComparer(const IngredientData& x, const IngredientData& y);
  void PutNewIngredients(int layer, const std::string& exceptIngredientName);
  Routine CoReposition();
  // The row may be gone by the time a video or a purchase ends.
  void OnItemAdded(const IngredientData& ingredient, Ref<UIIngredientItem> item);

  Hint HintOfLayer() const;
  void CancelEarlyHints();
  void PointAtRow(int index);
  void ShowFirstTutIngredient() { PointAtRow(0); }
  void ShowSecondTutIngredient() { PointAtRow(2); }
  void ShowLastTutIngredient() { PointAtRow(0); }
  void ShowFirstTutDone();

  Ref<SushiRollGame> game;
  float scrollStartY = 0;
  float scrollStartAnchoredY = 0;  // The same height, from the anchors.
  int currentLayer = 0;
  TaskData sushiTask;
};

}  // namespace korva
