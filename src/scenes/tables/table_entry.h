// Reads one entry of a table under assets/tables. Whatever is wrong throws an error that names the file and the entry.
#pragma once

#include <limits>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/enum.h"

namespace korva {

class TableEntry {
 public:
  static constexpr int kLargest = 1'000'000;

  // The whole of a table, such as "dishes".
  explicit TableEntry(std::string_view table);
  TableEntry(const Json& json, std::string where) : json_(&json), where_(std::move(where)) {}

  bool Has(const char* member) const;
  // Of a member that must be there.
  TableEntry Member(const char* member) const;
  // Of an array, which must hold so many.
  std::vector<TableEntry> Items(int fewest = 0, int most = kLargest) const;
  // The entry itself.
  std::string Text() const;
  float Number() const;
  SpriteRef Sprite() const;

  // A member that is left out is zero, false, empty or the first of its enumeration.
  int Int(const char* member, int min = 0, int max = kLargest) const;
  bool Bool(const char* member) const;
  std::string Text(const char* member) const { return Has(member) ? Member(member).Text() : ""; }
  SpriteRef Sprite(const char* member) const { return Has(member) ? Member(member).Sprite() : nullptr; }
  std::vector<SpriteRef> Sprites(const char* member) const;
  template <class E>
  E Enum(const char* member) const {
    if (!Has(member)) return E{};
    const auto value = ParseEnum<E>(Text(member));
    Member(member).Require(value.has_value(), "is not a known value");
    return *value;
  }

  // `fault` finishes the sentence "<file>: <entry> ...".
  void Require(bool condition, std::string_view fault) const;

 private:
  const Json* json_;
  std::string where_;
};

}  // namespace korva
