#include "scenes/tables/table_entry.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace korva {

void TableEntry::Require(bool condition, std::string_view fault) const {
  if (!condition) throw std::runtime_error(fmt::format("{}{}{}", where_, where_.ends_with(' ') ? "" : " ", fault));
}

TableEntry::TableEntry(std::string_view table) : TableEntry(Assets::Table(table), fmt::format("{}.json: ", table)) {}

bool TableEntry::Has(const char* member) const {
  Require(json_->is_object(), "must be an object");
  return json_->contains(member);
}

TableEntry TableEntry::Member(const char* member) const {
  if (!Has(member)) Require(false, fmt::format("needs {}", member));
  return {json_->at(member), where_ + (where_.ends_with(' ') ? "" : ".") + member};
}

std::vector<TableEntry> TableEntry::Items(int fewest, int most) const {
  Require(json_->is_array(), "must be a list");
  const int count = json_->size();
  if (count < fewest) Require(false, fmt::format("has {} entries, but needs {}", count, fewest));
  if (count > most) Require(false, fmt::format("has {} entries, but takes only {}", count, most));
  std::vector<TableEntry> items;
  for (int i = 0; i < count; ++i) items.emplace_back((*json_)[i], fmt::format("{}[{}]", where_, i));
  return items;
}

std::string TableEntry::Text() const {
  Require(json_->is_string(), "must be a text");
  return json_->get<std::string>();
}

float TableEntry::Number() const {
  Require(json_->is_number(), "must be a number");
  return json_->get<float>();
}

SpriteRef TableEntry::Sprite() const {
  const std::string name = Text();
  try {
    return Assets::Sprite(name);
  } catch (const std::exception&) {
    Require(false, "names the unknown picture " + name);
    return nullptr;
  }
}

int TableEntry::Int(const char* member, int min, int max) const {
  if (!Has(member) && min <= 0) return 0;
  const TableEntry entry = Member(member);
  if (!entry.json_->is_number_integer() || entry.Number() < min || entry.Number() > max) {
    entry.Require(false, fmt::format("must be a whole number from {} to {}", min, max));
  }
  return entry.json_->get<int>();
}

bool TableEntry::Bool(const char* member) const {
  if (!Has(member)) return false;
  Member(member).Require(json_->at(member).is_boolean(), "must be true or false");
  return json_->at(member).get<bool>();
}

std::vector<SpriteRef> TableEntry::Sprites(const char* member) const {
  std::vector<SpriteRef> sprites;
  if (!Has(member)) return sprites;
  for (const TableEntry& item : Member(member).Items()) sprites.push_back(item.Sprite());
  return sprites;
}

}  // namespace korva
