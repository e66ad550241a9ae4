/*
 * Opens the baked assets at two scales, then broken folders made on the spot. Lookups go through
 * whichever index was opened last, while a sprite fetched earlier stays usable after the next
 * opening.
 */
#include "engine/assets/assets.h"

#include <fstream>

#include "engine/assets/asset_index.h"
#include "engine/audio/audio_clip.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace korva {
namespace {

using AssetsTest = AppTest;

TEST_F(AssetsTest, LoadsEachKindOnceAndTurnsDownUnknownNames) {
  Assets::Open(BakedAssetsFolder(), 1);
  const SpriteRef full = Assets::Sprite("ui/panel");
  Assets::Open(BakedAssetsFolder(), 0.5f);
  const SpriteRef half = Assets::Sprite("ui/panel");
  EXPECT_EQ(half->size, full->size);
  // Half the scale halves the texture, yet the sprite keeps its size, so layouts don't depend on
  // the scale chosen.
  EXPECT_EQ(half->texture->size() * 2, full->texture->size());

  EXPECT_EQ(Assets::Rig("character"), Assets::Rig("character"));
  // Addresses are compared: equal contents would not show that the table was loaded only once.
  EXPECT_EQ(&Assets::Table("dishes"), &Assets::Table("dishes"));
  EXPECT_GE(Assets::Clip("music_1")->length, 40);
  EXPECT_TRUE(std::filesystem::exists(Assets::Clip("chew_3")->file));

  EXPECT_THROW(Assets::Sprite("ui/absent"), std::runtime_error);
  EXPECT_THROW(Assets::Rig("absent"), std::runtime_error);
  EXPECT_THROW(Assets::Clip("absent"), std::runtime_error);
  EXPECT_THROW(Assets::Table("absent"), std::runtime_error);
}

TEST_F(AssetsTest, AMissingOrDamagedIndexSaysWhatToDo) {
  const TempFolder folder;
  const auto open = [&] { Assets::Open(folder.path(), 1); };
  const auto saysWhatToDo = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("./play"));
  EXPECT_THAT(open, saysWhatToDo);

  // Two kinds of damage: a whole index whose picture has no page, and the same text cut after 30
  // characters.
  const AssetIndex withoutItsPage{.pictures = {{.name = "ui/panel"}}};
  for (const std::string& text : {withoutItsPage.Write(), withoutItsPage.Write().substr(0, 30)}) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // folder is opened.
    std::ofstream(folder / AssetIndex::kFile) << text;
    EXPECT_THAT(open, saysWhatToDo);
  }
}

}  // namespace
}  // namespace korva
