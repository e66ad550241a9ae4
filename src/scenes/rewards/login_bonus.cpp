// The login bonus: six calendar pages, a wide one for the week's last day, and the claim button.
#include "game/live/spine_anim_controller.h"
#include "game/rewards/ui_daily_bonus.h"
#include "game/rewards/ui_daily_bonus_item.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/tables/login_bonus_table.h"

namespace korva {
namespace {

constexpr int kColumns = 3;
// The last page is as wide as a full row: two steps of 286 and a page of 268 make 840. Change one
// and the others must follow.
constexpr Vec2 kPage{268, 330}, kStep{286, 344}, kLastPage{840, 330};
constexpr float kFirstRowY = 385, kBandHeight = 90, kPhotoSize = 180;

// Walls and tables fill a screen, so they are shown as a framed sample.
void MakeSample(Node avatar, float patternScale, std::string_view kindIcon) {
  avatar.Size(kPhotoSize, kPhotoSize).Tiled().Get<Image>()->patternScale = patternScale;
  avatar.Image("Frame", "daily/photo_frame").Fill(-8);
  avatar.Image("Kind", kindIcon).Fit(96, 96).Pin(Align::kBottomRight, -14, 26);
}

// Every cell gets coins, a value and an item picture, whatever its type, so UIDailyBonusItem finds
// all three set. The switch only rearranges them or adds to them; types without a case keep the
// plain layout.
void BuildPrize(UIDailyBonusItem& cell, Node paper, DailyBonusType type) {
  const Node coins = paper.Image("Coins").Fit(164, 164).At(0, 30),
             value = paper.Label("Value", style::kTitle.WithSize(54).WithColor(style::kYellow)).At(0, -80);
  const Node avatar = paper.Image("Item").Fit(kPhotoSize, kPhotoSize);
  cell.coinIcon = coins;
  cell.txtValue = value;
  cell.avatar = avatar;
  switch (type) {
    case DailyBonusType::DecorWall: return MakeSample(avatar, kPhotoSize / 1440, "ui/icon_wall");
    case DailyBonusType::DecorTable: return MakeSample(avatar, kPhotoSize / 540, "ui/icon_table");
    case DailyBonusType::Skin:
      cell.animAvatar = kit::CanvasSkeleton(paper, "Outfit", "character").Scale(0.24f).At(0, -94);
      return;
    // Laid out in a row for the wide page: the coins reach out to -387 and the bag to 363, far
    // beyond an ordinary page's 134 on each side. BuildCell picks the wide page by day and not by
    // type, so this type belongs on the last day.
    case DailyBonusType::CoinMix:
      coins.Fit(210, 210).At(-282, 4);
      value.At(-58, 0).Get<Text>()->style = style::kHeadline.WithSize(78).WithColor(style::kYellow);
      cell.avatar->sprite = Assets::Sprite("ui/icon_bag");
      avatar.Fit(196, 196).At(265, 2).Plays(kit::Wiggling(2.6f));
      paper.Label("Plus", style::kHeadline, "+").At(110, 4);
      return;
    default: return;
  }
}

// `day` counts from 0, while the node's name counts from 1.
Ref<UIDailyBonusItem> BuildCell(Node card, int day, const DailyBonusItem& reward) {
  const bool isLast = day == kLoginBonusDays - 1;
  const Vec2 size = isLast ? kLastPage : kPage;
  // The whole-number division gives the row. Day 4 falls in column 0 and row 1, at {0, 385 - 344 =
  // 41}. Day 6 would fall in the left column, so the last day's x is set to 0, and its row puts it
  // at 385 - 688 = -303.
  const Node place = card.Group("Day" + std::to_string(day + 1), size)
                         .At(isLast ? 0 : (day % kColumns - 1) * kStep.x, kFirstRowY - day / kColumns * kStep.y);
  const auto cell = place.Add<UIDailyBonusItem>();
  // Built before the page, which covers all but the rim that sticks out.
  cell->currentMark = place.Image("Today", "ui/highlight").Fill(-28, -28, -28, -16).Plays(kit::Pulsing(1.02f));
  // The last day is tested first, so it is gold even when it gives coins.
  place.Image("Page", isLast                ? "daily/page_gold"
                      : reward.GivesCoins() ? "daily/page_blue"
                                            : "daily/page_purple")
      .Fill();
  cell->txtDay = place.Label("Number", style::kCaption).Pin(Align::kTop, 0, -52);
  const Node paper = place.Group("Prize").Fill(8, 14, 8, kBandHeight);
  BuildPrize(*cell, paper, reward.Type);

  // Comes last so that its pale veil lies over page and prize. The stamp is its child, so
  // checkMark switches both.
  const Node claimed = place.Image("Claimed", "ui/box_flat").Fill(8, 8, 8, 20).Tint(style::kCream.WithAlpha(0.42f));
  claimed.Image("Stamp", "daily/stamp").Size(112, 112).At(0, -16).Angle(8);
  cell->checkMark = claimed;
  return cell;
}

void BuildClaimButton(UIDailyBonus& bonus, Node card) {
  constexpr float kCaptionSize = 70;
  const Node button = kit::Button(card, "Claim", "green", "Claim", {480, 152})
                          .Pin(Align::kBottom, 0, 140)
                          .OnPress(&bonus, &UIDailyBonus::Claim);
  bonus.btnClaim = button.Face();
  bonus.txtClaim = button.Caption();
  // Sprites and text styles are parallel lists: the first of each is for the green button, the
  // second for the grey one.
  bonus.btnClaimStates = {Assets::Sprite("ui/button_green"), Assets::Sprite("ui/button_grey")};
  bonus.btnClaimTextFontAssets = {style::kTitle.WithSize(kCaptionSize), style::kDisabled.WithSize(kCaptionSize)};
}

}  // namespace

void BuildLoginBonus(GameScene& scene) {
  const Node modal = kit::Modal(scene.dialogs, "LoginBonus"),
             card = kit::Card(modal, {960, 1430}, "Daily Gifts").At(0, -35);
  const Ref<UIDailyBonus> bonus = scene.hub->uiDailyBonus = modal.Add<UIDailyBonus>();
  bonus->canvas = modal;
  bonus->content = card;
  card.Label("Hint", style::kSmall.WithSize(40), "Come back every day for a new gift!").Pin(Align::kTop, 0, -112);
  card.Image("Gift", "ui/icon_gift").Pin(Align::kTopLeft, 50, -10).Scale(1.25f).Angle(12).Plays(kit::Wiggling(3));

  // Read before the cells, which take their rewards by index; the table needs at least
  // kLoginBonusDays rows.
  bonus->listDailyBonusItemData = ReadLoginBonus(TableEntry("login_bonus"));
  for (int day = 0; day < kLoginBonusDays; ++day)
    bonus->listDailyBonusItems.push_back(BuildCell(card, day, bonus->listDailyBonusItemData[day]));
  // Apart from the cells, so that no later one covers the stars.
  for (const auto& cell : bonus->listDailyBonusItems) {
    // Cell and burst are both children of the card, so the cell's position can be used as it is.
    const Vec3 at = cell->object()->anchoredPosition;
    cell->effectGet = kit::Sounding(kit::SparkleBurst(card, "Burst").At(at.x, at.y), "sparkle");
  }
  BuildClaimButton(*bonus, card);
  kit::CloseButton(card).OnPress(bonus, &UIDailyBonus::Hide);
}

}  // namespace korva
