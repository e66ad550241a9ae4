#include "scenes/cooking/ingredient_row.h"

#include "engine/animator/animator.h"
#include "game/cooking/ui_ingredient_item.h"
#include "game/shell/ui_button.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"

namespace korva {
namespace {

// What stands between the player and the ingredient, across the foot of its picture.
Node Tag(Node lock, std::string name, std::string_view hue) {
  return lock.Image(std::move(name), "ui/button_" + std::string(hue)).Size(180, 62).At(0, -24).Inactive();
}

Node TagText(Node tag, std::string_view text, float leftMargin) {
  return tag.Label("Text", style::kCaption.WithSize(36), text).Fill(leftMargin, 6, 14, 0);
}

void BuildLock(UIIngredientItem& row, Node tile) {
  const Node lock = tile.Group("Lock", kIngredientRowSize).Inactive();
  row.lockField = lock;
  lock.Image("Veil", "ui/box_flat").Fill(14, 96, 14, 14).Tint(style::kCream.WithAlpha(0.3f));
  lock.Image("Padlock", "ui/icon_lock").Fit(72, 72).Pin(Align::kTopRight, -30, -28);

  const Node day = Tag(lock, "Day", "grey");
  row.dayField = day;
  row.txtLock = TagText(day, "", 14);

  const Node buy = Tag(lock, "Buy", "green");
  row.btnPurchase = buy;
  buy.Image("Coin", "ui/coin").Fit(54, 54).Pin(Align::kLeft, 38, 3);
  row.txtPrice = TagText(buy, "", 62);

  const Node watch = Tag(lock, "Watch", "purple");
  row.btnWatchAds = watch;
  watch.Image("Video", "ui/icon_video").Fit(56, 56).Pin(Align::kLeft, 42, 3);
  TagText(watch, "Free", 70);
}

}  // namespace

Ref<UIIngredientItem> BuildIngredientRow(ObjectRef parent) {
  const Node tile = kit::PictureButton(parent, "Ingredient", "ui/card", kIngredientRowSize), face = tile.Face();
  const auto row = tile.Add<UIIngredientItem>();
  row->buttonScript = tile.OnPress(row, &UIIngredientItem::OnTap);

  face.Image("Dish", "ui/circle_flat").Size(164, 164).At(0, 40).Tint(Color::Hex(0xFFEBD6));
  const Node avatar = face.Image("Avatar").Fit(172, 172).At(0, 40).Plays(kit::Wiggling(1.4f));
  row->avatar = avatar;
  row->animAvatar = avatar;
  row->animAvatar->SetEnabled(false);
  row->txtName = face.Label("Name", style::kSmall.WithSize(32)).Wrap(192, 66).At(0, -90);
  row->txtName->lineSpacing = 0.8f;
  row->highlight = face.Image("Highlight", "ui/highlight").Fill(-22).Plays(kit::Pulsing(1.03f, 0.9f)).Inactive();
  BuildLock(*row, tile);
  return row;
}

}  // namespace korva
