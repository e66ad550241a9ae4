/*
 * Drives a small scene through the playtest tool, by direct calls and by text commands with JSON
 * replies, as a script would. BuildScene lays out objects that can be pressed, are covered, or are
 * hidden for different reasons, and their handlers leave traces in Prefs. The tests look, tap,
 * type and move the clock, then read those traces or the replies. Several expectations are window
 * pixels worked out from the canvas places in BuildScene.
 */
#include "playtest/playtest.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/graphics/png.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "platform/disk_files.h"
#include "playtest/commands.h"
#include "support/folders.h"

namespace korva {
namespace {

using testing::HasSubstr;

// Places are canvas pixels from the middle of the screen; in the window, everything is half as large.
ObjectRef Target(std::string name, ObjectRef parent, Vec2 position = {0, 0}, Vec2 size = {200, 100}) {
  const ObjectRef object = Object::Create(std::move(name), parent);
  object->anchoredPosition = Vec3(position, 0);
  object->sizeDelta = size;
  // Lets a press land on the image, so that it can also block what lies beneath it.
  object->Add<Image>()->raycastTarget = true;
  return object;
}

// Counts its clicks in the preference of its name.
ObjectRef Clickable(ObjectRef object) {
  const auto events = object->Add<PointerEvents>();
  // The handler holds its own copy of the name.
  events->onClick.Add(events, [name = object->name] { Prefs::SetInt(name, Prefs::GetInt(name) + 1); });
  return object;
}

void BuildScene() {
  const ObjectRef ui = Object::Create("UI")->Add<Canvas>();
  const ObjectRef buy = Clickable(Target("Buy now", ui, {0, 800}));
  buy->Find<Image>()->sprite = Assets::Sprite("splash/app_icon");
  Object::Create("Caption", buy)->Add<Text>()->text = "<b>200</b> coins";

  // Spans 0 to 200 across, while the cover added later spans -150 to 150, so a strip of 50 canvas
  // pixels stays free to press. The next target spans -100 to 100 and is wholly covered.
  Clickable(Target("Peeking", ui, {100, 0}));
  Clickable(Target("Covered", ui));
  Target("Cover", ui, {0, 0}, {300, 300});

  // From here to the clipped target, each hidden object has its own cause: inactive, no height,
  // off the screen, in a group with no opacity, or outside its list's mask. The canvas is 1080
  // wide, so its right edge is at 540, and the outside target starts at 600.
  Target("Inactive", ui)->SetActive(false);
  Target("Flat", ui)->localScale.y = 0;
  Target("Outside", ui, {700, 0});
  const ObjectRef fader = Target("Fader", ui, {0, -300});
  fader->Add<CanvasGroup>()->alpha = 0;
  Target("Faded", fader);
  const ObjectRef list = Target("List", ui, {0, -500});
  list->Add<RectMask>();
  // Covers 100 to 200 above the list's middle, while the mask ends at 50.
  Target("Clipped", list, {0, 150});

  const auto field = Target("Field", ui, {0, -800})->Add<InputField>();
  field->label = Object::Create("Label", field)->Add<Text>();
  field->onSubmit.Add(field, [](const std::string& text) { Prefs::SetString("Typed", text); });

  // Stands outside the canvas, so that a tap must also reach an object that has a collider and no
  // image.
  Clickable(Object::Create("Cutter"))->Add<BoxCollider2D>()->offset = {-4, 4};
}

class PlaytestTest : public testing::Test {
 protected:
  Json Run(std::string_view command) { return Json::parse(RunCommand(game, command)); }
  // Empty for a command that succeeds.
  std::string ErrorOf(std::string_view command) { return Run(command).value("error", ""); }

