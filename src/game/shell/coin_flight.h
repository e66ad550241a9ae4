// Coin icons that burst out of one place and fly into another.
#pragma once

#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "game/core/ranged.h"

namespace korva {

struct CoinFlight {
  Template<Object> iconPrefab;
  ObjectRef container, start, end;  // The end pulses as each coin arrives.
  Ranged::rfloat radius;            // Of the burst, in world units.
  Curve flyCurve;
  Action onEachArrival;

  // The first coin bursts straight up and the others follow clockwise. `callback` runs when that first one arrives.
  void Launch(Component& owner, int count, Action callback) const;
};

}  // namespace korva
