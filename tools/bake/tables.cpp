/*
 * Flattens each JSON file under the tables folder into pairs of a JSON pointer and a leaf value,
 * and looks up the strings shaped like picture names in the art library.
 */
#include "bake/tables.h"

#include <nlohmann/json.hpp>

#include "bake/words.h"

namespace korva {
namespace {

bool IsPictureName(std::string_view text) {
  const size_t slash = text.find('/');
  // The second part may hold no further slash: "food/roll_2" passes, "food/" and "a/b/c" do not.
  return slash != text.npos && IsSnakeCase(text.substr(0, slash)) && IsSnakeCase(text.substr(slash + 1));
}

}  // namespace

void CheckTables(const fs::path& assets, const ArtLibrary& art, Problems& problems) {
  for (const auto& path : FilesBelow(assets / "tables", ".json")) {
    const std::string file = path.lexically_relative(assets).string();
    problems.Guard(file, [&] {
      const auto leaves = nlohmann::json::parse(ReadBytes(path)).flatten();
      for (const auto& [entry, value] : leaves.items()) {
        // Other leaves become an empty text, which has no slash and so is passed over.
        const std::string text = value.is_string() ? value.get<std::string>() : "";
        if (IsPictureName(text) && !art.Find(text)) problems.Add(file + ": " + entry, "unknown picture " + text);
      }
    });
  }
}

}  // namespace korva
