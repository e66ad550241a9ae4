/*
 * Sends simulated presses through the input system and checks which object hears them and in what
 * order. The fixture attaches listeners that write "name.event" into one shared string, and Heard
 * empties that string, so each expectation covers just what came since the last one. Other tests
 * skip the gesture and ask the hit test directly who would handle a point. Positions are measured
 * from the middle of the screen.
 */
#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "support/ui_test.h"

namespace korva {
namespace {

class PointerTest : public UiTest {
 protected:
  // Notes each event that reaches the object.
  ObjectRef Listen(ObjectRef object) {
    const auto events = object->Add<PointerEvents>();
    const auto note = [&](auto& event, std::string what) {
      // The entry is put together now and captured by value, so a later change of the object's
      // name does not show in the log.
      event.Add(events, [this, entry = object->name + "." + what](const PointerEvent& pointer) {
        heard_ += (heard_.empty() ? "" : " ") + entry;
        last = pointer;
      });
    };
    note(events->onDown, "down");
    note(events->onUp, "up");
    note(events->onClick, "click");
    note(events->onBeginDrag, "begin");
    note(events->onDrag, "drag");
    note(events->onEndDrag, "end");
    return object;
  }
  ObjectRef Button(std::string name, Vec2 position = {0, 0}, ObjectRef parent = {}) {
    return Listen(Target(std::move(name), position, {200, 200}, parent));
  }
  std::string Heard() { return std::exchange(heard_, ""); }
  static std::string HandlerAt(Vec2 point) {
    // Gives the object that would handle the press, which may be a parent of the one that is hit.
    const ObjectRef handler = HitTest::HandlerAt(OnScreen(point));
    return handler ? handler->name : "none";
  }

  PointerEvent last;

