// Knocks the game about: taps, drags and swipes at random, mostly on live controls and often faster than a hand could,
// with long frames, trips to the background and jumps of the date. Now and then it lets the player have a few moves,
// so that it gets to the late stages too. The same seed on the same game does the same.
#pragma once

#include <map>

#include "engine/core/random.h"
#include "playtest/player.h"

namespace korva {

class Monkey {
 public:
  Monkey(Playtest& game, std::uint64_t seed) : game_(game), player_(game), random_(seed) {}

  // It leaves the game in the foreground, and the pointer up.
  void Run(float seconds);

  // How often it has pressed each control, by path.
  const std::map<std::string, int>& presses() const { return presses_; }

 private:
  void TapControl();
  void TapAnywhere();
  void Hammer();
  void Carry();
  void Swipe();
  void Hesitate();
  void Stall();
  void Leave();
  void ChangeDate();
  void Type();
  void Watch();
  void PlayAlong();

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
  std::map<std::string, int> presses_;
};

}  // namespace korva
