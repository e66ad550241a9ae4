// The streamer, her pet and her mission bubble. They are one object, which Home and the show pass between them.
#include <fmt/core.h>

#include "engine/physics/box_collider_2d.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/shell/room.h"

namespace korva {
namespace {

constexpr float kBiteTime = 0.8f;  // That of the rigs' biting animations.
constexpr int kOutfits = 12;
constexpr const char* kPetRigs[] = {"pet_cat", "pet_dog", "pet_bunny", "pet_panda"};

// A trigger over `area`, which is measured from the new object.
Node Box(Node parent, std::string name, Rect area) {
  const Node node = parent.Group(std::move(name), area.Size()).Pivot(-area.min / area.Size());
  const auto box = node.Add<BoxCollider2D>();
  box->size = area.Size();
  box->offset = area.Center();
  return node;
}

// A mouth takes a food that is brought to it, and also one whose finger is. That one rides above the finger, and is
// bitten up to `highestBite` above its own middle.
Node MouthBox(Node parent, std::string name, float halfWidth, float highestBite) {
  constexpr float kBelow = 50, kAbove = 160;  // The food's own box covers the rest of the 200 px that it rides up.
  return Box(parent, std::move(name), {{-halfWidth, -kBelow}, {halfWidth, kAbove + highestBite}});
}

void BuildStreamer(CharacterGraphicController& character, Node seat) {
  character.animBase = kit::CanvasSkeleton(seat, "Streamer", "character");
  for (int id = 0; id < kOutfits; ++id) character.skinNames.push_back(fmt::format("outfit_{}", id));
  character.boxBody = Box(seat, "Body", {{-340, -190}, {340, 420}}).At(0, 340);
  character.boxMouth = MouthBox(seat, "Mouth", 90, 140).At(0, 340);
  character.eatingDuration = kBiteTime;
  character.sfxEatingChew = kit::Clips("chew", 3);
  character.sfxEatingBiteCrack = kit::Clips("bite_crack", 3);
  character.sfxEatingBiteCrunchy = kit::Clips("bite_crunchy", 3);
  character.sfxEatingSlurp = kit::Clips("slurp", 3);
  character.sfxEatingSip = kit::Clips("sip", 3);
  character.sfxEmoEager = kit::Clips("eager", 3);
  character.sfxEmoLaugh = kit::Clips("laugh", 3);
  character.sfxEmoBadTaste = kit::Clips("bad_taste", 3);
}

void BuildPet(Node seat) {
  const Node node = seat.Group("Pet").At(375, -52);
  const auto pet = node.Add<PetController>();
  pet->anim = kit::CanvasSkeleton(node, "Animal", kPetRigs[0]);
  pet->boxBody = Box(node, "PetBody", {{-190, -170}, {190, 380}});
  pet->boxMouth = MouthBox(node, "PetMouth", 80, 85);
  pet->eatingDuration = kBiteTime;
  // All the pets are drawn over the same bones.
  const Node body = node.Group("BodyPlace").At(0, 125), mouth = node.Group("MouthPlace").At(0, 120);
  for (const char* rig : kPetRigs) {
    pet->skeletonDataAssets.push_back(Assets::Rig(rig));
    pet->bodyPlaceholders.push_back(body);
    pet->mouthPlaceholders.push_back(mouth);
  }
}

void BuildTaskBubble(CharacterGraphicController& character, Node seat) {
  const Node bubble = kit::PictureButton(seat.Group("BubblePlace").At(394, 650).Plays(kit::Bobbing(14, 2.2f)),
                                         "TaskBubble", "ui/bubble", {250, 250});
  character.canvasTaskDialog = bubble.Hidden().OnPress(&character, &CharacterGraphicController::OnTaskDialogPress);
  const auto icon = [&](std::string_view name, std::string_view picture) {
    return bubble.Face().Image(std::string(name), picture).Fit(164, 156).At(0, 20).Inactive();
  };
  character.OnValidate();
  for (auto [kind, picture] : {std::pair{TaskType::LiveSushiMaking, "ui/icon_sushi"},
                               {TaskType::MinimartShopping, "ui/icon_mart"},
                               {TaskType::PetFoodShopping, "ui/icon_pet_food"},
                               {TaskType::FoodShipping, "ui/icon_delivery"},
                               {TaskType::MiniGame, "ui/icon_sushi_go"},
                               {TaskType::DecorSkin, "ui/icon_outfit"},
                               {TaskType::DecorPet, "ui/icon_pet"}}) {
    character.btnTaskIcons[static_cast<int>(kind)] = icon(EnumName(kind), picture);
  }
  character.taskReward = icon("Reward", "ui/icon_gift").Plays(kit::Wiggling(1.6f));
}

}  // namespace

void BuildCharacter(GameScene& scene) {
  const Node node = Node(scene.home->characterPlace).Group("Character");
  const auto character = node.Add<CharacterGraphicController>();
  const Node seat = node.Group("Seat").At(0, kTableEdgeY - kCharacterPlaceY);
  BuildStreamer(*character, seat);
  BuildPet(seat);
  BuildTaskBubble(*character, seat);
}

}  // namespace korva
