/*
 * Drives one grid item through preview, claim and use. Its buttons and marks are worked out afresh
 * from the save, the owned items and what the room shows, so a refresh is needed after any of
 * these change. Selecting an owned item puts it into use and saves, while selecting another only
 * changes the room picture. Buying and watching a video meet in one claim, which ends by selecting
 * the new item.
 */
#include "game/rewards/collection_deco_item.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/rewards/collection_room.h"
#include "game/services/analytics_controller.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr float kOutfitPreviewScale = 0.3f, kPetPreviewScale = 0.7f;
constexpr int kChange = 0, kNewItem = 1, kNoLayer = -1;  // As the missions take them.

bool IsAnimated(ItemType type) { return type == ItemType::Skin || type == ItemType::Pet; }

// Only outfits and pets count for missions; other types pass through without effect.
void ReportMission(ItemType type, int what) {
  if (type == ItemType::Skin) TaskController::Instance()->CheckTaskCompletion(TaskType::DecorSkin, what, kNoLayer);
  if (type == ItemType::Pet) TaskController::Instance()->CheckTaskCompletion(TaskType::DecorPet, what, kNoLayer);
}

}  // namespace

void CollectionDecoItem::SetUp(std::shared_ptr<const ShopItemData> data, Ref<CollectionRoom> room) {
  Data = std::move(data);
  collectionRoom = room;
  avatar->sprite = Data->Thumbnail;
  avatar->object()->SetActive(!IsAnimated(Data->Type));
  avatarAnim->object()->SetActive(IsAnimated(Data->Type));
  if (IsAnimated(Data->Type)) ShowPreview();
  Refresh();
}

void CollectionDecoItem::ShowPreview() {
  // An outfit preview borrows the character's own skeleton and differs only in its skin. Each pet
  // is looked up by its id and brings a skeleton of its own.
  if (Data->Type == ItemType::Skin) {
    const std::string& skin = Character().GetSkinByID(Data->ID);
    avatarAnim->SetSkeletonDataAsset(Character().AnimController()->SkeletonDataAsset(), skin);
    avatarAnim->SetSkin(skin);
    avatarAnim->object()->SetScale(kOutfitPreviewScale);
  } else {
    avatarAnim->SetSkeletonDataAsset(PetController::Instance()->GetDataAsset(Data->ID), "default");
    avatarAnim->object()->SetScale(kPetPreviewScale);
  }
  if (avatarAnim->object()->IsActiveInHierarchy()) avatarAnim->PlayAnim("Idle", true);
}

void CollectionDecoItem::Refresh() {
  using enum UnlockConditions;
  // Days count from 0 in the save: a limit of 2 is reached at day index 2, which the label below
  // shows as Day 3.
  const bool isOwned = IsUnlocked(), isReachable = SavedGame().DayIndex >= Data->LevelLimit;
  // Items from the daily login are never offered here; until owned they carry only the login mark.
  const bool isOnOffer = !isOwned && Data->UnlockBy != DailyLogin;
  // An item unlocked by video can also be bought when it has a coin value, and then both buttons
  // show.
  const bool hasPrice = Data->UnlockBy == Coin || (Data->UnlockBy == VideoReward && Data->ValueInCoin > 0);
  btnPurchase->SetActive(isOnOffer && isReachable && hasPrice);
  btnWatchAds->SetActive(isOnOffer && isReachable);
  dayLock->SetActive(isOnOffer && !isReachable);
  loginRewardMark->SetActive(!isOwned && Data->UnlockBy == DailyLogin);
  btnUse->SetActive(isOwned && !IsInUse());
  select->SetActive(IsInUse());
  highlight->SetActive(collectionRoom->IsOnShow(DecoID, Data->ID));
  txtCost->SetText(std::to_string(Data->ValueInCoin > 0 ? Data->ValueInCoin : Data->UCTotal));
  txtUnlockDay->SetText(fmt::format("Day {}", Data->LevelLimit + 1));
}

bool CollectionDecoItem::IsUnlocked() const { return AssetController::Instance()->Owns(DecoID, Data->ID); }

bool CollectionDecoItem::IsInUse() const { return SavedGame().DecorItemInUseIDs.at(DecoID) == Data->ID; }

void CollectionDecoItem::OnSelect() {
  // The picture changes, and an owned item is saved as in use, before the room is told of the
  // selection, since that refreshes the whole grid from this state.
  IsUnlocked() ? TakeIntoUse() : collectionRoom->ChangeAsset(DecoID, Data->ID);
  collectionRoom->SetCurrent(this);
}

void CollectionDecoItem::TakeIntoUse() {
  // The flag is used up here, so the new item's effect and its mission report come once, on the
  // selection that follows the claim.
  if (std::exchange(isNewItem, false)) {
    collectionRoom->OnNewAsset(DecoID, Data->ID);
    ReportMission(Data->Type, kNewItem);
  } else {
    // This has to be asked before the save is overwritten below, or each use would look like no
    // change. Choosing the item already in use reports nothing.
    if (!IsInUse()) ReportMission(Data->Type, kChange);
    collectionRoom->ChangeAsset(DecoID, Data->ID);
  }
  SavedGame().DecorItemInUseIDs.at(DecoID) = Data->ID;
  SaveGame();
}

void CollectionDecoItem::OnDeselect() {
  select->SetActive(false);
  Refresh();
}

void CollectionDecoItem::OnPurchase() {
  // With a coin value, the price covers the unlock steps still open: value 100, total 3 and
  // current 1 give (3 - 1) * 100 = 200. Without one, the total is itself the price.
  const int cost = Data->ValueInCoin > 0 ? (Data->UCTotal - Data->UCCurrent()) * Data->ValueInCoin : Data->UCTotal;
  // Too few coins end the purchase before anything is taken. The popup receives this same method,
  // which works out the price and checks the balance anew whenever it runs.
  if (SavedGame().Coin < cost) return Hub().ShowCoinNoticePopup({this, &CollectionDecoItem::OnPurchase});
  SavedGame().AddCoin(-cost);
  Hub().UpdateCoin({}, -cost);
  Claim("coin_decor_");
}

void CollectionDecoItem::WatchAds() {
  Ads().ShowRewardedVideo({this, &CollectionDecoItem::OnWatchAds}, "Claim Decor Item");
}

void CollectionDecoItem::OnWatchAds() { Claim("ads_decor_"); }

// The item must be owned and flagged as new before it is selected: ownership decides between use
// and preview, and the flag decides between a first use and a plain change.
void CollectionDecoItem::Claim(std::string_view eventPrefix) {
  AssetController::Instance()->ClaimDecorItemID(DecoID, Data->ID);
  SaveGame();
  LogEvent(fmt::format("{}{}_item_{}", eventPrefix, DecoID, Data->ID));
  isNewItem = true;
  OnSelect();
}

}  // namespace korva
