/*
 * Builds an ingredient's tile as a picture button and hands its parts to the UIIngredientItem on
 * it, which also gets the taps. The highlight, the lock and the lock's three tags start inactive,
 * and a tag shows only while both it and the lock around it are active. The lock is built last, so
 * that it lies over the picture.
 */
#include "scenes/cooking/ingredient_row.h"

#include "engine/animator/animator.h"
#include "game/cooking/ui_ingredient_item.h"
#include "game/shell/ui_button.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"

namespace korva {
namespace {

// What stands between the player and the ingredient, on the tile's upper edge and clear of its picture.
Node Tag(Node lock, std::string name, Color color, std::string_view icon, std::string_view text = {}) {
  // The text's left inset of 60 keeps it off the icon. BuildLock finds this child by the name
  // "Text".
  const Node tag = lock.Image(std::move(name), "ui/pill").Size(196, 62).Tint(color).Pin(Align::kTop, 0, -4);
  tag.Image("Icon", icon).Fit(58, 58).Pin(Align::kLeft, 30, 3);
  tag.Label("Text", style::kNumber.WithSize(34), text).Fill(60, 3, 14, 0);
  return tag.Inactive();
}

void BuildLock(UIIngredientItem& row, Node tile) {
  const Node lock = tile.Group("Lock", kIngredientRowSize).Inactive();
  row.lockField = lock;
  // The veil ends 88 above the tile's lower edge, at -142 + 88 = -54, and the name's box starts at
  // -90 + 33 = -57, so the name stays clear.
  lock.Image("Veil", "ui/box_flat").Fill(10, 88, 10, 10).Tint(kWhite.WithAlpha(0.35f));

  row.dayField = Tag(lock, "Day", Color::Hex(0xE6E2E8), "ui/icon_lock");
  row.txtLock = Node(row.dayField).Child("Text");
  row.btnPurchase = Tag(lock, "Buy", Color::Hex(0xBDEFA8), "ui/coin");
  row.txtPrice = Node(row.btnPurchase).Child("Text");
  row.btnWatchAds = Tag(lock, "Watch", Color::Hex(0xFFD566), "ui/icon_video", "Free");
}

}  // namespace

Ref<UIIngredientItem> BuildIngredientRow(ObjectRef parent) {
  const Node tile = kit::PictureButton(parent, "Ingredient", "ui/card", kIngredientRowSize), face = tile.Face();
  const auto row = tile.Add<UIIngredientItem>();
  row->buttonScript = tile.OnPress(row, &UIIngredientItem::OnTap);

  face.Image("Dish", "ui/circle_flat").Size(160, 160).At(0, 30).Tint(Color::Hex(0xFFEBD6));
  const Node avatar = face.Image("Avatar").Fit(166, 166).At(0, 30).Plays(kit::Wiggling(1.4f));
  row->avatar = avatar;
  row->animAvatar = avatar;
  // Switched off, the wiggle leaves the picture still until something enables it.
  row->animAvatar->SetEnabled(false);
  row->txtName = face.Label("Name", style::kSmall.WithSize(32)).Wrap(192, 66).At(0, -90);
  row->txtName->lineSpacing = 0.8f;
  row->highlight = face.Image("Highlight", "ui/highlight").Fill(-22).Plays(kit::Pulsing(1.03f, 0.9f)).Inactive();
  BuildLock(*row, tile);
  return row;
}

}  // namespace korva
