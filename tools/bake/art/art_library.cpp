/*
 * Reads the SVG files below the art folder, then builds a picture from each symbol at their top
 * level. All files are loaded before the first picture is built, because a symbol may refer to
 * pieces in other files. Each step is guarded, so one fault does not stop the rest.
 */
#include "bake/art/art_library.h"

#include "bake/art/picture_builder.h"

namespace korva {

ArtLibrary::ArtLibrary(const fs::path& assets, Problems& problems) {
  SvgFiles files;
  for (const auto& source : FilesBelow(assets / "art", ".svg")) {
    const std::string path = source.lexically_relative(assets).string();
    problems.Guard(path, [&] { files.emplace(path, std::make_unique<SvgFile>(path, ReadBytes(source), problems)); });
  }
  for (const auto& [path, file] : files) {
    for (pugi::xml_node symbol : file->Root().children("symbol")) {
      problems.Guard(path + ": " + symbol.attribute("id").value(), [&] {
        Picture picture = BuildPicture(symbol, *file, files);
        // The first picture of a name stays, and the later one is dropped.
        if (const Picture* other = Find(picture.name)) throw std::runtime_error("the id is taken in " + other->file);
        indexOf_[picture.name] = pictures_.size();
        pictures_.push_back(std::move(picture));
      });
    }
  }
}

const Picture* ArtLibrary::Find(const std::string& name) const {
  const auto found = indexOf_.find(name);
  // Points into the vector, which grows only in the constructor, so the pointer lasts as long as
  // the library stays in place.
  return found == indexOf_.end() ? nullptr : &pictures_[found->second];
}

}  // namespace korva
