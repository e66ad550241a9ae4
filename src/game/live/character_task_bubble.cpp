// The speech bubble beside the character on Home, which shows what to do next and leads there.
#include "engine/ui/image.h"
#include "game/core/task_controller.h"
#include "game/core/utility.h"
#include "game/live/character_graphic_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr float kFadeIn = 0.5f, kFadeOut = 0.2f;
constexpr float kIconTime = 1, kSuggestionDelay = 1;

}  // namespace

void CharacterGraphicController::Awake() {
  Singleton::Awake();
  // A missing icon still adds an empty entry, so positions keep matching TaskType.
  for (const Ref<Image>& icon : btnTaskIcons) kindPictures.push_back(icon ? icon->sprite : nullptr);
}

void CharacterGraphicController::OnValidate() { btnTaskIcons.resize(Utility::GetEnumLength<TaskType>()); }

void CharacterGraphicController::ShowTaskDialog(float delay) {
  // A cycle left from an earlier call would otherwise keep changing icons, and a second one could
  // run beside it.
  CancelInvoke(&CharacterGraphicController::ChangeTaskIcon);
  const TaskController& tasks = *TaskController::Instance();
  if (tasks.IsAllTasksDone) {
    ShowKindIcon(TaskType::None);
    if (tasks.CurrentTasks.size() == 1) Hub().ShowTut(TutorialType::Tap, std::vector{taskReward}, 0);
  } else if (const TaskData task = tasks.CurrentTask(); task.Type != TaskType::None) {
    ShowKindIcon(task.Type);
    // With an item the bubble alternates between two pictures, the kind and the item. Without one
    // the cycle has only the kind's picture to set.
    if (const SpriteRef item = task.RequiredItemSprite()) taskIcons.push_back(item);
    InvokeRepeating(&CharacterGraphicController::ChangeTaskIcon, kIconTime, kIconTime);
  } else {
    // Everything is done and claimed, so a random kind is suggested. Starting at 1 skips None, and
    // the caller's delay is replaced.
    ShowKindIcon(Utility::GetRandomEnum<TaskType>(1));
    delay = kSuggestionDelay;
  }
  CanvasGate::FadeIn(canvasTaskDialog, kFadeIn, {}, delay);
}

void CharacterGraphicController::ShowKindIcon(TaskType kind) {
  const int shown = static_cast<int>(kind);
  taskReward->SetActive(kind == TaskType::None);
  for (int i = 0; i < std::ssize(btnTaskIcons); ++i) {
    if (btnTaskIcons[i]) btnTaskIcons[i]->object()->SetActive(i == shown && kind != TaskType::None);
  }
  // taskIndex keeps its old kind here. OnTaskDialogPress checks for a waiting reward before it
  // uses that value.
  if (kind == TaskType::None) return;
  taskIndex = kind;
  // Starts from the picture kept by Awake, since the icon itself may still show the item of the
  // last cycle.
  taskIcons = {kindPictures.at(shown)};
  btnTaskIcons[shown]->sprite = taskIcons[0];
}

void CharacterGraphicController::ChangeTaskIcon() {
  // The index carries over between lists. After two pictures it may be 1 when the next list has
  // only one, and returning then leaves the kind's picture in place. It also keeps an empty list
  // away from the remainder below.
  if (taskIconIndex >= std::ssize(taskIcons)) return;
  btnTaskIcons.at(static_cast<int>(taskIndex))->sprite = taskIcons[taskIconIndex];
  taskIconIndex = (taskIconIndex + 1) % static_cast<int>(taskIcons.size());
}

void CharacterGraphicController::HideTaskDialog() {
  CancelInvoke(&CharacterGraphicController::ChangeTaskIcon);
  CanvasGate::FadeOut(canvasTaskDialog, kFadeOut);
}

void CharacterGraphicController::OnTaskDialogPress() {
  // Read at the moment of the press, so a reward that became due while the bubble was open leads
  // to the missions.
  if (TaskController::Instance()->IsAllTasksDone) {
    Hub().ShowDailyMission();
    Hub().HideTut();
  } else {
    Hub().ShowScreenFor(taskIndex);
  }
  HideTaskDialog();
}

}  // namespace korva
