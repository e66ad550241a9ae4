/*
 * Reads each rig file that is not merely a base, then looks up every picture its skins name in the
 * art library. Faults go to `problems`, and the loop moves on to the next rig.
 */
#include "bake/rig_sources.h"

#include <fmt/format.h>

#include "engine/skeleton/rig_reader.h"

namespace korva {

std::vector<Rig> ReadRigs(const fs::path& assets, const ArtLibrary& art, Problems& problems) {
  const auto source = [&](const std::string& name) { return ReadBytes(assets / "rigs" / (name + ".json")); };
  std::vector<Rig> rigs;
  for (const auto& path : FilesBelow(assets / "rigs", ".json")) {
    const std::string name = path.stem().string();
    if (name.starts_with('_') || !problems.Guard("", [&] { rigs.push_back(ReadRig(name, source)); })) continue;
    std::set<std::string> missing;
    for (const auto& skin : rigs.back().skins) {
      for (const auto& picture : skin.pictures) {
        // An empty name means no picture. A missing one is reported once a rig, under the first
        // skin that names it.
        if (picture.empty() || art.Find(picture) || !missing.insert(picture).second) continue;
        problems.Add(fmt::format("rigs/{}.json: skin {}", name, skin.name), "unknown picture " + picture);
      }
    }
  }
  return rigs;
}

}  // namespace korva
