// A fill bar, with an optional percent text and a row of stars.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Image;
class Text;

class UIProgress : public Component {
 public:
  Ref<Image> fill;
  Ref<Text> txtPercent;
  std::vector<ObjectRef> starsPass;

  // Shows the first `starPass` stars. Without a duration the fill jumps, and the percent text stays as it is.
  void SetProgress(float amount, int starPass, float duration, Action callback = {});
  float GetCurrentProgress() const;

 private:
  void ShowValue(float value);
};

}  // namespace korva
