// The machine that the game runs on.
#pragma once

#include <string_view>

#include "engine/app/platform.h"
#include "engine/core/math.h"

namespace korva::Machine {

// Its files, clock, GL (in the open window), sound, rumble, region and a fresh seed. The network always counts as
// reachable: the game's services run on the machine itself.
Platform MakePlatform(std::filesystem::path dataFolder);

// $XDG_DATA_HOME/NAME. Throws, saying what to do, when the user has no home.
std::filesystem::path DataFolder(std::string_view name);

// Gives the running app its window's size and the baked assets beside the program, at the resolution that suits it.
void OpenScreen(Vec2i windowPixels);

// Reads "540x960". Throws, saying what is expected, for anything else or a size that no window has.
Vec2i ParseWindowSize(std::string_view text);

}  // namespace korva::Machine
