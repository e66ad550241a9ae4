// Says on every screen that progress is not being saved, for as long as that lasts, and why.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Text;

class SaveNotice : public Component {
 public:
  ObjectRef banner;  // Shown only while saving fails.
  Ref<Text> txtNotice;

  void Update() override;
};

}  // namespace korva
