// STARTER
#include "game/core/stage_controller.h"
#include "game/live/mukbang.h"
#include "game/live/ui_live_stream.h"
#include "game/live/ui_request_dialog.h"
#include "game/live/ui_reward_message.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildEatingShow([[maybe_unused]] GameScene& scene) {
  scene.hub->liveStream = scene.screens.Group("Live").Fill().Hidden();
  scene.hub->uiRewardMessage = scene.dialogs.Group("FanOffer").Add<UIRewardMessage>();
  scene.home->liveStream = scene.screens.Group("Chat").Add<UILiveStream>();
  scene.home->liveStream->playerChatField = scene.screens.Group("ChatField");
  scene.home->requestDialog = scene.screens.Group("Request").Add<UIRequestDialog>();
  scene.stage->mukbangRoomPrefab = [](ObjectRef parent) {
    return Node(parent).Group("Mukbang").Inactive().Add<Mukbang>();
  };
}

}  // namespace korva
