// The screen between two days: the day bar fills, the number turns, and the day's new ingredients are shown.
#pragma once

#include "engine/scene/world.h"

namespace korva {

class CanvasGroup;
class ParticleSystem;
class ScrollView;
class Text;
class UIIngredientItem;
class UIProgress;

class DayUpUI : public Component {
 public:
  Ref<CanvasGroup> canvas;
  Ref<UIProgress> progress;
  Ref<Text> txtDay;
  ObjectRef btnDone, aura, newDay;
  Ref<ParticleSystem> eConfetti;
  Template<UIIngredientItem> ingredientItemPrefab;
  ObjectRef ingredientGrid;
  Ref<ScrollView> scrollRect;
  Ref<CanvasGroup> canvasUnlockedList;
  float listHeight = 600;  // Of the scroll view, when it has rows.
  float currentProgress = 0;

  // Has the pictures of the screen loaded in the background, before a new scene opens on it.
  void LoadAhead();
  void ShowUp();
  void OnDayUp();
  void ShowUnlockedIngredients();
  void ShowButtonDone();
  void Hide();

 private:
  void ListNewIngredients();

  std::vector<Ref<UIIngredientItem>> ingredients;
};

}  // namespace korva
