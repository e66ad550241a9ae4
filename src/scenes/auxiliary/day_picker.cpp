// The testers' day picker, under Home's top bar. It is built only while the test switch is on.
#include "engine/ui/input_field.h"
#include "game/auxiliary/level_selector_widget.h"
#include "game/core/global_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"
#include "scenes/kit/buttons.h"

namespace korva {
namespace {

// The longest entry is therefore four characters, such as 9999.
constexpr int kMostDigits = 4;

// The field sits on the well itself rather than on its label, so the whole 190 by 112 area belongs
// to it, while the label, inset by 12, shows the digits.
Ref<InputField> BuildField(Node row) {
  const Node well = row.Image("Day", "ui/well").Size(190, 112).At(-104, 0).CatchPresses();
  const auto field = well.Add<InputField>();
  field->label = well.Label("Number", style::kNumber).Fill(12);
  field->characterLimit = kMostDigits;
  field->typesOver = true;
  return field;
}

}  // namespace

// The switch is read once, here, so turning it on later adds no picker. A missing controller
// counts as the switch being off.
void BuildDayPicker(GameScene& scene) {
  const auto global = GlobalController::Instance();
  if (!global || !global->ForTesting) return;

  // Found by name, so Home has to be built before this and keep both names.
  const Node buttons = Node(scene.home).Child("Controls").Child("Buttons");
  const Node card = buttons.Image("DayPicker", "ui/card").Size(690, 196).Pin(Align::kTop, 0, -278).CatchPresses();
  const Node tab = card.Image("Tab", "ui/pill").Size(330, 84).Scale(0.75f).Pin(Align::kTop, 0, 4).Tint(style::kBlush);
  tab.Label("Title", style::kBody, "Day index");
  const Node row = card.Group("Controls").At(0, -6);

  const auto picker = card.Add<LevelSelectorWidget>();
  picker->inpLevel = BuildField(row);
  picker->inpLevel->onEdit.Add(picker, &LevelSelectorWidget::OnLevelInput);
  // The step buttons stand 160 to either side of the field, at -104 - 160 = -264 and -104 + 160 =
  // 56, and differ in the sign they pass.
  kit::RoundButton(row, "Earlier", "blue", "minus").At(-264, 0).OnPress(picker, [picker] { picker->OnLevelAlter(-1); });
  kit::RoundButton(row, "Later", "blue", "plus").At(56, 0).OnPress(picker, [picker] { picker->OnLevelAlter(1); });
  kit::Button(row, "Load", "green", "Go", {196, 116})
      .At(224, 0)
      .OnPress(picker, &LevelSelectorWidget::LoadSelectedLevel);
}

}  // namespace korva
