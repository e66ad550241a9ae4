// The star-rating dialog. A high rating goes on to the store's review; a low one gets a thank-you.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class CanvasGroup;
class Text;

class UIRateUs : public Component {
 public:
  Ref<CanvasGroup> canvas;
  ObjectRef content;
  Ref<Text> txtSay;
  std::vector<ObjectRef> stars;
  Action OnClose, OnRatePositive;

  // Does nothing once the player has rated.
  void Show();
  void OnStarChosen(int rate);
  void Close(bool positive);
};

}  // namespace korva
