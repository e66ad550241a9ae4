// The missions popup: the bar that leads to the chest, the day's rows, and the clock to midnight.
#include "game/core/task_controller.h"
#include "game/rewards/ui_daily_mission.h"
#include "game/rewards/ui_daily_mission_item.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "game/shell/ui_digital_clock.h"
#include "game/shell/ui_progress.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// The list and the well of the reward bar take their width from this too, so a change of x widens
// the whole popup's content.
constexpr Vec2 kRowSize{840, 186};
// BuildRow picks a row's plate by its index. If the list grew past the four colours given, the
// extra rows would compile and get a default Color; if it shrank, the surplus colours would not
// compile.
constexpr std::array<Color, TaskController::kMissionsPerList> kPlateColors{style::kBlush, Color::Hex(0xFFEDB5),
                                                                           Color::Hex(0xD2F2E6), Color::Hex(0xE6DAFA)};

// Builds the well with the hint, the bar and the prize, and hands the popup the parts that change
// at run time. The texts for the count and the reward are left without words here.
void BuildRewardBar(UIDailyMission& popup, Node card) {
  const Node well = card.Image("Goal", "ui/well").Size(kRowSize.x, 230).Pin(Align::kTop, 0, -215);
  well.Label("Hint", style::kSmall.WithSize(40), "Finish all to open the chest!").Size(560, 0).At(-112, 52);
  const Node bar = kit::ProgressBar(well, "Progress", {540, 80}, style::kGreen).At(-116, -40);
  popup.progress = bar;
  popup.txtProgress = bar.Label("Count", style::kNumber.WithSize(44)).At(0, 1);

  const Node prize = well.Group("Prize").At(292, 22);
  prize.Image("Glow", "ui/fx_glow").Size(330, 310).Tint(style::kYellow);
  const Node shut = prize.Image("Chest", "daily/chest").Size(200, 200);
  // The open chest is drawn over the shut one, and hides it.
  popup.rewardChecked = shut.Image("Open", "ui/coins_4").Fill();
  // A child of the open chest, so deactivating that takes the stamp along with it.
  Node(popup.rewardChecked).Image("Stamp", "daily/stamp").Size(76, 76).At(-146, -60);
  // The pulse is set on the shut chest, and the open one and its stamp hang under it, so they
  // swell along.
  shut.Plays(kit::Pulsing(1.05f, 1.4f));
  const Node tag = prize.Image("Tag", "ui/pill").Size(184, 64).At(6, -106);
  tag.Image("Coin", "ui/coin").Size(68, 68).Pin(Align::kLeft, 18, 0);
  // The coin's middle lies 18 from the tag's left edge and half its width is 34, so it ends at 52,
  // just where the text begins.
  popup.txtReward = tag.Label("Reward", style::kNumber.WithSize(40)).Fill(52, 0, 16, 0);
  popup.eSpark = kit::Twinkles(prize, "Twinkles", {220, 180});
  popup.eGet = kit::Sounding(kit::SparkleBurst(prize, "Burst", 340), "fanfare");
}

// The line under a row's title.
void Status(Node parent, std::string_view text, Color color) {
  // The text starts level with the row's title: half a row is 420, less 44 and half the text's
  // 360, which gives the title's left inset of 196. Both callers pass a parent centred on the row,
  // so the two lines fall on the same spot.
  parent.Label("Status", style::kSmall.WithColor(color), text).Size(360, 0).At(-44, -28).Aligned(Align::kLeft);
}

