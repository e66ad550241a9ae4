/*
 * Plays whole meals with the finger: pressing, dragging to a mouth, waiting and letting go.
 * Results are read from the playing animation, the food's sprite, which moves on with each state
 * of eating, and the saved coins. Foods differ in how they are taken, and those from the mart and
 * for the pet need a first press to open them. Several tests therefore offer a food once before
 * dragging it. A held food sits kLift away from the finger, which is why kLift is subtracted
 * wherever the food itself should be at the mouth.
 */
#include "engine/physics/box_collider_2d.h"
#include "game/core/task_controller.h"
#include "game/live/pet_controller.h"
#include "show.h"

namespace korva {
namespace {

using enum FoodInteraction;

// The finger goes straight to its place, without the steps between that would make it easier.
TEST(Eating, EveryFoodCanBeEatenToItsEndHoweverItIsHeld) {
  constexpr int kFoodsPerShow = 4, kPets = 4;
  int eaten = 0;
  for (Vec2 hold : {-kLift, Vec2(0)}) {  // With the food at the mouth, and with the finger.
    for (FoodOrigin origin : {FoodOrigin::Ship, FoodOrigin::MiniMart, FoodOrigin::Pet}) {
      // The table can be read only once a game runs, so total starts at 1 just to enter the loop
      // and gets its real value inside. Each round serves the next four foods, the last one what
      // is left.
      for (int first = 0, total = 1; first < total; first += kFoodsPerShow) {
        // The pet changes with each show, and the second way of holding starts two pets further
        // on. The same foods thus meet another pet: 0 in the first show, then 2.
        Show game(WithPet({.day = 3}, (first / kFoodsPerShow + (hold == Vec2(0) ? 2 : 0)) % kPets));
        const auto& table = FoodDataController::Instance()->FoodsOf(origin);
        total = static_cast<int>(table.size());
        game.Start({table.begin() + first, table.begin() + std::min(first + kFoodsPerShow, total)},
                   origin == FoodOrigin::Ship ? TaskType::FoodShipping : TaskType::MinimartShopping);

        int refunds = 0;
        for (const auto& food : game.foods) {
          game.EatUp(*food, hold);
          // A finished food pays back 120 percent of its price in whole coins, so a price of 7
          // gives 42 / 5 = 8. Multiplying first keeps the fraction until the end.
          refunds += food->Data().Price * 6 / 5;
          EXPECT_EQ(food->avatar->sprite, food->Data().EatingStateSprites.back()) << food->Data().Name;
          // The middle of the sprite's lower edge must be within the parent's area again.
          EXPECT_TRUE(food->object()->parent()->WorldRect().Contains(food->avatar->object()->WorldRect().At({0.5f, 0})))
              << food->Data().Name << " was not put back";
        }
        eaten += Character().NumFoodsEaten;
        EXPECT_EQ(SavedGame().Coin, refunds);
        game.WaitFor("Claim");
        // The claim is offered but not yet tapped, so the live has not been counted.
        EXPECT_EQ(SavedGame().LiveTaskIndex, 0);
      }
    }
  }
  // The three tables hold 153 foods, and each is eaten once per way of holding. A food left out by
  // the rounds above would show here.
  EXPECT_EQ(eaten, 2 * 153);
}

TEST(Eating, TheLastTasteColoursHerFaceAtRestAndAtAPress) {
  struct Case {
    Taste taste;
    std::string atRest, atPress;
  };
  // After Sweet or None a press brings the usual Cute face, while the seven other tastes keep
  // their own face through it.
  for (const auto& [taste, atRest, atPress] : {Case{Taste::Sweet, "Licklips", "Cute"},
                                               {Taste::None, "Idle", "Cute"},
                                               {Taste::Sour, "Mouth_Sour", "Mouth_Sour"},
                                               {Taste::Spicy, "Mouth_Spicy", "Mouth_Spicy"},
                                               {Taste::Hot, "Mouth_Blow", "Mouth_Blow"},
                                               {Taste::Cool, "Mouth_Cool", "Mouth_Cool"},
                                               {Taste::Bitter, "Mouth_Bitter", "Mouth_Bitter"},
                                               {Taste::Onion, "Mouth_Onion", "Mouth_Onion"},
                                               {Taste::Wasabi, "Mouth_Wasabi", "Mouth_Wasabi"}}) {
    Show game({});
    game.Start(Slices(6, taste), TaskType::LiveSushiMaking);
    game.Offer(*game.foods[0]);
    EXPECT_TRUE(game.Playing("Streamer").starts_with(atRest)) << atRest;
    // Presses another food than the one tasted, since the face must come from the last taste.
    game.Press(*game.foods[5]);
    EXPECT_TRUE(game.Playing("Streamer").starts_with(atPress)) << atPress;
  }
}

TEST(Eating, AFoodThatIsLetGoBeforeTheMouthGoesBackWhole) {
  Show game({.day = 3});
  game.Start({FirstFood(FoodOrigin::Ship, DragWhole), FirstFood(FoodOrigin::Ship, DragPiece)}, TaskType::FoodShipping);
  for (const auto& food : game.foods) {
    const Vec2 place = game.PlaceOf(food->avatar);
    game.Press(*food);
    // 150 to the side is close enough to open her mouth but not to bite, so the food must come
    // back in its first state even after two seconds.
    game.Move(game.MouthFor(*food) - kLift + Vec2(150, 0));
    game.Wait(2);
    EXPECT_EQ(game.Playing("Streamer"), "Mouth_Open");
    game.Release();
    EXPECT_EQ(game.Playing("Streamer"), "Idle");
    EXPECT_EQ(game.PlaceOf(food->avatar), place);
    EXPECT_EQ(food->avatar->sprite, food->Data().EatingStateSprites[0]);
  }
}

TEST(Eating, AFoodThatMeetsTheMouthFirstWaitsUntilTheBodyHasOpenedIt) {
  Show game({});
  game.Start(Slices(2), TaskType::LiveSushiMaking);
  const FoodItem& food = *game.foods[0];
  const Vec2 atMouth = game.MouthFor(food) - kLift;
  // With the body switched off, the food touches the mouth first, an order that an ordinary drag
  // cannot produce.
  Character().boxBody->SetEnabled(false);  // It lies all round the mouth.
  game.Press(food);
  game.Move(atMouth);
  game.Wait(1);
  Character().boxBody->SetEnabled(true);
  game.Wait(1);
  EXPECT_EQ(game.Playing("Streamer"), "Cute");

  // Leaving for a moment and returning makes a new contact, this time with the body on, and that
  // one gets the food eaten.
  game.Move(atMouth + Vec2(150, 0));
  game.Wait(0.1f);
  game.Move(atMouth);
  game.Wait(1);
  EXPECT_TRUE(food.IsCompletelyEaten());
}

TEST(Eating, APackedDrinkIsOpenedByOnePressAndThenDrunkWithoutAPause) {
  Show game({.day = 3});
  game.Start({FirstFood(FoodOrigin::MiniMart, Drink)}, TaskType::MinimartShopping);
  const FoodItem& drink = *game.foods[0];
  // This press only opens the pack: the drink moves to its second sprite and is not drunk yet.
  game.Offer(drink);
  EXPECT_EQ(drink.avatar->sprite, drink.Data().EatingStateSprites[1]);

  game.Press(drink);
  game.Move(game.MouthFor(drink) - kLift);
  game.WaitUntil([&] { return game.Playing("Streamer") == "Mouth_Drink"; }, 1);
  game.Move({20, 900});  // It stays at her mouth without the finger.
  // Happy follows only if the drinking ran to its end in one go after the finger had left.
  game.WaitUntil([&] { return game.Playing("Streamer") != "Mouth_Drink"; }, 3);
  EXPECT_EQ(game.Playing("Streamer"), "Happy");
}

TEST(Eating, SheAndThePetLeaveEachOthersFoodAlone) {
  Show game(WithPet({.day = 3}));
  game.Start({FirstFood(FoodOrigin::Pet, DragWhole), FirstFood(FoodOrigin::MiniMart, DragWhole)},
             TaskType::MinimartShopping);
  for (int i = 0; i < 2; ++i) {
    const FoodItem& food = *game.foods[i];
    game.Offer(food);
    game.Press(food);
    // Index 1 - i takes the other food's mouth, so the pet's food is held to hers and hers to the
    // pet's.
    game.Move(game.MouthFor(*game.foods[1 - i]) - kLift);
    game.Wait(2);
    game.Release();
    // Still the sprite of an opened pack, so two seconds at the wrong mouth took no bite.
    EXPECT_EQ(food.avatar->sprite, food.Data().EatingStateSprites[1]);
  }
  game.EatUp(*game.foods[1]);
  game.EatUp(*game.foods[0]);
  EXPECT_EQ(game.Playing("Streamer"), "Happy");
  EXPECT_EQ(game.Playing("Pet/Animal"), "Happy");
}

TEST(Eating, AFinishedFoodIsRefundedAndReportedEvenIfAnotherBiteIsRefusedMeanwhile) {
  for (auto [origin, mission] : {std::pair{FoodOrigin::Ship, TaskType::FoodShipping},
                                 {FoodOrigin::MiniMart, TaskType::MinimartShopping},
                                 {FoodOrigin::Pet, TaskType::PetFoodShopping}}) {
    Show game(WithPet({.day = 3}));
    const FoodData data = FirstFood(origin, DragWhole);
    // The reference is good only until the relaunch below, so IsDone has to be read before that.
    // Assigning through it makes the served food the one the mission asks for.
    TaskData& task = TaskController::Instance()->CurrentTasks.at(0);
    task = {.Type = mission, .RequiredFood = data.ID};
    // Pet food is served in a mart show, although its mission has a kind of its own.
    game.Start({data}, origin == FoodOrigin::Ship ? mission : TaskType::MinimartShopping);
    const FoodItem& food = *game.foods[0];
    if (origin != FoodOrigin::Ship) game.Offer(food);
    game.Press(food);
    game.Move(game.MouthFor(food) - kLift);
    game.WaitUntil([&] { return food.IsCompletelyEaten(); }, 5);

    // The food is used up but its end has not been settled yet. Asking both eaters for another
    // bite now must lose neither the report nor the refund.
    Character().Eat();
    PetController::Instance()->Eat();
    game.Wait(1);
    EXPECT_TRUE(task.IsDone) << EnumName(mission);
    game.Relaunch();
    EXPECT_EQ(SavedGame().Coin, data.Price * 6 / 5);
  }
}

TEST(Outfit, OnlyAnOwnedOneIsPutInUse) {
  Show game({.day = 3, .owned = {"0,2", "0", "0", "0", "-1"}, .inUse = {0, 0, 0, 0, -1}});
  const auto worn = [&](std::string_view path) { return game.Find<Skeleton>(path)->SkinName(); };
  EXPECT_FALSE(game.IsVisible("Pet/Animal"));
  Character().ChangeSkin(2);
  // 5 is not owned: she wears it on stage, but the portrait and the saved choice stay at 2, which
  // is what returns after the relaunch.
  Character().ChangeSkin(5);
  EXPECT_EQ(worn("Streamer"), "outfit_5");
  EXPECT_EQ(worn("Complete/Card/Backdrop/Window/PhotoPlace/Photo/Portrait"), "outfit_2");

  game.Relaunch();
  ReachHome(game);
  EXPECT_EQ(worn("Streamer"), "outfit_2");
}

}  // namespace
}  // namespace korva
