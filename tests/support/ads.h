// Gets a test past the ads that the local services put on the screen. Each helper returns once the ad has gone, the
// game has heard of it, and the next one has loaded.
#pragma once

#include "playtest/playtest.h"

namespace korva {

inline bool IsAdOnScreen(const Playtest& game) { return game.CanTap("AdClose") || game.CanTap("AdDone"); }

namespace detail {

inline void LeaveAdBy(Playtest& game, std::string_view button) {
  constexpr float kLongestWait = 5;
  game.WaitFor(button, kLongestWait);
  game.Tap(button);
  game.Step(2);
}

}  // namespace detail

// Waits for a rewarded video, lets it pay, and closes it.
inline void WatchVideo(Playtest& game) { detail::LeaveAdBy(game, "AdDone"); }

// Waits for a full-screen ad and closes it at once, so a video pays nothing.
inline void SkipAd(Playtest& game) { detail::LeaveAdBy(game, "AdClose"); }

// For wherever an interstitial may or may not have been due. Says whether there was one.
inline bool SkipAdIfAny(Playtest& game) {
  if (!game.CanTap("AdClose")) return false;
  SkipAd(game);
  return true;
}

}  // namespace korva
