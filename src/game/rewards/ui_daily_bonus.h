// The login bonus. Each calendar day that follows a claim opens one more cell, and after the last the round begins
// again. The check that opens a cell also deals the day's missions.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text_style.h"
#include "game/rewards/daily_bonus_item.h"

namespace korva {

class CanvasGroup;
class Image;
class Text;
class UIDailyBonusItem;

class UIDailyBonus : public Component {
 public:
  std::vector<DailyBonusItem> listDailyBonusItemData;  // At least one for each cell.
  std::vector<Ref<UIDailyBonusItem>> listDailyBonusItems;
  Ref<CanvasGroup> canvas;
  ObjectRef content;
  Ref<Image> btnClaim;
  Ref<Text> txtClaim;
  // Active, then inactive.
  std::array<SpriteRef, 2> btnClaimStates;
  std::array<TextStyle, 2> btnClaimTextFontAssets;

  // Has the pictures of the items loaded in the background, when the next look for the bonus will show it.
  void LoadAheadIfDue() const;
  void CheckAndShow();
  void Show();
  void SetRewardData();
  void Claim();
  void Hide();
  void SetButtonClaimActive(bool isActive);

 private:
  int CellCount() const { return listDailyBonusItems.size(); }
  void GrantCoins();
  void GrantItem(int category) const;

  DailyBonusItem currentDayData, nextDayData;
  int currentDay = 0;  // The cell on offer.
  int gap = 1;         // Whole days since the last claim.
  bool canHide = false;
};

}  // namespace korva
