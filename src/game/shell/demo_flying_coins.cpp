/*
 * Sends coin icons from one icon to another through a CoinFlight built from the component's own
 * fields, for a given or a random total.
 */
#include "game/shell/demo_flying_coins.h"

namespace korva {
namespace {

const Ranged::rint kRandomCoins{10, 19};

}  // namespace

// The empty action means that nothing waits for the landing.
void DemoFlyingCoins::FlyRandomCoins() { ShowFlyingCoins(kRandomCoins.RandomValue(), {}); }

void DemoFlyingCoins::ShowFlyingCoins(int total, Action callback) {
  const CoinFlight flight{.iconPrefab = coinIconPrefab,
                          .container = object(),
                          .start = coinStartIcon,
                          .end = coinEndIcon,
                          .radius = randMoneyMoveRadius,
                          .flyCurve = flyCurve};
  flight.Launch(*this, total, std::move(callback));
}

}  // namespace korva
