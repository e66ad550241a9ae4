// Turns a <symbol> into a Picture. The pieces it refers to, and only those, are copied in from their files, so a
// picture parses quickly and is drawn again only when something in it has changed.
#pragma once

#include <map>
#include <memory>

#include "bake/art/picture.h"
#include "bake/art/svg_file.h"

namespace korva {

using SvgFiles = std::map<std::string, std::unique_ptr<SvgFile>>;  // By path.

// Throws on a malformed attribute or a reference that leads nowhere.
Picture BuildPicture(pugi::xml_node symbol, const SvgFile& file, const SvgFiles& files);

}  // namespace korva
