/*
 * Parse picks one of the ad's pictures at random, ShowPicture sizes the view and background around
 * it, and the views are then registered with the ad network. Sizes come from the background as it
 * stands at that moment, so it must be set wherever a picture is to be shown.
 */
#include "game/services/native_ads_object.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/shell/camera_controller.h"

namespace korva {
namespace {

constexpr float kFrameAllowance = 20;  // How much smaller than the background the picture is.

// A missing texture counts as 0 by 0, which Parse then rejects.
Vec2i SizeOf(const TextureRef& texture) { return texture ? texture->size() : Vec2i(0); }

}  // namespace

void NativeAdsObject::OnValidate() {
  if (!autoUseBgSize || !bg) return;
  // Switched off after one copy, so that later edits to the limit are not overwritten.
  autoUseBgSize = false;
  limitFitSize = bg->object()->Size();
}

void NativeAdsObject::Start() {
  if (canvas) canvas->camera = CameraController::Instance()->GameCamera;
}

void NativeAdsObject::Parse(const NativeAdRef& nativeAd) {
  if (noAdCover) noAdCover->SetActive(!nativeAd);
  if (!nativeAd) {
    if (!noAdCover) Hide();
    return;
  }

  const std::vector<TextureRef> textures = nativeAd->ImageTextures();
  for (std::size_t i = 0; i < textures.size(); ++i) {
    Log::Info("Image {}: {} : {}", i, SizeOf(textures[i]).x, SizeOf(textures[i]).y);
  }
  if (textures.empty() || !image) return Hide();
  const TextureRef& picture = Random::Pick(textures);
  // Also keeps the ratio in FittedSize from dividing by zero.
  if (SizeOf(picture).x <= 0 || SizeOf(picture).y <= 0) return Hide();

  if (canvas) canvas->object()->SetActive(true);
  ShowPicture(picture);
  // Comes after ShowPicture, which gives the view its size and collider.
  if (!nativeAd->RegisterImageViews({image})) Log::Info("The ad network refused the native ad's image.");
  if (!nativeAd->RegisterAdChoicesLogo(adchoice)) Log::Info("The ad network refused the native ad's ad-choices logo.");
}

void NativeAdsObject::ShowPicture(const TextureRef& picture) {
  const Vec2 pictureSize = picture->size(), size = FittedSize(pictureSize);
  Log::Info("ratio: {}", pictureSize.x / pictureSize.y);
  Log::Info("in-game image size: ({:.2f}, {:.2f})", size.x, size.y);

  Object& view = *image->object();
  image->texture = picture;
  view.SetSize(size - kFrameAllowance);
  if (!view.Find<BoxCollider2D>()) view.Add<BoxCollider2D>();
  view.Find<BoxCollider2D>()->size = view.Size();
  if (!keepBgSize) bg->object()->SetSize(size);
}

// Keeps the picture's ratio. A 1200 by 600 picture on a 400 by 300 background, fitted by width,
// becomes 400 by 200; with a height limit of 150 it becomes 300 by 150. Both compares ratios, here
// 2 against 1.33, and takes the side that runs out first.
Vec2 NativeAdsObject::FittedSize(Vec2 pictureSize) const {
  const float ratio = pictureSize.x / pictureSize.y;
  const auto ofWidth = [ratio](float width) { return Vec2(width, width / ratio); };
  const auto ofHeight = [ratio](float height) { return Vec2(height * ratio, height); };
  const Vec2 room = bg->object()->Size(), limit = limitFitSize;
  switch (fitBg) {
    case Dimension::Width: return limit.y > 0 && ofWidth(room.x).y > limit.y ? ofHeight(limit.y) : ofWidth(room.x);
    case Dimension::Height: return limit.x > 0 && ofHeight(room.y).x > limit.x ? ofWidth(limit.x) : ofHeight(room.y);
    case Dimension::Both: return ratio > room.x / room.y ? ofWidth(room.x) : ofHeight(room.y);
  }
  return pictureSize;
}

void NativeAdsObject::Hide() { (canvas ? canvas->object() : object())->SetActive(false); }

}  // namespace korva
