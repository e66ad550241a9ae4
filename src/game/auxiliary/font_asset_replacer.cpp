/*
 * Collects first and restyles second, so with both switches set the fresh list is used.
 */
#include "game/auxiliary/font_asset_replacer.h"

#include "engine/ui/text.h"
#include "game/auxiliary/find_in_order.h"

namespace korva {

void FontAssetReplacer::OnValidate() {
  if (std::exchange(refreshTexts, false)) texts = FindInOrder<Text>([](const Text& text) { return text.isRich; });
  if (!std::exchange(replaceFontForTexts, false)) return;
  for (const auto& text : texts) {
    // A text destroyed since it was collected is skipped by the check above.
    if (text) text->style = fontAsset.WithSize(text->style.size).WithColor(text->style.color);
  }
}

}  // namespace korva
