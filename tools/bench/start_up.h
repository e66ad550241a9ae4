// What only a fresh process with the real main loop can show. Call these before any thread or window exists.
#pragma once

#include <filesystem>

#include "platform/window.h"

namespace korva {

// The time to the first splash frame, against that of an empty window.
void PrintStartUp(const WindowOptions& window, const std::filesystem::path& dataFolder);
// The processor's load, and the frames run, while the window is minimised.
void PrintMinimised(const WindowOptions& window, const std::filesystem::path& dataFolder);

}  // namespace korva
