// Sheets of a rig: every skin in the setup pose, and a strip of frames for every animation.
#pragma once

#include "bake/art/art_library.h"
#include "engine/skeleton/rig.h"

namespace korva {

// Writes STEM-skins.png and STEM-animations.png, with further pages as needed. The strips show the default skin.
void WriteRigSheets(const Rig& rig, const ArtLibrary& art, const fs::path& stem);

}  // namespace korva
