// Five minutes of the monkey, after which the game must be in order and the player able to finish a day.
#include <set>
#include <sstream>

#include "engine/storage/storage.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/core/extensions.h"
#include "game/core/food_data_controller.h"
#include "knock/trials.h"
#include "playtest/monkey.h"

namespace korva {
namespace {

// All in seconds of the game's own clock, not of real time.
constexpr float kMonkeyTime = 300, kLookInterval = 1, kSettleTime = 4;
// The lengths of these lists have no common divisor, so that all their combinations come up.
enum class Progress { New, MidGame, AllOwned, Count };
// The text is written as services.json before the game starts. A trial with forTesting set skips
// the check of the analytics at the end.
constexpr struct {
  bool forTesting;
  const char* services;
} kAdSettings[] = {
    {false, "{}"},
    {true, "{}"},
    {false, R"({"region": "RU", "gdpr": true, "consent": true, "remote_config": {"inter_ads_interval": 1}})"},
    {false, R"({"rewarded": "fails_to_display", "interstitial": "fails_to_load", "app_open": "fails_to_display"})"}};
// Each list is indexed by the trial's number modulo its length. Trial 23 has 23 % 3 = 2, all
// owned; 23 % 4 = 3, the failing ads; 23 % 5 = 3, 360 x 640; and 23 % 7 = 2, 400 coins.
constexpr Vec2i kSizes[] = {{540, 960}, {412, 960}, {720, 960}, {360, 640}, {1000, 700}};
// Has no effect on a new game, as Advance returns before it reads the purse.
constexpr int kPurses[] = {0, 150, 400, 900, 2500, 6000, 40000};

void OwnEverything() {
  AssetController& assets = *AssetController::Instance();
  for (int category = 0; category < std::ssize(assets.ListDecorData); ++category) {
    for (const int item : assets.UnownedItems(category)) assets.ClaimDecorItemID(category, item);
    SavedGame().DecorItemInUseIDs[category] = Random::Pick(assets.ListUnlockedDecorItems[category]);
  }
  // Emptied first, so that ingredients already bought are not listed twice, which
  // RequireHomeInOrder would take for a double purchase.
  SavedGame().IngredientIDs.clear();
  for (const auto& [id, ingredient] : FoodDataController::Instance()->Ingredients)
    SavedGame().IngredientIDs.push_back(id);
}

// Plays a real day first, then overwrites the day and the coins in the save. Saving and
// relaunching makes the monkey begin from a game started on these values, not from one that had
// them changed while running.
void Advance(Playtest& game, Progress progress, int number) {
  if (progress == Progress::New) return;
  Player(game, kCheapFrame).PlayDays(1);
  SavedGame().DayIndex = Random::Range(2, 14);
  SavedGame().Coin = kPurses[number % std::size(kPurses)];
  if (progress == Progress::AllOwned) OwnEverything();
  SaveGame();
  game.Relaunch();
}

// Each of these takes the whole screen, and only one fades into another.
std::vector<std::string> OpenPlaces() {
  std::vector<std::string> open{"Screens/MiniMart",  "Screens/FoodDelivery", "Screens/DecorRoom",  "Screens/MiniGame",
                                "Screens/SushiRoll", "Screens/Live",         "Dialogs/LuckyWheel", "Home/Stream"};
  // One glance serves the whole list, so the places are compared as they stood at the same moment.
  const Glance screen;
  std::erase_if(open, [&](const std::string& place) { return !screen.Find(place); });
  return open;
}

// Steps the monkey a second at a time and looks at the screen after each step, until 300 seconds
// of game time have passed.
void RunMonkey(Playtest& game, int number) {
  Monkey monkey(game, number);
  std::vector<std::string> before;
  for (const double end = game.Elapsed() + kMonkeyTime; game.Elapsed() < end;) {
    monkey.Run(kLookInterval);
    // While an ad is up the list is left empty. That also clears what the last look saw, so the
    // comparison starts afresh after the ad.
    const auto open = Glance().Find("AdClose") || Glance().Find("AdDone") ? std::vector<std::string>() : OpenPlaces();
    // Two places may overlap for one look, since one can be fading into the other. The same two at
    // the next look, a second later, fail: mart, then mart and mini-game, passes, but mart and
    // mini-game once more does not.
    Require(open.size() < 2 || open != before, fmt::format("{} are open together", fmt::join(open, " and ")));
    before = open;
  }
}

// The day picker can bring a day round again; nothing else may.
void RequireEachStepOnce(const std::filesystem::path& events) {
  // A missing file fails here, as value() throws on an empty result. Whole lines are compared, so
  // two events that differ anywhere in their text count as different; lines without "_live_" are
  // let through and not remembered.
  std::istringstream lines(Storage::Files().Read(events).value());
  std::set<std::string> seen;
  for (std::string line; std::getline(lines, line);)
    Require(line.find("_live_") == line.npos || seen.insert(line).second, "sent twice: " + line);
}

void RequireHomeInOrder(Playtest& game) {
  Player player(game);
  player.PlayDays(0);
  game.Wait(kSettleTime);
  player.PlayDays(0);
  // The monkey may have left the interface hidden. The counter has to be in view again before its
  // text is read.
  if (game.CanTap("ToggleUI") && !game.IsVisible("Coins")) game.Tap("ToggleUI");
  game.Wait(kSettleTime / 4);

  // Compared as text, so the expected number goes through the game's own formatting first.
  const std::string coins = Extensions::ToString(SavedGame().Coin, true), counter = game.TextOf("Coins/Face/Count");
  Require(counter == coins, fmt::format("the counter shows {} of {} coins", counter, coins));
  for (const char* control : {"Settings", "CoinPlus"}) game.PressPoint(control);
  Require(game.IsVisible("Seat/Streamer"), "the streamer is not at home");
  Require(!game.IsVisible("Card/AdLike"), "the medium rectangle has stayed");
  // A set drops repeats, so it is smaller than the list as soon as one id is there twice.
  const auto& owned = SavedGame().IngredientIDs;
  Require(std::set(owned.begin(), owned.end()).size() == owned.size(), "an ingredient was bought twice");
}

}  // namespace

// The number picks the settings and is the seed as well, so "--first 23 --count 1" sets up trial
// 23 again by itself. The order matters: home is checked right after the monkey, a further day
// shows that play can go on, and the analytics are read once that day is in them.
void MonkeyTrial(int number, const std::filesystem::path& folder) {
  const auto ads = kAdSettings[number % std::size(kAdSettings)];
  Playtest game({.forTesting = ads.forTesting,
                 .size = kSizes[number % std::size(kSizes)],
                 .seed = static_cast<std::uint64_t>(number),
                 .dataFolder = folder,
                 .prepare = [&] { Storage::Files().Write(folder / "services.json", ads.services); }});
  Advance(game, static_cast<Progress>(number % static_cast<int>(Progress::Count)), number);

  RunMonkey(game, number);
  RequireHomeInOrder(game);
  Player(game, kCheapFrame).PlayDays(1);
  if (!ads.forTesting) RequireEachStepOnce(folder / "analytics.jsonl");

  // Taken before the relaunch and compared whole with what the new start loaded, so a change in
  // any recorded field fails the trial.
  const std::string record = WriteRecord(SavedGame());
  game.Relaunch();
  Require(WriteRecord(SavedGame()) == record, "the next start has lost some of " + record);
  // Comes last, so that errors logged during the relaunch count too.
  RequireNoErrors();  // Spending more coins than there are is one too.
}

}  // namespace korva
