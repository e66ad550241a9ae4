/*
 * Reads the rigs and pictures once, maps each source path to a function that draws its sheets,
 * drops the paths that the filters turn down, and hands the rest to ParallelFor. The functions
 * hold references into `rigs`, `art` and `picturesOf`, so these must stay alive and unchanged
 * until the drawing is done.
 */
#include "bake/sheets/write_sheets.h"

#include "bake/parallel.h"
#include "bake/rig_sources.h"
#include "bake/sheets/picture_sheet.h"
#include "bake/sheets/rig_sheets.h"
#include "engine/core/toolchain.h"

namespace korva {

void WriteSheets(const fs::path& assets, const fs::path& out, const std::vector<std::string>& filters,
                 Problems& problems) {
  const auto isWanted = [&](const std::string& path) {
    return filters.empty() ||
           ranges::any_of(filters, [&](const auto& filter) { return ("assets/" + path).find(filter) != path.npos; });
  };
  Problems ofAllSources;
  const ArtLibrary art(assets, ofAllSources);
  const std::vector<Rig> rigs = ReadRigs(assets, art, ofAllSources);
  // A line's source path is taken to end at its first colon; without one, the whole line is
  // matched against the filters.
  for (const auto& line : ofAllSources.Lines()) {
    if (isWanted(line.substr(0, line.find(':')))) problems.Add("", line);
  }

  std::map<std::string, std::function<void(const fs::path&)>> writers;  // By source path.
  for (const Rig& rig : rigs) {
    writers["rigs/" + rig.name + ".json"] = [&](const fs::path& stem) { WriteRigSheets(rig, art, stem); };
  }
  std::map<std::string, std::vector<const Picture*>> picturesOf;
  for (const Picture& picture : art.Pictures()) picturesOf[picture.file].push_back(&picture);
  for (const auto& file : picturesOf) {
    writers[file.first] = [&](const fs::path& stem) { PictureSheet(file.second, problems).Write(stem); };
  }
  std::erase_if(writers, [&](const auto& writer) { return !isWanted(writer.first); });
  if (writers.empty()) problems.Add("sheets", "no readable source matches");

  fs::create_directories(out);
  ParallelFor(writers.size(), [&](size_t i) {
    const auto& writer = *std::next(writers.begin(), static_cast<ptrdiff_t>(i));
    const fs::path source = writer.first;
    // The folder's name goes in front, so rigs/fox.json writes to the stem rigs-fox and does not
    // collide with a fox in another folder.
    const std::string stem = source.parent_path().filename().string() + "-" + source.stem().string();
    problems.Guard(writer.first, [&] { writer.second(out / stem); });
  });
}

}  // namespace korva
