// The way into the game.
#pragma once

namespace korva {

struct LaunchOptions {
  bool forTesting = false;
};

// Given a live App with its assets open, registers the scenes and loads "Splash".
void Launch(const LaunchOptions& options);

}  // namespace korva
