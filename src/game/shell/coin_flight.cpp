/*
 * Each coin runs two chained tweens, a burst outwards and a flight to the end, with random times
 * so that they spread out. With a count of 0, `callback` never runs.
 */
#include "game/shell/coin_flight.h"

#include "game/shell/motion.h"

namespace korva {
namespace {

const Ranged::rfloat kBurstTime{0.5f, 0.8f}, kBurstDelay{0, 0.1f}, kFlightTime{0.7f, 1.2f};
constexpr float kArrivalScale = 1.2f, kArrivalTime = 0.1f;

}  // namespace

void CoinFlight::Launch(Component& owner, int count, Action callback) const {
  for (int i = 0; i < count; ++i) {
    const ObjectRef coin = Instantiate(iconPrefab, container);
    coin->SetPosition(start->Position());
    const float angle = glm::radians(360.f * i / count);
    // The radius is drawn separately for each axis, so coins between the axes also stray from
    // their exact angle.
    const Vec3 movePos =
        coin->Position() + Vec3{std::sin(angle) * radius.RandomValue(), std::cos(angle) * radius.RandomValue(), 0};

    const Action arrive{&owner, [coin, goal = end, each = onEachArrival, first = i == 0 ? callback : Action()] {
                          first();
                          each();
                          Destroy(coin);
                          // Coins can land close together, so the running pulse is cancelled
                          // before the next begins.
                          Tween::Cancel(goal);
                          GrowFrom(goal, kArrivalScale, kArrivalTime);
                        }};
    Tween::Move(coin, movePos, kBurstTime.RandomValue())
        .Delay(kBurstDelay.RandomValue())
        .Eased(Ease::easeOutBack)
        .OnComplete(&owner, [coin, goal = end, curve = flyCurve, arrive] {
          // The goal's position is read when the flight begins, not at launch.
          Tween::Move(coin, goal->Position(), kFlightTime.RandomValue()).Eased(curve).OnComplete(arrive);
        });
  }
}

}  // namespace korva