 private:
  std::string heard_;
};

TEST_F(PointerTest, AGestureStaysWithWhatWasPressedAndClicksOnlyOverIt) {
  Button("A");
  Button("B", {300, 0});
  Tap({0, 0});
  EXPECT_EQ(Heard(), "A.down A.up A.click");

  Down({0, 0});
  MoveTo({5, 0});
  // Five units are too little to begin a drag.
  EXPECT_EQ(Heard(), "A.down");
  MoveTo({300, 0});
  // Counted from the last position, 5, and not from the press at 0, while the press position stays
  // the centre of the screen in pixels.
  EXPECT_THAT(last.delta, IsAbout(295, 0));
  EXPECT_THAT(last.pressPosition, IsAbout(540, 960));
  Up();
  EXPECT_EQ(Heard(), "A.begin A.drag A.up A.end");

  // Leaving A and coming back still clicks, though a drag has begun. The click falls between up
  // and end.
  Down({0, 0});
  MoveTo({300, 0});
  MoveTo({50, 0});
  Up();
  EXPECT_EQ(Heard(), "A.down A.begin A.drag A.drag A.up A.click A.end");
}

TEST_F(PointerTest, APressGoesToWhatIsDrawnLastAndRises) {
  // Above has no size of its own: it hears what hits its icon, which reaches 50 to each side,
  // where Below reaches 100.
  const ObjectRef below = Button("Below"), above = Listen(Box("Above", {0, 0}, {0, 0}));
  const ObjectRef icon = Target("Icon", {0, 0}, {100, 100}, above);
  Box("Decoration", {0, 0}, {500, 500})->Add<Image>();
  EXPECT_EQ(HandlerAt({0, 0}), "Above");
  EXPECT_EQ(HandlerAt({70, 0}), "Below");
  // Widens the icon's reach from 50 to 80, which takes in 70. The quarter turn below points that
  // padding up and down, so 70 is out of reach again.
  icon->Find<Image>()->raycastPadding = {30, 0};
  EXPECT_EQ(HandlerAt({70, 0}), "Above");
  icon->SetAngle(90);
  EXPECT_EQ(HandlerAt({70, 0}), "Below");
  above->Find<PointerEvents>()->SetEnabled(false);
  // The icon still catches the press with nobody to hear it, and the press does not fall through
  // to Below.
  EXPECT_EQ(HandlerAt({0, 0}), "none");
  below->Add<Canvas>()->sortingOrder = 1;
  EXPECT_EQ(HandlerAt({0, 0}), "Below");
  below->SetScale(0);
  EXPECT_EQ(HandlerAt({0, 70}), "none");
}

TEST_F(PointerTest, GroupsMasksAndTheScreensEdgeGatePresses) {
  Button("Behind");
  const ObjectRef panel = Box("Panel", {0, 0}, {100, 100});
  Button("Front", {0, 0}, panel);
  const auto group = panel->Add<CanvasGroup>();
  group->alpha = 0;
  // An invisible group still takes presses. Front reaches to 100, until the mask cuts it to the
  // panel's 50.
  EXPECT_EQ(HandlerAt({80, 0}), "Front");
  panel->Add<RectMask>();
  EXPECT_EQ(HandlerAt({80, 0}), "Behind");
  group->interactable = false;
  // A group that is not interactable still blocks what is behind it; one that does not block
  // raycasts lets the press through.
  EXPECT_EQ(HandlerAt({0, 0}), "none");
  group->blocksRaycasts = false;
  EXPECT_EQ(HandlerAt({0, 0}), "Behind");

  Button("Edge", {540, 0});
  EXPECT_EQ(HandlerAt({530, 0}), "Edge");
  // The button reaches to 640, but the screen ends at 540.
  EXPECT_EQ(HandlerAt({550, 0}), "none");
}

TEST_F(PointerTest, CollidersTakePressesUnlessTheUiShieldsThem) {
  const ObjectRef log = Listen(Object::Create("Log"));
  log->SetPosition(Vec2(2, 0));
  log->Add<BoxCollider2D>();
  Make<BoxCollider2D>("Deaf")->size = {9, 9};
  Listen(Box("Trigger", {200, 0}, {0, 0}))->Add<BoxCollider2D>()->size = {100, 100};
  // UI position 200 lies over world x 2, where Log is. Deaf covers that point as well but has no
  // listener, and a collider on a UI object hears nothing.
  Tap({200, 0});
  EXPECT_EQ(Heard(), "Log.down Log.up Log.click");
  Target("Shield", {0, 0}, {1000, 1000});
  Tap({200, 0});
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AGestureThatIsCutShortEndsWithoutAClick) {
  const ObjectRef button = Button("A");
  Down({0, 0});
  MoveTo({20, 0});
  // Losing the focus ends the gesture, so the release after it adds no second up.
  Input::QueueFocusLost();
  Up();
  EXPECT_EQ(Heard(), "A.down A.begin A.drag A.up A.end");
  EXPECT_FALSE(Input::IsPointerDown());

  Down({0, 0});
  button->SetActive(false);
  Step();
  // Being active again does not bring the gesture back: the move of 20 begins no drag.
  button->SetActive(true);
  MoveTo({20, 0});
  Up();
  EXPECT_EQ(Heard(), "A.down A.up");

  Button("B", {300, 0});
  Down({0, 0});
  Destroy(button);
  Step();
  MoveTo({300, 0});
  Up();
  Down({300, 0});
  // Presses again with no release in between. The press before it is closed with an up and no
  // click.
  Tap({300, 0});
  EXPECT_EQ(Heard(), "A.down B.down B.up B.down B.up B.click");
}

TEST_F(PointerTest, PollingSeesEveryPhaseEvenOfAQuickTap) {
  using enum TouchPhase;
  std::vector<TouchPhase> phases;
  const auto poll = [&] {
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
  };
  Down({0, 0}), poll();
  Step(), poll();
  MoveTo({1, 0}), poll();
  Up(), poll();
  Step(), poll();
  // Down and up both come before the poll, yet they are spread over two frames: this poll sees
  // Began and the next one Ended.
  Tap({0, 0}), poll();
  Step(), poll();
  Step(), poll();
  EXPECT_THAT(phases, testing::ElementsAre(Began, Stationary, Moved, Ended, Began, Ended));
}

}  // namespace
}  // namespace korva
