// The steps of the sushi game, its slots and its cuts.
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "game/cooking/cut_point.h"
#include "game/cooking/kitchen.h"
#include "game/cooking/rolled_sushi.h"
#include "game/core/global_controller.h"
#include "support/ads.h"
#include "support/services.h"

namespace korva {
namespace {

using testing::ElementsAre;

// The order matters: TaskDone lists positions in this vector, such as 2 for the salmon wrap.
const std::vector kWanted{id::kAvocado, id::kCucumber, id::kSalmonWrap, id::kBrownRice};

// The log that is still being cut is a RolledSushi too, so it is taken off. After five cuts six
// are found, which gives 5.
int SliceCount(const Kitchen& kitchen) { return kitchen.game->object()->FindAllInChildren<RolledSushi>().size() - 1; }

// World positions are in units from the middle of the screen. They become screen pixels first, and
// then window pixels.
Vec2 InWindow(const ObjectRef& object) {
  return Screen::ToWindow(Vec2(object->Position()) * kPixelsPerUnit + Screen::Size() / 2.f);
}

// Where the finger of a hand is, once the hand shows.
Vec2 AwaitHand(Kitchen& kitchen, const std::string& hand) {
  kitchen.WaitFor(hand + "/Hand/Finger", 4);
  return InWindow(kitchen.Find(hand));
}

TEST(SushiRollGame, ANewPlayerMakesAPlateByFollowingTheHand) {
  Kitchen kitchen({});
  // Taps where the hand points once for each slot, then follows the hand to Done. Done must stay
  // hidden until the last slot is filled, and the pause lets each piece land before the next tap.
  const auto fill = [&](int slots) {
    const Vec2 row = AwaitHand(kitchen, "ScreenHand");
    for (int i = 0; i < slots; ++i) {
      EXPECT_FALSE(kitchen.IsVisible("SushiRoll/Done"));
      kitchen.TapAt(row);
      kitchen.Wait(0.9f);
    }
    kitchen.TapAt(AwaitHand(kitchen, "ScreenHand"));
  };
  // One wrap, one rice and three fillings.
  for (int slots : {1, 1, 3}) fill(slots);
  for (int cut = 1; cut <= 5; ++cut) {
    kitchen.Guide();
    kitchen.Step(2);
    const Vec2 start = AwaitHand(kitchen, "StageHand");
    kitchen.Wait(0.5f);
    // The hand moves along the stroke, so its places half a second apart give the start and the
    // end of the swipe.
    kitchen.Drag(start, AwaitHand(kitchen, "StageHand"));
    ASSERT_EQ(SliceCount(kitchen), cut);
  }
  kitchen.Wait(0.5f);
  EXPECT_FALSE(kitchen.IsVisible("StageHand/Hand/Finger"));
  // One topping for each of the six slices.
  fill(6);

  kitchen.WaitFor(Kitchen::kGoLive);
  EXPECT_EQ(kitchen.haptics().back(), HapticType::Success);
  EXPECT_TRUE(TaskController::Instance()->CurrentTasks.at(0).IsDone);
  ASSERT_EQ(kitchen.game->Result().size(), 6u);
  EXPECT_EQ(kitchen.game->Result()[0].Taste, Taste::Generic);
  const auto steps = AnalyticsEvents("complete_sushistep");
  ASSERT_EQ(steps.size(), 6u);
  // The event name pads the step to three digits, but the parameter does not.
  EXPECT_EQ(steps[0],
            (RecordedEvent{"complete_sushistep_day_000_live_000_step_001", {{"day_live_step", "000_000_1"}}}));
  EXPECT_EQ(steps[5].name, "complete_sushistep_day_000_live_000_step_006");

  kitchen.Tap(Kitchen::kGoLive);
  SkipAdIfAny(kitchen);
  kitchen.Wait(1);
  // Going live destroys the game, and a reference to a destroyed object tests as false.
  EXPECT_FALSE(kitchen.game);
  EXPECT_EQ(*GlobalController::CurrentStage, StageScreen::LiveStream);
}

TEST(SushiRollGame, OnlyWhatIsLeftInASlotCountsForMissionsAndTaste) {
  Kitchen kitchen({.day = 2, .forTesting = true}, kWanted);
  // The last two replace the first two, which leaves cucumber, sour herring and chili; then comes wasabi.
  kitchen.MakePlate({.wrap = id::kSalmonWrap,
                     .fillings = {id::kChili, id::kAvocado, id::kChili, id::kCucumber, id::kHerring},
                     .topping = id::kWasabi});
  // The wrap, at position 2, is done first and the cucumber, at 1, second. The avocado at 0 was
  // replaced before Done, and the brown rice at 3 was never laid.
  EXPECT_THAT(TaskController::Instance()->TaskDone, ElementsAre(2, 1));
  for (const FoodData& food : kitchen.game->Result()) EXPECT_EQ(food.Taste, Taste::Sour);
}

TEST(SushiRollGame, ASheetInPiecesTilesTheMatAndGoesWhenItIsReplaced) {
  Kitchen kitchen({.day = 2, .forTesting = true});
  const ObjectRef field = kitchen.game->ingredientFields[0];
  kitchen.Choose(id::kSalmonWrap);
  kitchen.Wait(0.8f);
  // Three pieces take longer to land than one sheet: Done is still hidden after 0.8 seconds and
  // shows by 1.0.
  EXPECT_FALSE(kitchen.IsVisible("SushiRoll/Done"));
  kitchen.Wait(0.2f);
  EXPECT_TRUE(kitchen.IsVisible("SushiRoll/Done"));
  EXPECT_FALSE(kitchen.CanTap("SushiRoll/Done")) << "it is still popping";
  ASSERT_EQ(field->ChildCount(), 3);
  // The pieces lie at 1.65, 0 and -1.65, so that they are centred on the mat.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(field->Child(i)->LocalPosition().y, 1.65f * (1 - i), 1e-4f);

  kitchen.Choose(id::kSeaweed);
  kitchen.Wait(0.6f);
  // All three old pieces must be gone, not just the first, and the single sheet lies in the
  // middle.
  ASSERT_EQ(field->ChildCount(), 1);
  EXPECT_EQ(field->Child(0)->LocalPosition(), Vec3(0));
  EXPECT_EQ(kitchen.game->rolledSushi->body->sprite->name, "sushi/wrap_seaweed_body");
}

TEST(SushiRollGame, TheMatRollsUpWhatLiesOnIt) {
  Kitchen kitchen({.day = 2});
  kitchen.Lay({id::kSeaweed});
  kitchen.Lay({id::kWhiteRice});
  for (int filling : {id::kTuna, id::kCucumber, id::kEggRoll}) kitchen.Choose(filling);
  kitchen.WaitFor("SushiRoll/Done");
  // Along the first filling, which the roller passes first.
  const ObjectRef filling = kitchen.game->ingredientFields[2]->Child(0);
  // Reads 31 pixels, ten apart, on a level line through the filling, each as the sum of its red,
  // green and blue.
  const auto row = [&] {
    const Bitmap picture = kitchen.Picture();
    const Vec2i middle = InWindow(filling);
    std::vector<int> pixels;
    for (int x = middle.x - 150; x <= middle.x + 150; x += 10) {
      const auto pixel = picture.pixels.begin() + 4 * (middle.y * picture.size.x + x);
      pixels.push_back(pixel[0] + pixel[1] + pixel[2]);
    }
    return pixels;
  };
  // The picture before rolling has to be taken before Done is tapped, as the rolling begins then.
  const std::vector laid = row();

  kitchen.Tap("SushiRoll/Done");
  const ObjectRef roller = kitchen.game->bambooSushiRollMatMask;
  // Till the roller, which is some 1.8 units thick, has gone past it.
  kitchen.WaitUntil([&] { return roller->Position().y < filling->Position().y - 1.4f; }, 2);
  const std::vector rolled = row();
  int unchanged = 0;
  for (std::size_t i = 0; i < laid.size(); ++i) unchanged += std::abs(laid[i] - rolled[i]) < 8;
  // 31 / 8 is 3 in whole numbers, so at most two of the samples may look as before.
  EXPECT_LT(unchanged, std::ssize(laid) / 8) << "what lay there is rolled up, and the counter shows";
}

TEST(SushiRollGame, TakesNoIngredientOutsideItsOwnStep) {
  Kitchen kitchen({.day = 2, .forTesting = true}, kWanted);
  // Goes past the list straight to the game, as a late tap on a row that is sliding away would.
  const auto use = [&](int id) { kitchen.game->UseIngredient(FoodDataController::Instance()->Ingredients.at(id)); };
  kitchen.Lay({id::kSeaweed});
  EXPECT_FALSE(kitchen.CanTap(Kitchen::Row(id::kSeaweed))) << "the list is sliding away";
  // The wrap step is over and the rice step has not begun to take input, so the salmon wrap must
  // not fill the slot of either.
  use(id::kSalmonWrap);
  kitchen.Wait(2);
  EXPECT_FALSE(kitchen.IsVisible("SushiRoll/Done"));

  kitchen.Lay({id::kWhiteRice});
  kitchen.Lay({id::kTuna, id::kTuna, id::kTuna});
  use(id::kAvocado);
  kitchen.Guide();
  // The core still shows tuna, so the late avocado has replaced nothing.
  EXPECT_EQ(kitchen.game->rolledSushi->fillingFaces[0]->sprite->name, "sushi/tuna_core");

  for (int i = 0; i < 5; ++i) kitchen.Cut();
  kitchen.Lay(std::vector(6, id::kSesame));
  EXPECT_FALSE(kitchen.CanTap(Kitchen::Row(id::kSesame))) << "the list is sliding away";
  use(id::kWasabi);
  kitchen.WaitFor(Kitchen::kGoLive);
  for (const auto& slice : kitchen.game->sushiPlate->object()->FindAllInChildren<RolledSushi>()) {
    EXPECT_EQ(slice->topping->sprite->name, "sushi/top_sesame");
  }
  // The salmon wrap and the avocado are both wanted, so either would be listed here had it been
  // accepted.
  EXPECT_THAT(TaskController::Instance()->TaskDone, ElementsAre());
}

TEST(SushiRollGame, CasualStrokesCutTheLogIntoEqualSlices) {
  Kitchen kitchen({.day = 2});
  kitchen.Roll();
  // In window pixels from the middle of the guide.
  struct Stroke {
    Vec2 from, to;
    float seconds;
  };
  // Strokes run in both directions, straight and slanted, far past the guide or short of its ends,
  // quick and slow. Zero seconds marks the one that begins and ends within a frame.
  constexpr Stroke kStrokes[] = {{{0, 110}, {0, -110}, 0.3f},
                                 {{-60, -150}, {50, 380}, 0.05f},
                                 {{40, -40}, {30, 40}, 2},
                                 {{-20, 200}, {60, -400}, 0.1f},
                                 {{0, -100}, {0, 100}, 0}};
  int cuts = 0;
  for (const Stroke& stroke : kStrokes) {
    // The guide is waited for and read again before each stroke, since it belongs to the next cut.
    const Vec2 middle = kitchen.Guide().Center();
    if (stroke.seconds > 0) {
      kitchen.Drag(middle + stroke.from, middle + stroke.to, stroke.seconds);
    } else {  // All within one frame.
      kitchen.Down(middle + stroke.from);
      kitchen.Move(middle + stroke.to);
      kitchen.Up();
      kitchen.Step();
    }
    ASSERT_EQ(SliceCount(kitchen), ++cuts);
    // Each slice takes 1.1 units off the log: 5.5 remain after the first cut and 1.1 after the
    // fifth, which makes the rest a slice of the same size.
    EXPECT_NEAR(kitchen.game->rolledSushi->body->size.x, 1.1f * (6 - cuts), 1e-4f);
  }

  // The toppings list opens once the slices are on the plate, so their places can be compared from
  // here on.
  kitchen.WaitFor(Kitchen::Row(id::kSesame));
  const auto slices = kitchen.game->sushiPlate->object()->FindAllInChildren<RolledSushi>();
  ASSERT_EQ(slices.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(slices[i]->object()->LocalPosition(), kitchen.game->sushiPlatePosPlaceholders[i]->LocalPosition());
    EXPECT_NEAR(slices[i]->body->size.x, slices[0]->body->size.x, 1e-4f);
    EXPECT_EQ(slices[i]->body->object()->Angle(), 90);
    // Each slice is drawn over the one before it, with the bodies at 2, 4 and so on up to 12.
    EXPECT_EQ(slices[i]->body->sortingOrder, 2 * i + 2);
  }
}

TEST(SushiRollGame, AMissedCutDoesNothingAndMayBeTriedAgain) {
  Kitchen kitchen({.day = 2});
  kitchen.Roll();
  // One real cut comes first, so that there are hits of an earlier swipe that the tap could
  // wrongly reuse.
  kitchen.Cut();
  const Rect guide = kitchen.Guide();
  const Vec2 top = guide.At({0.5f, 0}), bottom = guide.At({0.5f, 1});

  kitchen.Down(top);  // A tap within one frame, with the hits of the last swipe still at hand.
  kitchen.Up();
  kitchen.Step();
  EXPECT_FALSE(kitchen.game->cutPoint->cutLine->IsEnabled());
  // One stroke is too short, one runs off sideways, and one comes in slanting from far to the
  // left. None may cut.
  kitchen.Drag(top, top + Vec2(0, 50));
  kitchen.Drag(top, top - Vec2(300, 0));
  kitchen.Drag(top - Vec2(250, 0), bottom);

  const auto obstacle = Object::Create("Obstacle")->Add<BoxCollider2D>();
  // Another collider lies right where the swipe passes, and the same stroke that cut before must
  // now do nothing.
  obstacle->object()->SetPosition(kitchen.game->cutPoint->object()->Position());
  kitchen.Cut();
  EXPECT_EQ(SliceCount(kitchen), 1);

  // With the obstacle out of the way the identical stroke cuts, so the misses have not used up the
  // guide.
  obstacle->SetEnabled(false);
  kitchen.Cut();
  EXPECT_EQ(SliceCount(kitchen), 2);
}

}  // namespace
}  // namespace korva
