// A window that takes a new shape re-lays whatever is open at once, as a launch at that shape would have laid it: the
// same places, the same press points and the same picture.
#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "playtest/player.h"
#include "support/saved_game.h"

namespace korva {
namespace {

using testing::IsEmpty;

constexpr float kLongFrame = 0.1f;
constexpr int kCoinsBeforeTheClaim = 150;  // The first day's donation.
// 9:16, turned sideways, 9:21, 3:4, and longer than 9:21.
constexpr Vec2i kPortrait{540, 960}, kLandscape{960, 540}, kLong{450, 1050}, kSquat{720, 960}, kLonger{300, 900};
constexpr Vec2i kShapes[] = {kLandscape, kPortrait, kLong, kSquat, kLonger};

// Where the player is when the window changes, and a control whose press there must land.
struct Place {
  const char* name;
  std::optional<Save> save;  // Without one, a first launch.
  std::function<void(Playtest&)> reach;
  const char* control;
  std::function<bool(Playtest&)> isPressed;
  // A photo keeps the size that it was taken at, and only its middle moves to where the new shape has it.
  const char* photo = "";

  friend void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }
};

std::function<void(Playtest&)> PlayUntilSeen(std::string path) {
  return [path](Playtest& game) { Player(game, kLongFrame).PlayUntil([&] { return game.IsVisible(path); }); };
}

std::function<void(Playtest&)> Then(std::function<void(Playtest&)> first, std::string control, std::string shows) {
  return [=](Playtest& game) {
    first(game);
    game.Tap(control);
    game.WaitFor(shows);
    game.Wait(1);  // It has popped open.
  };
}

std::function<void(Playtest&)> Open(std::string control, std::string shows) {
  return Then(ReachHome, std::move(control), std::move(shows));
}

std::function<void(Playtest&)> ThenWait(std::function<void(Playtest&)> first, float seconds) {
  return [=](Playtest& game) {
    first(game);
    game.Wait(seconds);
  };
}

std::function<bool(Playtest&)> Hides(std::string path) {
  return [path](Playtest& game) { return !game.IsVisible(path); };
}

const Place kPlaces[] = {
    {"Splash", {}, [](Playtest& game) { game.Wait(0.5f); }, "", {}},
    {"AppOpenAd", {}, PlayUntilSeen("AdClose"), "AdClose", Hides("AdClose")},
    {"Home", Save{.day = 1}, Open("Settings", "Music"), "Music",
     [](Playtest&) { return Prefs::GetInt(Constants::Prefs::IsBgmOn, 1) == 0; }},
    {"Kitchen", {}, PlayUntilSeen("Ingredients/List"), "", {}},
    {"Cutting", {}, PlayUntilSeen("CutGuide"), "", {}},
    {"Live", {}, PlayUntilSeen("Live/Plate/Food"), "", {}, "Food/Avatar"},
    {"Completion",
     {},
     PlayUntilSeen("Meter/Claim"),
     "Meter/Claim",
     [](Playtest&) { return SavedGame().Coin > kCoinsBeforeTheClaim; },
     "PhotoPlace/Photo"},
    // A dialog over the mart, with an ad in it.
    {"MartExit", Save{.day = 2}, Then(Open("Menu/Mart", "Shelves"), "MiniMart/Exit", "MartExitPopup/Card/Confirm"),
     "MartExitPopup/Card/Close", Hides("MartExitPopup/Card")},
    {"NewDay", {}, PlayUntilSeen("NewDay"), "", {}},
    {"LoginBonus", {}, PlayUntilSeen("LoginBonus"), "", {}},
    // Coins in flight keep to their way, so this waits for them to land.
    {"Missions", {}, ThenWait(PlayUntilSeen("MissionsPopup"), 2), "", {}},
    {"FanPage", Save{.day = 2}, Open("Buttons/GoLive", "Stream/Chat"), "", {}},
    {"CoinShop", Save{.day = 2}, Open("CoinPlus", "CoinShop/Sign"), "", {}},
    {"Delivery", Save{.day = 2}, Open("Menu/Delivery", "Menu"), "", {}},
    {"Decor", Save{.day = 2}, Open("Menu/Decor", "Tabs"), "", {}},
};

// Each visible object's place and press point, by path, in window pixels.
using Layout = std::multimap<std::string, std::pair<Rect, std::optional<Vec2>>>;

Layout LayoutOf(const Playtest& game) {
  Layout layout;
  for (const SeenObject& seen : game.Look()) layout.emplace(seen.path, std::pair(seen.rect, seen.press));
  return layout;
}

std::string Show(const Rect& rect) {
  return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

// A pixel apart is the same: a corner lands on whole pixels by rounding.
std::vector<std::string> Differences(const Layout& resized, const Layout& launched, std::string_view photo) {
  constexpr float kPixel = 1.01f;
  const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(kPixel))); };
  const auto isSamePlace = [&](const std::string& path, const Rect& rect, const Rect& fresh) {
    if (!photo.empty() && path.ends_with(photo)) return near(rect.Center(), fresh.Center());
    return near(rect.min, fresh.min) && near(rect.max, fresh.max);
  };
  std::vector<std::string> differences;
  std::set<std::string> paths;
  for (const auto& [path, seen] : resized) paths.insert(path);
  for (const auto& [path, seen] : launched) paths.insert(path);
  for (const std::string& path : paths) {
    const auto [a, aEnd] = resized.equal_range(path);
    const auto [b, bEnd] = launched.equal_range(path);
    std::string line = path + ":";
    bool isSame = std::distance(a, aEnd) == std::distance(b, bEnd);
    for (auto i = a, j = b; isSame && i != aEnd; ++i, ++j) {
      const auto& [rect, press] = i->second;
      const auto& [freshRect, freshPress] = j->second;
      isSame = isSamePlace(path, rect, freshRect) && press.has_value() == freshPress.has_value() &&
               (!press || near(*press, *freshPress));
    }
    if (isSame) continue;
    for (auto i = a; i != aEnd; ++i) line += " resized " + Show(i->second.first);
    for (auto j = b; j != bEnd; ++j) line += " launched " + Show(j->second.first);
    differences.push_back(line);
  }
  return differences;
}

