/*
 * Reads the table of house ads into Campaign values and checks the entries as it goes. Each entry
 * names a dish, which is looked up in the dishes table for its pictures, and an outfit, which must
 * be a skin of the character rig. The result keeps the table's order, and ads are later chosen by
 * their index in it.
 */
#include "scenes/services/campaign.h"

#include "engine/core/toolchain.h"
#include "engine/skeleton/rig.h"
#include "game/core/extensions.h"

namespace korva {
namespace {

Color ReadColor(const TableEntry& entry) {
  const std::string text = entry.Text();
  // Takes a # and six digits, with letters in upper case: "#FF6F91" gives 0xFF6F91, while
  // "#ff6f91" is refused.
  entry.Require(text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789ABCDEF", 1) == text.npos,
                "is not a colour such as #FF6F91");
  return Color::Hex(std::stoul(text.substr(1), nullptr, 16));
}

Campaign ReadCampaign(const TableEntry& entry, const std::vector<TableEntry>& dishes) {
  const std::string identifier = entry.Member("Dish").Text(), outfit = entry.Member("Outfit").Text();
  const auto dish = ranges::find(dishes, identifier, [](const auto& each) { return each.Text("Identifier"); });
  // Require must not return when the check fails, since dish is dereferenced below.
  entry.Require(dish != dishes.end(), "needs a Dish of dishes.json");
  entry.Require(Assets::Rig("character")->FindSkin(outfit) >= 0, "needs an Outfit that is a skin of the streamer");
  // The initialisers have to follow the order of Campaign's fields. The dish's shown name is its
  // formatted identifier without the first character.
  return {.headline = entry.Member("Headline").Text(),
          .line = entry.Member("Line").Text(),
          .sticker = entry.Member("Sticker").Text(),
          .dishName = Extensions::ToFormattedText(identifier).substr(1),
          .dishSteps = dish->Sprites("EatingStateSprites"),
          .outfit = outfit,
          .pet = Assets::Rig(entry.Member("Pet").Text()),
          .color = ReadColor(entry.Member("Color")),
          .accent = ReadColor(entry.Member("Accent"))};
}

}  // namespace

std::vector<Campaign> ReadCampaigns(const TableEntry& table) {
  // Read once here and shared by all the entries.
  const std::vector<TableEntry> dishes = TableEntry("dishes").Items();
  std::vector<Campaign> campaigns;
  for (const TableEntry& entry : table.Items(1)) campaigns.push_back(ReadCampaign(entry, dishes));
  return campaigns;
}

}  // namespace korva
