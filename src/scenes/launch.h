// The way into the game.
#pragma once

namespace korva {

struct LaunchOptions {
  bool forTesting = false;
  float progressAtStart = 0;  // Of the loading, before the game ran.
};

// Given a live App with its assets open, registers the scenes and loads "Splash".
void Launch(const LaunchOptions& options);

}  // namespace korva
