// The hub's coin counter and coin effects.
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/extensions.h"
#include "game/core/global_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/shell/coin_flight.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr int kTestingGift = 1000;
constexpr float kCounterPeak = 1.1f, kCounterSwell = 0.05f, kCounterSettle = 0.25f;
// The floating number, in world units and seconds.
constexpr float kSpreadByCharacter = 3, kDropFromCharacter = 8, kRise = 1;
constexpr float kNumberFadeIn = 0.1f, kRiseTime = 0.3f, kNumberStay = 0.5f, kNumberFadeOut = 0.3f;

}  // namespace

void GameUIController::UpdateCoin(Ref<Text> text, int changeValue, float duration, Action callback) {
  if (!text) text = txtCoin;
  Tween::Cancel(text);
  Pulse(text, kCounterPeak, kCounterSwell, kCounterSettle);

  // The tween runs over the fraction, since a float cannot hold every number of coins. An earlier count that is still
  // running goes on to its callback, but no longer writes: it would end on the total from before this change.
  const double target = SavedGame().Coin;
  const int count = ++countsBegun[text.get()];
  const auto shown = coinsShown.find(text.get());
  const double start = shown != coinsShown.end() ? shown->second : target - changeValue;
  const auto show = [this, text, target, start, count](float done) {
    if (!text || countsBegun[text.get()] != count) return;
    const double value = std::clamp<double>(start + (target - start) * done, 0, std::numeric_limits<int>::max());
    coinsShown[text.get()] = value;
    text->SetText(Extensions::ToString(static_cast<int>(value), true));
  };
  Tween::Value(0, 1, duration, {this, show}).OnComplete(callback);
}

void GameUIController::ShowRewardCoin(int amount, ObjectRef origin) {
  Object& number = *canvasRewardCoin->object();
  Tween::Cancel(&number);  // The last number's fade would take this one with it.
  canvasRewardCoin->alpha = 0;
  number.SetPosition(origin ? origin->Position()
                            : Character().object()->Position() +
                                  Vec3(Random::Range(-kSpreadByCharacter, kSpreadByCharacter), -kDropFromCharacter, 0));
  txtRewardCoin->SetText(std::to_string(amount));
  Tween::Alpha(canvasRewardCoin, 1, kNumberFadeIn);
  Tween::MoveY(&number, number.Position().y + kRise, kRiseTime);
  Tween::Alpha(canvasRewardCoin, 0, kNumberFadeOut).Delay(kRiseTime + kNumberStay);
}

void GameUIController::ShowFlyingCoinsFrom(ObjectRef coinStart, int total, Action callback) {
  if (total == 0) return callback();
  coinStartIcon = coinStart;
  const CoinFlight flight{coinIconPrefab, flyingCoinsContainer, coinStartIcon, coinEndIcon, randMoneyMoveRadius,
                          flyCurve,       onCoinArrive};
  flight.Launch(*this, std::max(total > kCoinsPerIcon ? total / kCoinsPerIcon : total, minFlyingCoins), callback);
}

void GameUIController::ShowGrant(int amount, ObjectRef origin, Action onCounted) {
  ShowRewardCoin(amount, origin);
  ShowFlyingCoinsFrom(origin, amount / kCoinsPerIcon,
                      {this, [=, this] { UpdateCoin({}, amount, kCountTime, onCounted); }});
}

ObjectRef GameUIController::GetRewardCoinTransform() const { return canvasRewardCoin; }

void GameUIController::OnButtonCoinPlus() {
  if (!GlobalController::Instance()->ForTesting) return ShowConsumableShop({});
  SavedGame().AddCoin(kTestingGift);
  UpdateCoin({}, kTestingGift);
}

}  // namespace korva
