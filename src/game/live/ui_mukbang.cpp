/*
 * Runs the eating show's screen from serving to reward. Setup picks plate or table, brings the
 * character in, pops the foods in one after another and starts the chat; when the last food has
 * landed, the picture for the completion panel is prepared in advance. Completion waits a moment,
 * stops the chat, fades the panel in and offers the reward once the picture has popped up. The
 * show given at setup is kept, because its task decides the location label at the start and the
 * reward at the end.
 */
#include "game/live/ui_mukbang.h"

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/core/extensions.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/food_item.h"
#include "game/live/mukbang.h"
#include "game/live/rewardometer.h"
#include "game/live/spine_anim_controller.h"
#include "game/live/ui_live_stream.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

constexpr float kServeDelay = 1, kServeStagger = 0.1f, kServeTime = 0.2f;
constexpr float kPanelDelay = 1.5f, kPanelFadeTime = 0.2f, kPicturePopTime = 0.3f;

// A food pops in a moment after the show opens, and changes as she eats it: its pictures are asked for while the
// cover is still down, so that none of them loads in the middle of the show.
void PrefetchPictures(const FoodData& food) {
  std::vector<SpriteRef> pictures = food.EatingStateSprites;
  pictures.insert(pictures.end(), food.CutleryStates.begin(), food.CutleryStates.end());
  pictures.insert(pictures.end(), {food.Avatar, food.InteractionAvatar});
  for (const SpriteRef& picture : pictures) {
    if (picture) Assets::Prefetch(*picture);
  }
}

}  // namespace

Vec2 FoodRow::At(int index, int count) const {
  // The row spans at most twice the reach. With reach 300 and widest spacing 200, five foods get
  // min(200, 600 / 4) = 150 and stand at -300, -150, 0, 150 and 300, while two foods get 200 and
  // stand at -100 and 100. The lower bound of 1 avoids a division by zero for a single food, which
  // lands at 0.
  const float spacing = std::min(widestSpacing, 2 * reach / std::max(count - 1, 1));
  return {(index - (count - 1) / 2.f) * spacing, y};
}

void UIMukbang::SetUp(Ref<Mukbang> show, const std::vector<FoodData>& foods, SpriteRef plateSprite,
                      TextureRef presetFoodTex) {
  mukbang = show;
  plate->sprite = plateSprite;
  // This must come before the foods are served, since each one looks at whether the plate is
  // active to choose its parent and its place.
  plate->object()->SetActive(plateSprite != nullptr);
  servingTable->SetActive(!plateSprite);
  CanvasGate::Set(canvas, true);
  Hub().SetTopCanvasActive(true, false);
  liveStream->SetPlayerChatFieldActive(true);

  Character().object()->SetParent(characterPlace, false);
  Character().object()->SetLocalPosition(Vec3(0));
  Character().SetActive(true);

  Tween popIn;
  for (int i = 0; i < std::ssize(foods); ++i) popIn = Serve(foods[i], i, static_cast<int>(foods.size()));
  // Only the last food's tween is left in the variable. It has the longest delay, so its end means
  // that all the foods are in place.
  popIn.OnComplete(this, [this, presetFoodTex] { PrepareCompletePicture(presetFoodTex); });

  // Other task types leave the label as it is.
  if (mukbang->Task.Type == TaskType::MinimartShopping) txtLiveLocation->SetText("Live at Food Mart");
  if (mukbang->Task.Type == TaskType::LiveSushiMaking) txtLiveLocation->SetText("Live at Korva Nest");
  liveStream->ShowChats(true);
}

Tween UIMukbang::Serve(const FoodData& food, int index, int count) {
  const bool isOnPlate = plate->object()->IsActiveSelf();
  PrefetchPictures(food);
  const Ref<FoodItem> item = Instantiate(foodItemPrefab, isOnPlate ? ObjectRef(plate) : servingTable);
  // Plate places are listed by hand, so a sushi show needs at least as many of them as foods; the
  // table works its places out from the count.
  item->object()->SetLocalPosition(isOnPlate ? plateFoods.at(index) : foodPlaces.At(index, count));
  item->SetUp(food, Vec2(0), index + 1 == count);
  // Starts are staggered: the first food comes after 1 s and the fourth after 1 + 0.1 * 3 = 1.3 s.
  // The sound hangs on the start of the tween, so it keeps to the same stagger.
  return GrowFrom(item, 0, kServeTime, Ease::easeOutBack)
      .Delay(kServeDelay + kServeStagger * index)
      .OnStart({this, [this] { PlaySound(sfxServe); }});
}

void UIMukbang::PrepareCompletePicture(const TextureRef& photo) {
  // The field is switched on before its animations are told to play, and stays off when a photo
  // takes its place.
  characterField->SetActive(!photo);
  if (photo) {
    completeFood->texture = photo;
    completeFood->SetNativeSize();
  } else {
    for (const auto& anim : characterAnims) anim->PlayAnim("Idle", true);
  }
}

void UIMukbang::PopLiveDonationNotice(std::string notice) {
  // Like the player's message, this is a single slot: a notice that has not been shown yet is
  // overwritten by the next.
  liveStream->IsFanDonationNotice = true;
  liveStream->FanDonationContent = std::move(notice);
}

void UIMukbang::ShowComplete() {
  // The panel comes only after the pause inside the coroutine, whereas the reward message is told
  // to hide right away.
  StartCoroutine(CoShowComplete());
  Hub().HideRewardMessage();
}

Routine UIMukbang::CoShowComplete() {
  co_await WaitSeconds{kPanelDelay};
  numLikes = likeCountRange.RandomValue();
  numComments = commentCountRange.RandomValue();
  // The starting numbers must be drawn first, because these calls add to them at once and then
  // keep themselves going.
  UpdateLikes();
  UpdateComments();
  liveStream->StopAndHideChats();
  Hub().SetTopCanvasActive(true, false);
  CanvasGate::FadeInThenWait(canvasComplete, kPanelFadeTime, kPicturePopTime);
  // The reward waits for the end of this pop, so the confetti and the haptic come with the
  // finished picture.
  Tween::Scale(completeFood, 1, kPicturePopTime).Eased(Ease::easeOutBack).OnComplete(this, &UIMukbang::OfferReward);
}

void UIMukbang::OfferReward() {
  const TaskType kind = mukbang->Task.Type;
  rewardometer->ShowUp(TaskController::Instance()->LiveReward(kind), std::string(EnumName(kind)));
  Hub().ShowConfetti();
  HapticController::TriggerHaptic(HapticType::Success);
}

void UIMukbang::UpdateLikes() {
  numLikes += interactionIncrementLikes.RandomValue();
  txtLikes->SetText(Extensions::ToString(numLikes));
  // Books its own next run with a fresh random delay, so likes and comments climb unevenly and
  // independently of each other.
  Invoke(&UIMukbang::UpdateLikes, interactionDelay.RandomValue());
}

void UIMukbang::UpdateComments() {
  numComments += interactionIncrementComments.RandomValue();
  txtComments->SetText(Extensions::ToString(numComments));
  Invoke(&UIMukbang::UpdateComments, interactionDelay.RandomValue());
}

}  // namespace korva
