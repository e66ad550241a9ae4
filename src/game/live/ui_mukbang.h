// The screen of the eating show: it lays out the foods, and turns into the completion panel when they are eaten.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/core/food_data.h"
#include "game/core/ranged.h"

namespace korva {

class CanvasGroup;
class FoodItem;
class Image;
class Mukbang;
class RawImage;
class Rewardometer;
class SpineAnimController;
class Text;
class Tween;
class UILiveStream;

// The places of the foods on the serving table: in one row, centred, as far apart as the table lets them, for any
// number of foods.
struct FoodRow {
  float y = 0;
  float reach = 0;  // From the middle to the outermost place.
  float widestSpacing = 0;

  Vec2 At(int index, int count) const;
};

class UIMukbang : public Component {
 public:
  Ref<CanvasGroup> canvas;
  ObjectRef characterPlace;
  Ref<Text> txtLiveLocation;
  Ref<UILiveStream> liveStream;
  Template<FoodItem> foodItemPrefab;
  // The foods go on the plate in a sushi live and otherwise on the serving table, each at its place there.
  Ref<Image> plate;
  ObjectRef servingTable;
  std::vector<Vec2> plateFoods;
  FoodRow foodPlaces;
  ClipRef sfxServe;

  // The completion panel. It shows the photo of the plate, or without one the character.
  Ref<CanvasGroup> canvasComplete;
  Ref<RawImage> completeFood;
  ObjectRef characterField;
  std::vector<Ref<SpineAnimController>> characterAnims;
  Ref<Text> txtLikes, txtComments;
  Ranged::rint likeCountRange{1235, 12350}, commentCountRange{123, 968};
  Ranged::rint interactionIncrementLikes{100, 300}, interactionIncrementComments{10, 30};
  Ranged::rfloat interactionDelay{0.1f, 2};
  Ref<Rewardometer> rewardometer;

  void SetUp(Ref<Mukbang> show, const std::vector<FoodData>& foods, SpriteRef plateSprite, TextureRef presetFoodTex);
  void PopLiveDonationNotice(std::string notice);
  void ShowComplete();

 private:
  Tween Serve(const FoodData& food, int index, int count);
  void PrepareCompletePicture(const TextureRef& photo);
  Routine CoShowComplete();
  void OfferReward();
  void UpdateLikes();
  void UpdateComments();

  Ref<Mukbang> mukbang;
  int numLikes = 0, numComments = 0;
};

}  // namespace korva
