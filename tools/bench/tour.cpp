/*
 * Walks the game by the paths of its controls, waiting for each one before it is pressed. Take
 * adds the money first, then runs the visits in the order of its list and goes Home after each, so
 * a visit may count on starting there and may leave its last dialog open. Most taps pass through
 * PressAt, which also clears the ads that follow them. The playtest and the player are held by
 * reference and must outlive the tour.
 */
#include "bench/tour.h"

#include "engine/core/toolchain.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/cooking/mini_game.h"
#include "game/core/data_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr int kSpendingMoney = 100'000, kFoodsBought = 4;
constexpr float kPause = 0.3f, kLookTime = 1.5f, kScrollTime = 2, kLongestShow = 60;

class Tour {
 public:
  Tour(Playtest& game, Player& player) : game_(game), player_(player) {}

  void Take() {
    SavedGame().AddCoin(kSpendingMoney);
    for (const auto visit : {&Tour::DecorRoom, &Tour::Mart, &Tour::Delivery, &Tour::SushiGo, &Tour::LuckyWheel,
                             &Tour::MysteryBag, &Tour::Dialogs}) {
      (this->*visit)();
      GoHome();
    }
  }

 private:
  void GoHome() { player_.PlayDays(0); }

  void Press(std::string_view path, float thenWait = kLookTime) {
    game_.WaitFor(path, kLongestShow);
    PressAt(game_.PressPoint(path), thenWait);
  }

  // Sits through the ad that may follow.
  void PressAt(Vec2 point, float thenWait) {
    game_.TapAt(point);
    game_.Wait(thenWait);
    // Press leads back here, so an ad that follows an ad is closed as well; this ends at the first
    // tap with neither kind in view.
    if (game_.IsVisible("PosterAd")) Press("AdClose", thenWait);
    if (game_.IsVisible("VideoAd")) Press("AdDone", thenWait);
  }

  // To its end and back. The pointer goes on beyond the window, so one drag covers any list.
  void Scroll(std::string_view path) {
    const auto list = game_.Find<ScrollView>(path);
    // The whole height of the content is at least as far as the list can scroll, whatever part of
    // it shows.
    const Vec2 grip = game_.CenterOf(path), travel(0, list->content->Size().y * Screen::Density());
    game_.Drag(grip, grip - travel, kScrollTime);
    game_.Drag(grip, grip + travel, kScrollTime);
    game_.Wait(kLookTime);
  }

  // The first few controls within reach whose paths hold `part`.
  void PressSome(std::string_view part, int count) {
    // The controls are looked up once, so later taps use the points from before the first. The
    // count is tested last and drops only for a match; with fewer matches than asked for, fewer
    // are pressed and nothing fails.
    for (const SeenObject& seen : game_.Look()) {
      if (seen.press && seen.path.find(part) != std::string::npos && count-- > 0) PressAt(*seen.press, kPause);
    }
  }

  // Ends with a pet, who then shares the lives.
  void DecorRoom() {
    Press("Menu/Decor");
    for (const char* tab : {"OutfitTab", "WallTab", "TableTab", "FoodTab", "PetTab"}) {
      Press(tab);
      Scroll("Drawer/Items");
    }
    Press("Buy");
  }

  void Mart() {
    Press("Menu/Mart", 2 * kLookTime);
    PressSome("/Shelves/Content/", kFoodsBought);
    Scroll("Shelves");
    Press("Next");
    // As many scans as foods pressed above. The place is looked up anew for each drag.
    for (int i = 0; i < kFoodsBought; ++i) {
      game_.Drag(game_.PressPoint("ScanPlace"), game_.CenterOf("Scanner"));
      game_.Wait(kPause);
    }
    Press("Pay");
    game_.WaitFor("Screens/Live", kLongestShow);
  }

  void Delivery() {
    Press("Menu/Delivery");
    PressSome("/Add", kFoodsBought);
    Scroll("Page/Menu");
    Press("Pay");
    game_.WaitFor("Screens/Live", kLongestShow);
  }

  void SushiGo() {
    Press("Menu/SushiGo");
    Press("StartPanel/Card/Start");
    const MiniGame& bar = *Hub().uiMiniGame;
    for (int order = 0; order < bar.numberOfOrder; ++order) {
      // The last order must vanish first, or its layers could be read and served again as the next
      // one's.
      game_.WaitUntil([&] { return !game_.IsVisible("Contents/Order"); });
      game_.WaitFor("Contents/Order");
      for (const auto& layer : bar.orderLayers) {
        // The sprite's index among the ingredients is also that of its button: a sprite found
        // third gives 2, and so the third button. One that isn't found gives the list's length,
        // for which at() throws if there are no more buttons than ingredients.
        const auto tray = ranges::find(bar.listIngredient, layer->sprite) - bar.listIngredient.begin();
        Press("Trays/" + bar.listIngredientButton.at(tray)->object()->name, 0.1f);
      }
    }
    Press("WinPanel/Card/Claim");
  }

  void LuckyWheel() {
    Press("SpinPlace/Spin");
    Press("LuckyWheel/Content/Spin");
    // 4 * 1.5 = 6 seconds, for the wheel to turn and show its prize.
    game_.Wait(4 * kLookTime);
  }

  void MysteryBag() {
    Press("BagPlace/Bag");
    Press("BagPopup/Card/Confirm");
  }

  void Dialogs() {
    for (const char* button : {"Menu/Missions", "CoinPlus", "Extras/Settings"}) {
      Press(button);
      // Closes each dialog before the next button is pressed, as that one is reached from Home.
      GoHome();
    }
    // Opened through the hub, with no button pressed, so the wait that Press would add is made
    // here.
    Hub().ShowCoinOfferPopup({});
    game_.Wait(kLookTime);
    GoHome();
    Hub().ShowRateUs();
    game_.Wait(kLookTime);
  }

  Playtest& game_;
  Player& player_;
};

}  // namespace

void TakeTour(Playtest& game, Player& player) { Tour(game, player).Take(); }

}  // namespace korva
