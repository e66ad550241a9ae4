// Knocks the game about: taps, drags and swipes at random, mostly on live controls and often faster than a hand could,
// with long frames, trips to the background, new shapes of the window and jumps of the date. Now and then it does what
// is asked of it, so that it gets to the late stages too. The same seed on the same game does the same.
#pragma once

#include <map>

#include "engine/core/random.h"
#include "playtest/player.h"

namespace korva {

class Monkey {
 public:
  Monkey(Playtest& game, std::uint64_t seed);

  // It leaves the game in the foreground, and the pointer up.
  void Run(float seconds);

 private:
  // These do what the screen is there for, and say whether they did.
  bool GetOn();
  bool SitThroughAd(const Glance& screen);
  bool ServeOrder(const Glance& screen);

  void DoAnything();
  void TapControl();
  void TapAnywhere();
  void Hammer();
  void Carry();
  void Swipe();
  void Hesitate();
  void Stall();
  void Leave();
  void ChangeDate();
  void Turn();
  void Type();
  void Watch();

  int DislikeOf(const std::string& name);
  Vec2 AnyPoint();
  Vec2 AnyControl();
  bool OneIn(int count) { return random_.Range(0, count) == 0; }
  template <class List>
  auto Pick(const List& list) {
    return list[random_.Range(0, static_cast<int>(std::size(list)))];
  }

  Playtest& game_;
  Player player_;
  RandomStream random_;
  std::map<std::string, int> presses_;   // By the control's path.
  std::map<std::string, int> dislikes_;  // By the control's name; each counts as so many presses.
};

}  // namespace korva
