// The order game from a customer's arrival to the next one's.
#include "engine/core/random.h"
#include "engine/core/toolchain.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cooking/customer.h"
#include "game/cooking/mini_game.h"
#include "game/shell/motion.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr float kHurrySeconds = 3;
constexpr float kPlateRise = 3, kPlateRiseTime = 1, kPlateFadeTime = 2;
constexpr float kAngryTime = 1, kNextCustomerDelay = 0.3f;
constexpr float kScorePeak = 1.1f, kScoreSwing = 0.2f;

void ShowPicture(Image& slot, SpriteRef picture) {
  slot.sprite = std::move(picture);
  slot.object()->SetActive(true);
}

}  // namespace

void MiniGame::SpawnCustomer() {
  // Both lists are appended to, one entry a layer, so leftovers of the last order would spoil the
  // comparison.
  listOrder.clear();
  listReality.clear();
  customer = listCustomer.emplace_back(Instantiate(customPref, customerUI));
  customer->object()->SetPosition(spawnPoint->Position());
  customer->MoveToPoint(centerPoint->Position(), {this, &MiniGame::TakeOrder});
}

void MiniGame::TakeOrder() {
  // An arrival after the round has been reset must not start the timer or open the taps.
  if (!isPlayingGame) return;
  ResetPlate(plate);
  ShowOrder();
  SetAllActive({heart, plate}, true);
  currentTime = time;
  fill->fillAmount = 1;
  startTime = true;
  currentLayer = 0;
  onOrder();
}

void MiniGame::ShowOrder() {
  for (const auto& slot : orderLayers) {
    // Each layer is drawn on its own, so an ingredient may come twice, and the order of the layers
    // counts: 2, 0, 2 is not matched by 2, 2, 0.
    listOrder.push_back(Random::Range(0, static_cast<int>(listIngredient.size())));
    ShowPicture(*slot, listIngredient.at(listOrder.back()));
  }
  order->SetActive(true);
}

void MiniGame::ChooseIngredient(Ref<UIButton> u) {
  // Taps count while currentLayer is below the layer count; kTapsClosed puts it out of reach
  // before an order and after time runs out.
  if (currentLayer >= numberOfLayer) return;
  const int index = static_cast<int>(ranges::find(listIngredientButton, u) - listIngredientButton.begin());
  ShowPicture(*layers.at(currentLayer), listIngredient.at(index));
  listReality.push_back(index);
  // With 3 layers the first two taps return here and the third has the plate judged.
  if (++currentLayer < numberOfLayer) return;
  ++currentLayer;
  StartCoroutine(CheckEqual(listOrder, listReality) ? CoComplete() : CoFail());
}

void MiniGame::Update() {
  if (!startTime) return;
  fill->fillAmount = currentTime / time;
  // Rounded up, the time drops by one as a whole second passes: from 3.01 to 2.99 it goes from 4
  // to 3 and sounds the hurry, which then comes again below 2 and below 1.
  const float secondsBefore = std::ceil(currentTime);
  currentTime -= Time::Delta();
  if (currentTime <= 0) {
    // Closed before the verdict, so a tap cannot bring a second one for the same order.
    currentLayer = kTapsClosed;
    StartCoroutine(CoFail());
  } else if (currentTime <= kHurrySeconds && std::ceil(currentTime) < secondsBefore) {
    onHurry();
  }
}

void MiniGame::Judge(bool isRight) {
  startTime = false;
  customer->ChangeExpression(isRight);
  onVerdict(customer, isRight);
}

Routine MiniGame::CoComplete() {
  Judge(true);
  // A copy rises, so the real plate stays where it is for the next order.
  servedPlate = Instantiate(plateCanvas, object());
  servedPlate->object()->SetPosition(plate->Position());
  plate->SetActive(false);
  Tween::Alpha(servedPlate, 0, kPlateFadeTime);
  Tween::MoveY(servedPlate, plate->Position().y + kPlateRise, kPlateRiseTime);
  co_await WaitSeconds{kPlateRiseTime};

  Destroy(servedPlate);
  ++currentOrderComplete;
  UpdateOrderCompleteText();
  CheckFinish();
}

Routine MiniGame::CoFail() {
  Judge(false);
  co_await WaitSeconds{kAngryTime};
  DismissOrder();
  co_await WaitSeconds{kNextCustomerDelay};
  SpawnCustomer();
}

Routine MiniGame::CoReset() {
  ResetPlate(plate);
  DismissOrder();
  co_await WaitSeconds{kNextCustomerDelay};
  SpawnCustomer();
}

void MiniGame::DismissOrder() {
  ResetPlate(plateOrder);
  SetAllActive({order, heart}, false);
  // The customer walks off without a callback and stays in listCustomer until ResetGame destroys
  // it.
  customer->MoveToPoint(endPoint->Position());
}

void MiniGame::UpdateOrderCompleteText() {
  orderCompleteText->SetText(std::to_string(currentOrderComplete) + "/" + std::to_string(numberOfOrder));
  Pulse(orderCompleteText, kScorePeak, kScoreSwing, kScoreSwing);
}

void MiniGame::ResetPlate(ObjectRef c) {
  for (const auto& slot : c == plate ? layers : orderLayers) slot->object()->SetActive(false);
}

}  // namespace korva
