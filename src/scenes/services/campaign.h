// What a house ad advertises: a dish and an outfit, with a pet for company. They are listed in house_ads.json.
#pragma once

#include "scenes/tables/table_entry.h"

namespace korva {

struct Campaign {
  std::string headline, line, sticker;
  std::string dishName;
  std::vector<SpriteRef> dishSteps;  // As served, then after each bite.
  std::string outfit;                // A skin of the streamer.
  RigRef pet;
  Color color, accent;  // Of the wall, and of the awning and the tablecloth.
};

std::vector<Campaign> ReadCampaigns(const TableEntry& table);

}  // namespace korva
