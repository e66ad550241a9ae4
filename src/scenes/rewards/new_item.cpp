// The reveal of a new item. It sits low, since the mystery bag's ad comes up over it.
#include "engine/input/pointer_events.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_new_item.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {

void BuildNewItem(GameScene& scene) {
  // Opaque, or the bag's card would show through the prize.
  const Node modal = kit::Modal(scene.popups, "NewItem", Color::Hex(0xFF8FA8));
  const Node content = modal.Group("Content").Pin({0.5f, 0.65f}, 0, -420);
  const auto popup = scene.hub->uiNewItem = modal.Add<UINewItem>();
  kit::WireDialog(*popup, modal, content);
  modal.Child("Shade").Backdrop().Add<PointerEvents>()->onClick.Add(popup, &UINewItem::Hide);

  kit::Rays(content, "Rays", 3400, kWhite.WithAlpha(0.45f));
  const Node aura = content.Group("Aura").Hidden();
  popup->animAura = aura;
  aura.Image("Glow", "ui/fx_glow").Size(1700, 1700).Tint(Color::Hex(0xFFF4B8)).Plays(kit::Pulsing(1.12f, 1.6f));

  const Node item = content.Group("Item");
  popup->item = item;
  item.Image("Medallion", "rewards/medallion");
  popup->itemAvatar = item.Image("Picture").Fit(420, 364).At(0, 6).Plays(kit::Bobbing(10));
  popup->skinAvatar = kit::CanvasSkeleton(item, "Outfit", "character", "Happy").At(0, -250).Scale(0.58f);
  popup->petAvatar = kit::CanvasSkeleton(item, "Pet", "pet_cat", "Happy").At(0, -200).Scale(1.25f);
  kit::Ribbon(item, "New Item!", 760).At(0, -290);  // It stands in for the table that hides her waist.

  const Node sparkles = kit::Sounding(kit::SparkleBurst(content, "Sparkles", 560), "fanfare");
  kit::Twinkles(sparkles, "Twinkles", {1040, 1500});
  popup->eGet = sparkles;
  popup->tapToDismiss =
      content.Label("Hint", style::kCaption.WithSize(48), "Tap to close").At(0, -500).Plays(kit::Pulsing());
}

}  // namespace korva