Ref<UIDailyMissionItem> BuildRow(Node grid, int index) {
  // Skip lies beside the row's button, not in it, so that the row does not sink under it.
  const Node row = grid.Group("Mission" + std::to_string(index + 1), kRowSize);
  // Added before the buttons, since the presses of both Go and Skip are bound to it.
  const auto item = row.Add<UIDailyMissionItem>();
  const Node go = kit::PictureButton(row, "Go", "ui/card", kRowSize).OnPress(item, &UIDailyMissionItem::OnTap),
             face = go.Face();
  item->buttonScript = go;
  // The tint, the "Done!" line and the stamp all hang under this node, so the one field checkMark
  // covers them together.
  const Node done = face.Image("Checked", "ui/box_flat").Fill(8).Tint(style::kGreen.WithAlpha(0.24f));
  item->checkMark = done;
  Status(done, "Done!", Color::Hex(0x4E9A3C));
  item->checkMarkIcon = done.Group("Place").Pin(Align::kRight, -132, 4).Image("Stamp", "daily/stamp").At(0, 90);
  // The chain ends at Icon, so the field holds the picture and not the coloured plate behind it.
  // The picture has no sprite until one is set.
  item->iconAvatar = face.Image("Plate", "ui/circle_flat")
                         .Size(146, 146)
                         .Tint(kPlateColors[index])
                         .Pin(Align::kLeft, 102, 4)
                         .Image("Icon")
                         .Fit(136, 136);
  item->txtMission = face.Label("Title", style::kNumber.WithSize(46)).Fill(196, 56, 276, 0).Aligned(Align::kLeft);

  const Node open = row.Group("ToDo").Fill();
  // The field takes the whole group and not just the Skip button, so that "Tap to play" comes and
  // goes with it.
  item->btnSkip = open;
  Status(open, "Tap to play", style::kPink);
  // The button spans from 260 to 24 off the row's right edge, and the title's right inset of 276
  // keeps the text 16 clear of it.
  const Node skip = kit::VideoButton(open, "Skip", "Skip", {236, 112}).Pin(Align::kRight, -142, 3);
  skip.OnPress(item, &UIDailyMissionItem::WatchAdsSkipMission);
  return item;
}

// Each row lies in a slot, which shows while there is no mission for it.
void BuildList(UIDailyMission& popup, Node card) {
  constexpr float kGap = 14, kInset = 16;
  // One gap fewer than there are rows: four rows would give 4 * (186 + 14) - 14 = 786.
  const Node list =
      card.Group("List", {kRowSize.x, TaskController::kMissionsPerList * (kRowSize.y + kGap) - kGap}).At(0, -82);
  // A slot is 16 lower than a row and its gap 16 larger, so both columns step by 200 and each slot
  // stays centred behind its row. Changing one gap or height alone would make them drift apart
  // down the list.
  const Node slots = list.Group("Slots").Column(kGap + kInset), rows = list.Group("Rows").Fill().Column(kGap);
  // Rows gather at the top, so a column that is shorter than its box still begins at the first
  // slot.
  rows.Get<LayoutGroup>()->alignment = Align::kTop;
  popup.grid = rows;
  for (int i = 0; i < TaskController::kMissionsPerList; ++i) {
    slots.Image("Slot", "ui/well")
        .Size(kRowSize.x - kInset, kRowSize.y - kInset)
        .Image("Star", "ui/icon_star_empty")
        .Scale(0.8f)
        .Tint(kWhite.WithAlpha(0.4f));
    // Pushed from the top down, so an index into listMissions matches the row's place.
    popup.listMissions.push_back(BuildRow(rows, i));
  }
}

}  // namespace

void BuildMissions(GameScene& scene) {
  auto [popup, card] = kit::Dialog<UIDailyMission>(scene.dialogs, "MissionsPopup", {960, 1350}, "Daily Missions");
  scene.hub->dailyMission = popup;
  card.At(0, -20);
  BuildList(*popup, card);
  BuildRewardBar(*popup, card);

  card.Label("ClockHint", style::kSmall.WithSize(40).WithColor(style::kSoftInk), "New missions in")
      .Pin(Align::kBottom, -170, 122);
  popup->clockReset = kit::Clock(card, "Clock").Pin(Align::kBottom, 180, 122);
  kit::CloseButton(card).OnPress(popup, &UIDailyMission::Hide);
}

}  // namespace korva
