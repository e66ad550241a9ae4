// Reads and checks a rig file, whose format docs/content.md describes.
#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/rig.h"

namespace korva {

// Gives the text of the rig file with this name, or throws.
using RigTextSource = std::function<std::string(const std::string& name)>;

// Reads the rig and its bases. Throws std::runtime_error naming the faulty entry. Whether the skins' pictures exist
// is for the caller to check.
Rig ReadRig(const std::string& name, const RigTextSource& source);

}  // namespace korva
