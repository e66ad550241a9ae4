/*
 * Typing and stepping change only the selected number; nothing reaches the game until
 * LoadSelectedLevel.
 */
#include "game/auxiliary/level_selector_widget.h"

#include <limits>

#include "engine/core/read_int.h"
#include "engine/ui/input_field.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"

namespace korva {
namespace {

constexpr int kLowestLevel = 1;

}  // namespace

void LevelSelectorWidget::Start() { Select(SavedGame().DayIndex); }

// Bypasses Select, which would rewrite the field while somebody types in it.
void LevelSelectorWidget::OnLevelInput(const std::string&) { selectedLevel = ReadInt(inpLevel->text()).value_or(0); }

void LevelSelectorWidget::OnLevelAlter(int alterNum) {
  // Added in 64 bits, so a step up from the largest int is clamped instead of overflowing.
  const std::int64_t level = std::int64_t{selectedLevel} + alterNum;
  Select(static_cast<int>(std::clamp<std::int64_t>(level, kLowestLevel, std::numeric_limits<int>::max())));
}

void LevelSelectorWidget::LoadSelectedLevel() {
  // Turns the 0 of an unreadable entry into 1, and shows it in the field.
  if (selectedLevel < kLowestLevel) Select(kLowestLevel);
  GlobalController::ReplayingLevel = 0;
  // Set before NextLevel is called, so that the new day is already in place.
  GlobalController::CurrentDayIndex = SavedGame().DayIndex = selectedLevel;
  StageController::Instance()->NextLevel();
}

void LevelSelectorWidget::Select(int level) {
  selectedLevel = level;
  inpLevel->SetText(std::to_string(level));
}

}  // namespace korva
