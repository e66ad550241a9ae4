// Lays out a native ad: fits one of its pictures into a background.
#pragma once

#include "engine/scene/component.h"
#include "sdk/ad_network_sdk.h"

namespace korva {

class Image;
class RawImage;
class Text;

enum class Dimension { Width, Height, Both };

class NativeAdsObject : public Component {
 public:
  Dimension fitBg = Dimension::Width;  // What the picture takes from the background.
  Vec2 limitFitSize{0};                // Limits the other side. 0 or less is no limit.
  bool keepBgSize = false;
  bool autoUseBgSize = false;  // While editing: copies the background's size into the limit, once.

  Ref<Image> bg, adchoice;
  Ref<RawImage> image;
  ObjectRef noAdCover;
  Ref<Text> txtHeadline;
  Ref<Canvas> canvas;

  void OnValidate() override;
  void Start() override;

  // Without an ad the cover shows. Where there is none, or the ad has no picture to show, the layout hides.
  void Parse(const NativeAdRef& nativeAd);

 private:
  Vec2 FittedSize(Vec2 pictureSize) const;
  void ShowPicture(const TextureRef& picture);
  void Hide();
};

}  // namespace korva
