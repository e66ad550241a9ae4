// STARTER
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"
#include "scenes/kit/panels.h"
#include "scenes/shell/room.h"

namespace korva {

void BuildCharacter([[maybe_unused]] GameScene& scene) {
  const Node character = Node(scene.home->characterPlace).Group("Character");
  character.Add<CharacterGraphicController>();
  kit::CanvasSkeleton(character, "Streamer", "character").At(0, kTableEdgeY - kCharacterPlaceY);
  character.Group("Pet").Add<PetController>();
}

}  // namespace korva
