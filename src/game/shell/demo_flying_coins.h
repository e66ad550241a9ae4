// The hub's coin flight on its own, with its own icons. It flies exactly as many coins as it is asked for.
#pragma once

#include "game/shell/coin_flight.h"

namespace korva {

class DemoFlyingCoins : public Component {
 public:
  Template<Object> coinIconPrefab;
  ObjectRef coinStartIcon, coinEndIcon;
  Curve flyCurve;
  Ranged::rfloat randMoneyMoveRadius{0.6f, 1};

  void FlyRandomCoins();
  // `callback` runs when the first coin made arrives, and so never when there is none.
  void ShowFlyingCoins(int total, Action callback);
};

}  // namespace korva
