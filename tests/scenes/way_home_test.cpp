// Wherever the game has been left, the automatic player finds its way on.
#include "game/shopping/shopper.h"
#include "playtest/player.h"

namespace korva {
namespace {

void FillCart(Shopper& game, std::string_view lastPick) {
  game.Enter("Mart");
  for (int i = 0; i < 3; ++i) game.Pick("ChipsCheese");
  game.Pick(lastPick);
}

struct Errand {
  const char* name;
  void (*leaveOpen)(Shopper&);
  bool endsInALive = false;
};

const Errand kErrands[] = {
    {"desk",
     [](Shopper& game) {
       FillCart(game, "DonutStrawberry");
       game.GoToDesk();
       game.Scan(2);
       game.Down(game.NextOnBelt());
     }},
    {"show with a treat",
     [](Shopper& game) {
       FillCart(game, "PawCookie");
       game.GoToDesk();
       game.Scan(4);
       game.TapThrough("Pay");
     },
     true},
    {"delivery under way",
     [](Shopper& game) {
       game.Enter("Delivery");
       for (const char* add : {"TempuraUdon/Add", "LovelyPizza/Add", "ChocolateMilkshake/Add"}) game.Pick(add);
       game.Tap("End/Pay");
     },
     true},
    {"order game",
     [](Shopper& game) {
       game.Enter("SushiGo");
       game.TapThrough("Start");
       game.Wait(4);
     }},
    {"mystery bag",
     [](Shopper& game) {
       game.Tap("BagPlace/Bag");
       game.WaitFor("Confirm");
       game.Tap("Confirm");
       WatchVideo(game);
     }},
};

TEST(WayHome, FromWhateverIsOpen) {
  for (const Errand& errand : kErrands) {
    SCOPED_TRACE(errand.name);
    Shopper game(WithPet(ShoppingDay(5000)));
    const auto stage = StageController::Instance();
    errand.leaveOpen(game);
    Player(game, 0.1f).PlayDays(0);
    EXPECT_EQ(!stage, errand.endsInALive);
    EXPECT_EQ(SavedGame().LiveTaskIndex, 0);
  }
}

}  // namespace
}  // namespace korva
