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
  const Node modal = kit::Modal(scene.popups, "NewItem", Color::Hex(0x3F2A66));
  const Node content = modal.Group("Content").Pin({0.5f, 0.7f}, 0, -630);
  const auto popup = scene.hub->uiNewItem = modal.Add<UINewItem>();
  kit::WireDialog(*popup, modal, content);
  modal.Child("Shade").Add<PointerEvents>()->onClick.Add(popup, &UINewItem::Hide);

  const Node aura = content.Group("Aura").Hidden();
  popup->animAura = aura;
  kit::CanvasSkeleton(aura, "Rays", "aura").Scale(2.2f);
  kit::Ribbon(content, "New Item!").At(0, 395);

  const Node item = content.Group("Item");
  popup->item = item;
  item.Image("Medallion", "rewards/medallion");
  popup->itemAvatar = item.Image("Picture").Fit(420, 364).Plays(kit::Bobbing(10));
  popup->skinAvatar = kit::CanvasSkeleton(item, "Outfit", "character", "Happy").At(0, -225).Scale(0.54f);
  popup->petAvatar = kit::CanvasSkeleton(item, "Pet", "pet_cat", "Happy").At(0, -200).Scale(1.2f);

  const Node sparkles = kit::Sounding(kit::SparkleBurst(content, "Sparkles", 560), "fanfare");
  kit::Twinkles(sparkles, "Twinkles", {900, 900});
  popup->eGet = sparkles;
  popup->tapToDismiss =
      content.Label("Hint", style::kCaption.WithSize(48), "Tap to close").At(0, -440).Plays(kit::Pulsing());
}

}  // namespace korva