class NewShape : public testing::TestWithParam<Place> {
 protected:
  PlaytestOptions Options(Vec2i size) const {
    if (!GetParam().save) return {.size = size};
    Save save = *GetParam().save;
    save.size = size;
    return Saved(save);
  }

  struct Seen {
    Layout layout;
    Bitmap picture;
    double at;
  };

  // A launch at this shape, come to the place and then on by so many frames. Text that was drawn in the frame before
  // and has grown since is rasterised otherwise, so that frame is drawn too.
  Seen Launched(Vec2i size, int frames) const {
    Playtest game(Options(size));
    GetParam().reach(game);
    game.Step(frames - 1);
    Picture(game);
    game.Step();
    return {LayoutOf(game), Picture(game), game.Elapsed()};
  }

  // Where a photo shows, it differs by its size.
  Bitmap Picture(Playtest& game) const { return *GetParam().photo ? Bitmap() : game.Picture(); }
};

// Glyphs are packed into their pages as they are first asked for, so a text that is scaled as it pulses may take a
// little of its neighbours otherwise: up to a byte in so many.
constexpr int kGlyphBleed = 2000;

// Of the bytes that differ by more than rounding.
int Differing(const Bitmap& picture, const Bitmap& other) {
  if (picture.size != other.size) return -1;
  int count = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) count += std::abs(picture.pixels[i] - other.pixels[i]) > 1;
  return count;
}

std::string ShapeChange(Vec2i from, Vec2i to) { return fmt::format("from {}x{} to {}x{}", from.x, from.y, to.x, to.y); }

TEST_P(NewShape, ReLaysTheScreenAtOnceAsALaunchAtThatShapeWould) {
  std::vector<Seen> launched;
  for (int i = 0; i < std::ssize(kShapes); ++i) launched.push_back(Launched(kShapes[i], i + 1));

  Playtest game(Options(kPortrait));
  GetParam().reach(game);
  Picture(game);
  for (int i = 0; i < std::ssize(kShapes); ++i) {
    game.Resize(kShapes[i]);
    game.Step();
    const std::string change = ShapeChange(i == 0 ? kPortrait : kShapes[i - 1], kShapes[i]);
    ASSERT_DOUBLE_EQ(game.Elapsed(), launched[i].at) << "the launch at the new shape took another way there";
    EXPECT_THAT(Differences(LayoutOf(game), launched[i].layout, GetParam().photo), IsEmpty()) << change;
    const Bitmap seen = Picture(game);
    EXPECT_LE(Differing(seen, launched[i].picture), std::ssize(seen.pixels) / kGlyphBleed)
        << change << " looks otherwise";
  }

  // A press in the very frame of the new shape finds the control where that shape has it.
  if (!*GetParam().control) return;
  const Layout& sideways = launched[0].layout;
  const auto control = std::ranges::find_if(
      sideways, [](const auto& seen) { return seen.first.ends_with(GetParam().control) && seen.second.second; });
  ASSERT_NE(control, sideways.end()) << GetParam().control << " can't be pressed";
  game.Resize(kShapes[0]);
  game.TapAt(*control->second.second);
  game.Wait(1);
  EXPECT_TRUE(GetParam().isPressed(game));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, NewShape, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva
