#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_lucky_spin.h"
#include "playtest/playtest.h"
#include "scenes/tables/decor_table.h"
#include "scenes/tables/food_tables.h"
#include "scenes/tables/odds_tables.h"
#include "scenes/tables/task_tables.h"

namespace korva {
namespace {

TEST(Tables, AFaultIsReportedWithItsFileAndEntry) {
  using Reader = std::function<void(const TableEntry&)>;
  const Reader dishes = [](const TableEntry& table) { ReadFoods(table, FoodOrigin::Ship); };
  const Reader wheel = [spin = UILuckySpin()](const TableEntry& table) mutable { ReadWheelTable(table, spin); };
  const Reader bag = [blindBag = UIBlindBag()](const TableEntry& table) mutable { ReadBagTable(table, blindBag); };
  Playtest game({.scene = [] {}});
  // The rice that the sushi game never lists, alone of the free ones.
  const Json unlistedRiceOnly = Json::array({Assets::Table("ingredients")[1]["Ingredients"][3]});
  const Json unlistedRiceMission = {
      {"Type", "LiveSushiMaking"}, {"Layer", "SushiRice"}, {"Ingredient", "Seaweed"}, {"RewardCoin", 100}};
  struct Case {
    const char* table;
    Reader read;
    const char* place;
    Json value;
    const char* message;
  };
  const Case cases[] = {
      {"dishes", dishes, "/4/Avatar", "dishes/nothing", "[4].Avatar names the unknown picture dishes/nothing"},
      {"dishes", dishes, "/2/Price", -1, "[2].Price must be a whole number"},
      {"dishes", dishes, "/2/Taste", "Umami", "[2].Taste is not a known value"},
      {"dishes", dishes, "/0/EatingStateSprites", Json::array(), "[0] has too few EatingStateSprites"},
      {"dishes", dishes, "/1/EatAnimPostfix", "Gulp", "[1] has an EatAnimPostfix without an animation"},
      {"dishes", dishes, "/27", Json::object(), "has 28 entries, but takes only 27"},
      {"ingredients", ReadIngredients, "/3/Ingredients", Json::array(), "[3] has too few free starters"},
      {"ingredients", ReadIngredients, "/2/Ingredients/1/AnimSkin", "x", "[2].Ingredients[1] needs an AnimSkin"},
      {"ingredients", ReadIngredients, "/1/Ingredients", unlistedRiceOnly, "[1] has too few free starters"},
      {"missions", ReadMissions, "/1/Ingredient", "King Crab",
       "[1] requires an ingredient that its layer does not offer"},
      {"missions", ReadMissions, "/2", unlistedRiceMission, "[2] requires an ingredient that its layer does not offer"},
      {"days", ReadDays, "/3", Json::array(), "[3] has 0 entries, but needs 1"},
      {"decor", ReadDecor, "/1/DecoID", 3, "[1].DecoID must be a whole number from 1 to 1"},
      {"lucky_wheel", wheel, "/rates/0", 0, "rates does not add up to 100"},
      {"mystery_bag", bag, "/rewardRates/Pet", -0.1, "rewardRates.Pet is negative"},
  };
  for (const Case& c : cases) {
    Json table = Assets::Table(c.table);
    table[Json::json_pointer(c.place)] = c.value;
    EXPECT_THAT([&] { c.read(TableEntry(table, "t.json: ")); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(std::string("t.json: ") + c.message)));
  }
}

}  // namespace
}  // namespace korva
