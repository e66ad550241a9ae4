#include "platform/rumble.h"

#include <emscripten.h>

namespace korva {
namespace {

// A phone's browser can only switch the motor on and off, so strength is a pattern: buzzes of so many milliseconds,
// with pauses between them.
struct Pattern {
  int on, off, times;
};

Pattern PatternOf(HapticType type) {
  switch (type) {
    case HapticType::Selection: return {8, 0, 1};
    case HapticType::Light: return {12, 0, 1};
    case HapticType::Default:
    case HapticType::Medium: return {22, 0, 1};
    case HapticType::Heavy: return {40, 0, 1};
    case HapticType::Success: return {18, 60, 2};
    case HapticType::Warning: return {30, 80, 2};
    case HapticType::Failure: return {35, 50, 3};
    case HapticType::Vibrate: return {400, 0, 1};
  }
  return {};
}

}  // namespace

// Where the browser has no motor (or no user gesture has happened yet), nothing is felt.
void Rumble::Play(HapticType type) {
  const Pattern pattern = PatternOf(type);
  EM_ASM(
      {
        if (!navigator.vibrate) return;
        const pattern = [];
        for (let i = 0; i < $2; ++i) pattern.push($0, $1);
        pattern.pop();
        navigator.vibrate(pattern);
      },
      pattern.on, pattern.off, pattern.times);
}

}  // namespace korva
