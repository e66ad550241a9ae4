// A banner or a medium rectangle: it stays loaded, is shown and hidden at will, and shows another campaign each time it
// appears and now and then while it stays. Hidden, it has no objects.
#pragma once

#include "sdk/local/ad_stage.h"

namespace korva {

class InlineAd {
 public:
  InlineAd(Ref<AdStage> stage, AdKind kind) : stage_(stage), kind_(kind) {}
  InlineAd(const InlineAd&) = delete;

  // Where it hangs: this point of it lies `offset` from the same point of the screen.
  Vec2 anchor{0.5f, 0}, offset{0};
  std::optional<float> width;
  Color backgroundColor = kWhite;
  // Each is posted, and may be empty.
  std::function<void()> onAppeared, onImpression, onClicked, onDisappeared;

  void Load(std::function<void(const AdStage::Fill&)> answer);
  // It is seen while it is both wanted and loaded.
  void SetWanted(bool isWanted);

 private:
  void Appear();
  void ShowCampaign();
  void RemoveView();

  Ref<AdStage> stage_;
  AdKind kind_;
  std::optional<int> campaign_;  // The next to be shown.
  bool isWanted_ = false;
  Ref<AdView> view_;
};

}  // namespace korva