  Playtest game{{.scene = BuildScene}};
};

TEST_F(PlaytestTest, LookListsWhatCanBeSeenAndWhereToPress) {
  const Json look = Run("look");
  EXPECT_EQ(look["scene"], "Test");
  std::map<std::string, Json> seen;
  for (const Json& object : look["objects"]) seen[object["path"]] = object;

  // The window is 540 by 960 at half scale, with y counted downwards: the middle is at 270 and 480
  // - 800 / 2 = 80. The rect of 100 by 50 therefore starts at 270 - 50 = 220 and 80 - 25 = 55.
  EXPECT_EQ(seen["UI/Buy now"], Json::parse(R"({"path": "UI/Buy now", "types": ["Image", "PointerEvents"],
      "rect": [220, 55, 100, 50], "sprite": "splash/app_icon", "press": [270, 80]})"));
  EXPECT_EQ(seen["UI/Buy now/Caption"]["text"], "200 coins");
  // A covered object is still listed, but without a place to press. Here at() throws if the object
  // is missing, where [] would add an empty entry and pass.
  EXPECT_FALSE(seen.at("UI/Covered").contains("press"));
  for (const char* hidden : {"Inactive", "Flat", "Outside", "Fader/Faded", "List/Clipped"}) {
    EXPECT_FALSE(seen.contains(std::string("UI/") + hidden) || game.IsVisible(hidden)) << hidden;
  }
}

TEST_F(PlaytestTest, TapReachesWhatAFingerCouldAndSaysWhyNotOtherwise) {
  for (const char* path : {"UI/Buy now", "Caption", "Peeking", "Cutter"}) game.Tap(path);
  // One click on the button itself and one through its caption, a child with no handler of its
  // own.
  EXPECT_EQ(Prefs::GetInt("Buy now"), 2);
  EXPECT_EQ(Prefs::GetInt("Peeking"), 1);
  EXPECT_EQ(Prefs::GetInt("Cutter"), 1);
  EXPECT_THAT(ErrorOf("tap Covered"), HasSubstr("lands on UI/Cover"));
  EXPECT_THAT(ErrorOf("tap Faded"), HasSubstr("not visible"));
  // A part of a name does not match: the object is called "Buy now".
  EXPECT_THAT(ErrorOf("tap now"), HasSubstr("there is no"));
}

TEST_F(PlaytestTest, AScriptPressesTypesAndMovesTheCalendar) {
  // The two-pixel move between down and up must still count as a click, and typing needs the tap
  // on the field before it. The doubled space must survive the splitting of the command. The wait
  // of 7200 seconds, two hours, carries the date past the end of February although the game is
  // paused.
  for (const char* command : {"down 270 80", "move 272 81", "up", "wait 0.1", "tap Field", "type so  tasty!",
                              "date 2027-02-28T23:00:00", "pause", "wait 7200 60", "resume"}) {
    EXPECT_EQ(Run(command), (Json{{"ok", true}})) << command;
  }
  // The click, the typed text and the moved calendar must all outlast a relaunch.
  game.Relaunch();
  EXPECT_EQ(Prefs::GetInt("Buy now"), 1);
  EXPECT_EQ(Prefs::GetString("Typed"), "so  tasty!");
  EXPECT_EQ(Calendar::Format(Calendar::Now()), "2027-03-01T01:00:00");
}

// Turned sideways, the screen is 3:4 and 1920 pixels high in the middle of the window, and the next frame re-lays it.
TEST_F(PlaytestTest, ANewSizeReLaysTheScreenForTheNextCommand) {
  EXPECT_EQ(Run("size 960x540"), (Json{{"ok", true}}));
  EXPECT_EQ(Run("wait 0.02"), (Json{{"ok", true}}));
  const Json look = Run("look");
  std::map<std::string, Json> seen;
  for (const Json& object : look["objects"]) seen[object["path"]] = object;
  // The scale is 540 / 1920 = 0.28125, so the 1440 pixels of width become 405 and start at (960 -
  // 405) / 2 = 277.5, given as 277. The button's middle is at 270 - 800 * 0.28125 = 45.
  EXPECT_EQ(seen["UI"]["rect"], Json::parse("[277, 0, 405, 540]"));
  EXPECT_EQ(seen["UI/Buy now"]["press"], Json::parse("[480, 45]"));
  game.Tap("UI/Buy now");
  EXPECT_EQ(Prefs::GetInt("Buy now"), 1);
}

TEST_F(PlaytestTest, BadCommandsAreAnsweredAndChangeNothing) {
  const DateTime before = Calendar::Now();
  // Covers unknown words, a byte that is not valid UTF-8, missing, surplus and malformed
  // arguments, values out of range, a day that does not exist, and typing with no field in focus.
  // The reply must be valid JSON even for the stray byte, since Run parses it.
  for (const char* command : {"dance",
                              "\xFF",
                              "wait",
                              "wait soon",
                              "wait -1",
                              "wait nan",
                              "wait 1 0",
                              "wait 1 1 1",
                              "down 5",
                              "down 1e30 0",
                              "tap",
                              "type unfocused",
                              "date 2026-02-30",
                              "shot /no/such.png",
                              "play",
                              "play 1.5",
                              "monkey 1",
                              "monkey 1 -1",
                              "size",
                              "size 10x10",
                              "size 5 5",
                              "size 540x960 1"}) {
    EXPECT_NE(ErrorOf(command), "") << command;
  }
  // A refused wait or date must leave the clock alone.
  EXPECT_EQ(Calendar::Now(), before);
}

TEST_F(PlaytestTest, NothingIsDrawnUntilAPictureIsAskedForAlsoAfterARelaunch) {
  const TempFolder temp;
  for (int launch = 0; launch < 2; ++launch) {
    game.Wait(1);
    // Textures must not be loaded by running alone; the second round asks the same of a relaunched
    // game that had drawn before.
    EXPECT_EQ(Texture::BytesInUse(), 0u);
    game.Shot(temp / "shot.png");
    const Bitmap shot = DecodePng(DiskFiles().Read(temp / "shot.png").value()).value();
    ASSERT_EQ(shot.size, Vec2i(540, 960));
    // Four bytes a pixel: the first index is pixel (270, 60), inside the button that spans rows 55
    // to 104, and the other is the top left corner. A blank picture would have them equal.
    EXPECT_NE(shot.pixels[4 * (60 * 540 + 270)], shot.pixels[0]);
    const Json stats = Run("stats");
    EXPECT_GT(stats["draw_calls"], 0);
    EXPECT_GT(stats["texture_bytes"], 0);
    EXPECT_EQ(stats["errors"], 0);
    game.Relaunch();
  }
}

}  // namespace
}  // namespace korva
