// At a phone's size the device holds what the open and the coming screens draw, and room is made for a screen's pages
// before they come. The screens that draw a few pictures from large pages are the test of the first, the mart's foods
// on a live and in the missions; those that draw many pages at once, of the second.
#include "engine/graphics/graphics.h"
#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"
#include "platform/offscreen_device.h"
#include "playtest/player.h"
#include "support/ads.h"
#include "support/saved_game.h"
#include "support/texture_meter.h"

namespace korva {
namespace {

// The pages are full size there, and the text is rasterised as large as there.
constexpr Vec2i kPhone{1170, 2532};
// Of textures, what a phone's browser bears beside the rest of the game.
constexpr std::size_t kMostBytes = std::size_t{128} << 20;
constexpr float kLongFrame = 0.1f;

// Presses as a finger would, and sits through the ad that may follow: a video, for a food that costs one, to its end.
void Press(Playtest& game, Vec2 point) {
  game.TapAt(point);
  game.Wait(0.5f, kLongFrame);
  game.IsVisible("VideoAd") ? WatchVideo(game) : void(SkipAdIfAny(game));
}
void Press(Playtest& game, std::string_view path) {
  game.WaitFor(path);
  Press(game, game.PressPoint(path));
}

// Of the item that lies on top on the checkout's belt, where a press reaches it.
std::optional<Vec2> OnTopOfTheBelt(const Playtest& game) {
  const auto& items = game.Find("ScanPlace")->children();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (const auto point = Sight::PressPoint(**item)) return point;
  }
  return {};
}

// Draws each frame, as the main loop does, on `meter`.
PlaytestOptions OnPhone(Save save, const std::shared_ptr<TextureMeter>& meter) {
  save.size = kPhone;
  PlaytestOptions options = Saved(std::move(save));
  options.graphics = [meter] { return meter; };
  options.aroundFrame = [](const auto& step) {
    step();
    Graphics::DrawFrame();
  };
  return options;
}

TEST(TextureMemory, APhoneBearsTheMartItsLiveAndTheMissions) {
  const auto meter = std::make_shared<TextureMeter>(MakeOffscreenDevice());
  // With missions for the mart, the pet and the delivery, whose foods the missions show.
  Playtest game(OnPhone({.day = 3, .coins = 5000, .missions = {5, 8, 9, 10}}, meter));
  ReachHome(game);

  // Its cover holds the game until the pages of all its aisles have come, and its doors then open.
  Press(game, "Menu/Mart");
  game.WaitFor("Cart/TakeOut");
  int picks = 4;
  for (const SeenObject& seen : game.Look()) {
    if (seen.press && seen.path.find("/Shelves/Content/") != std::string::npos && picks-- > 0) Press(game, *seen.press);
  }
  Press(game, "Next");
  // A drag that the game did not take, as while a page comes behind a cover, is made again.
  for (int drag = 0; drag < 12 && !game.IsVisible("PayPanel/Card/Pay"); ++drag) {
    if (const auto item = OnTopOfTheBelt(game)) game.Drag(*item, game.CenterOf("Scanner"));
    game.Wait(1, kLongFrame);
  }
  Press(game, "PayPanel/Card/Pay");
  game.WaitFor("Screens/Live");
  Player(game, kLongFrame).PlayDays(0);  // Eats them all, and goes home.

  Press(game, "Menu/Missions");
  ASSERT_TRUE(game.IsVisible("MissionsPopup"));
  game.Wait(2, kLongFrame);
  EXPECT_LE(meter->most(), kMostBytes) << meter->AtMost();
}

// Behind the cover, which holds the game until they have come a band at a time: a page that came whole would hold up
// the frame that draws it.
TEST(TextureMemory, AScreenThatDrawsManyPagesOpensOnceTheyHaveCome) {
  const struct {
    const char* screen;
    std::function<void(Playtest&)> visit;
  } cases[] = {
      {"the decor room, whose outfits have a page each",
       [](Playtest& game) {
         Press(game, "Menu/Decor");
         game.WaitFor("Tabs");
       }},
      {"Sushi Go, whose bar and customers show once it starts",
       [](Playtest& game) {
         Press(game, "Menu/SushiGo");
         Press(game, "StartPanel/Card/Start");
         game.WaitFor("Contents/Order");
       }},
      {"the mart, whose aisles have a page each and show as its shelves are scrolled",
       [](Playtest& game) {
         Press(game, "Menu/Mart");
         game.WaitFor("Cart/TakeOut");
         const Vec2 grip = game.CenterOf("Shelves");
         game.Drag(grip, grip - Vec2(0, game.Find<ScrollView>("Shelves")->content->Size().y * Screen::Density()), 2);
       }},
  };
  for (const auto& [screen, visit] : cases) {
    SCOPED_TRACE(screen);
    const auto meter = std::make_shared<TextureMeter>(MakeOffscreenDevice());
    Playtest game(OnPhone({.day = 3, .coins = 5000}, meter));
    ReachHome(game);
    meter->madeWhole.clear();
    visit(game);
    game.Wait(1, kLongFrame);
    EXPECT_THAT(meter->madeWhole, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace korva
