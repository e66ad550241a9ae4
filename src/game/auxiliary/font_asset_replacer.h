// An authoring tool that gives every rich text of the open scene one font. Its switches act as buttons.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text_style.h"

namespace korva {

class Text;

class FontAssetReplacer : public Component {
 public:
  bool refreshTexts = false, replaceFontForTexts = false;
  TextStyle fontAsset;  // Its weight and outline; each text keeps its own size and colour.
  std::vector<Ref<Text>> texts;

  void OnValidate() override;
};

}  // namespace korva
