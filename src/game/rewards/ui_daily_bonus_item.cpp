#include "game/rewards/ui_daily_bonus_item.h"

#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/motion.h"

namespace korva {

void UIDailyBonusItem::SetUp(int day, int currentDay, const DailyBonusItem& item) {
  Data = item;
  txtDay->SetText("Day " + std::to_string(day + 1));
  txtValue->SetText(std::to_string(item.Value));
  coinIcon->sprite = item.Icon;
  SetAllActive({txtValue, coinIcon}, item.GivesCoins());

  const bool isOutfit = item.Type == DailyBonusType::Skin, isDecor = item.Category() && !isOutfit;
  if (animAvatar) animAvatar->object()->SetActive(isOutfit);
  if (isOutfit) animAvatar->SetSkin(Character().GetSkinByID(item.Value));
  avatar->object()->SetActive(isDecor || item.Type == DailyBonusType::CoinMix);
  if (isDecor)
    avatar->sprite =
        AssetController::Instance()->Decors.at(*item.Category())->ListDecorItems.at(item.Value)->AvatarSprite;

  checkMark->SetActive(day < currentDay);
  currentMark->SetActive(day == currentDay);
}

void UIDailyBonusItem::SetClaimed(bool useEffects) {
  checkMark->SetActive(true);
  currentMark->SetActive(false);
  if (useEffects) effectGet->Play();
}

}  // namespace korva
