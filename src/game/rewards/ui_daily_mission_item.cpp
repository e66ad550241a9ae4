/*
 * Fills one row from a task and carries a tap or a rewarded skip back to the popup. SetUp takes
 * the row's own copy of the task, which OnTap hands over and OnMissionSkip marks as done. A skip
 * goes first to the row's look, then to TaskController, then to the popup's bar.
 */
#include "game/rewards/ui_daily_mission_item.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "game/rewards/ui_daily_mission.h"
#include "game/services/analytics_controller.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr float kCheckFadeTime = 0.2f, kCheckMoveTime = 0.3f;

}  // namespace

// Read before SetUp can move the icon to zero; read later, the check mark would fly from the
// centre to the centre.
void UIDailyMissionItem::Awake() { checkStart = checkMarkIcon->object()->LocalPosition(); }

void UIDailyMissionItem::SetUp(Ref<UIDailyMission> popup, const TaskData& mission, SpriteRef iconMiniGame,
                               SpriteRef iconSkin, SpriteRef iconSushi, SpriteRef iconDecorPet,
                               bool waitForFinishEffects) {
  dailyMissionUI = popup;
  data = mission;
  if (data.Type != TaskType::None) txtMission->SetText(data.Title());
  // May be null: sushi making then falls back on the general icon, while the default case takes it
  // as it is.
  const SpriteRef item = data.RequiredItemSprite();
  switch (data.Type) {
    case TaskType::LiveSushiMaking: iconAvatar->sprite = item ? item : iconSushi; break;
    case TaskType::MiniGame: iconAvatar->sprite = iconMiniGame; break;
    case TaskType::DecorSkin: iconAvatar->sprite = iconSkin; break;
    case TaskType::DecorPet: iconAvatar->sprite = iconDecorPet; break;
    default: iconAvatar->sprite = item;
  }

  // While the popup waits, even a mission already done keeps its check mark as it was, but its
  // button and skip go at once.
  if (!waitForFinishEffects) {
    checkMark->SetActive(data.IsDone);
    checkMarkIcon->color = kWhite;
    checkMarkIcon->object()->SetLocalPosition(Vec3(0));
  }
  btnSkip->SetActive(!data.IsDone);
  buttonScript->SetEnabled(!data.IsDone);
}

void UIDailyMissionItem::OnTap() { dailyMissionUI->OnMissionSelect(data); }

void UIDailyMissionItem::WatchAdsSkipMission() {
  Ads().ShowRewardedVideo({this, &UIDailyMissionItem::OnMissionSkip}, "Skip Mission");
}

void UIDailyMissionItem::OnMissionSkip() {
  if (std::exchange(data.IsDone, true)) return;  // Counted twice, it would take the bar past its end.
  const std::string type(EnumName(data.Type));
  LogEvent("ads_skip_mission_" + type, "task_type", type);
  SetMissionDone();
  TaskController::Instance()->SetTaskDone(index);
  dailyMissionUI->UpdateProgress(1);
  btnSkip->SetActive(false);
}

void UIDailyMissionItem::SetMissionDone() {
  buttonScript->SetEnabled(false);
  checkMark->SetActive(true);
  // Both tweens need a way to go, so the icon is first made clear and put back at its start. They
  // begin together: it is opaque after 0.2 s and lands at 0.3 s.
  checkMarkIcon->color = kWhite.WithAlpha(0);
  checkMarkIcon->object()->SetLocalPosition(checkStart);
  Tween::Alpha(checkMarkIcon, 1, kCheckFadeTime);
  Tween::MoveLocal(checkMarkIcon, Vec3(0), kCheckMoveTime);
}

}  // namespace korva
