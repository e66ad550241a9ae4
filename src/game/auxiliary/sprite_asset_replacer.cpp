/*
 * Collects the images that show one sprite, then gives them another; the list stays for later
 * replacements.
 */
#include "game/auxiliary/sprite_asset_replacer.h"

#include "engine/ui/image.h"
#include "game/auxiliary/find_in_order.h"

namespace korva {

void SpriteAssetReplacer::OnValidate() {
  if (std::exchange(recheckImagesThatUseCurrentSprite, false)) {
    // With no current sprite nothing matches, so images without a sprite are not swept in.
    images = FindInOrder<Image>([this](const Image& image) { return currentSprite && image.sprite == currentSprite; });
  }
  // The switch is cleared even when there is no new sprite to set.
  if (!std::exchange(replaceSprite, false) || !newSprite) return;
  for (const auto& image : images) {
    if (!image) continue;
    image->sprite = newSprite;
    if (willSetNativeSize) image->SetNativeSize();
  }
}

}  // namespace korva
