// Plays the game as a person would, by the screen and the pointer alone. It takes the shortest way through each day:
// it leaves every dialog, ad and place, claims what is free, buys nothing and watches no video.
#pragma once

#include "playtest/glance.h"
#include "playtest/playtest.h"

namespace korva {

class Player {
 public:
  // Longer frames make long runs cheaper.
  explicit Player(Playtest& game, float frameSeconds = Playtest::kFrame) : game_(game), frame_(frameSeconds) {}

  // Gets out of whatever is open, finishes so many days, and stops on Home with nothing open. Both of these throw when
  // the player is stuck, saying what is on the screen.
  void PlayDays(int days);
  // The condition is asked between moves.
  void PlayUntil(const std::function<bool()>& isReached);

  // Does the one thing that the screen asks for, or waits a moment.
  void Move();

 private:
  void ReadDay(const Glance& screen);
  bool Act(const Glance& screen);
  bool Tap(const Glance& screen, std::string_view pathEnd);
  bool TearBag(const Glance& screen);
  bool Cut(const Glance& screen);
  bool PickIngredient(const Glance& screen);
  bool Feed(const Glance& screen);
  void Wait(float seconds) { game_.Wait(seconds, frame_); }

  Playtest& game_;
  float frame_;
  std::string day_;  // As the top bar last gave it.
  int daysFinished_ = 0, livesToday_ = 0, picks_ = 0;
  double liveBegunAt_ = 0;
};

}  // namespace korva
