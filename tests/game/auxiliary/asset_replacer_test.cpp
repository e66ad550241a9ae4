/*
 * Checks two tools that swap a sprite or a font across the scene while editing. A tool is worked
 * by setting a flag on it and calling World::Validate: one flag collects the components, another
 * replaces what they use. Replacing touches only what was collected before.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/auxiliary/font_asset_replacer.h"
#include "game/auxiliary/sprite_asset_replacer.h"
#include "support/app_test.h"

namespace korva {
namespace {

struct AssetReplacerTest : AppTest {
  AssetReplacerTest() { World::SetEditing(true); }
};

TEST_F(AssetReplacerTest, SwapsASpriteInTheActiveImagesThatUseIt) {
  const auto tool = Make<SpriteAssetReplacer>();
  tool->currentSprite = std::make_shared<Sprite>();
  tool->newSprite = std::make_shared<Sprite>(Sprite{.size = {30, 20}});
  tool->willSetNativeSize = true;
  const auto shown = Make<Image>(), hidden = Make<Image>(), other = Make<Image>();
  shown->sprite = hidden->sprite = tool->currentSprite;
  hidden->object()->SetActive(false);

  tool->replaceSprite = true;
  World::Validate(tool);
  EXPECT_FALSE(tool->replaceSprite);
  EXPECT_EQ(shown->sprite, tool->currentSprite) << "nothing was collected yet";

  // With both flags set in one pass, collecting has to come before replacing, or the list would
  // still be empty.
  tool->replaceSprite = tool->recheckImagesThatUseCurrentSprite = true;
  World::Validate(tool);
  EXPECT_EQ(shown->sprite, tool->newSprite);
  EXPECT_EQ(shown->object()->Size(), Vec2(30, 20));
  // It uses the same sprite but was inactive when the images were collected.
  EXPECT_EQ(hidden->sprite, tool->currentSprite);
  EXPECT_FALSE(other->sprite);
}

TEST_F(AssetReplacerTest, SwapsTheFontOfTheCollectedTextsThatAreStillThere) {
  const auto tool = Make<FontAssetReplacer>();
  tool->fontAsset.bold = true;
  const auto gone = Make<Text>(), title = Make<Text>();
  title->style.size = 90;
  tool->refreshTexts = true;
  World::Validate(tool);
  EXPECT_FALSE(title->style.bold);

  // The step lets the destruction take effect, so the collected list now has an entry whose text
  // is gone.
  Destroy(gone);
  Step();
  const auto late = Make<Text>();
  tool->replaceFontForTexts = true;
  World::Validate(tool);
  // Only the font's traits are taken over; the title keeps its own size of 90.
  EXPECT_EQ(title->style, (TextStyle{.size = 90, .bold = true}));
  EXPECT_FALSE(late->style.bold);
}

}  // namespace
}  // namespace korva
