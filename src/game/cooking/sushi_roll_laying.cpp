// SushiRollGame: the slots of each layer, and how an ingredient gets into one.
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/cooking/rolled_sushi.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/cooking/ui_sushi_roll.h"
#include "game/core/food_data_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

constexpr float kDropHeight = 1, kDropScale = 1.2f, kDropTime = 0.5f;
constexpr float kPieceStartWidth = 0.5f, kPieceFadeTime = 0.1f, kPieceTime = 0.3f;

}  // namespace

// The index is a place within the current layer's list, not an ingredient's ID, so the same number
// names another ingredient once layerIndex moves on. Both lookups use at(), which throws on an
// index out of range.
const IngredientData& SushiRollGame::TableEntry(int index) const {
  return FoodDataController::Instance()->LayerIngredients.at(layerIndex).Ingredients.at(index);
}

// Starts a layer one draw order above the highest that the layer below can reach. If nori has 1
// slot, its raised sheet is at 0 + 1 = 1, and the rice slots start at 1 + 1 = 2.
void SushiRollGame::MakeSlots() {
  const int baseOrder = layerIndex == 0 ? 0 : layerIndex + maxIngredientsForLayer[layerIndex - 1];
  const ObjectRef field = ingredientFields[layerIndex];
  if (stepIndex != kFillings) layerIngredients.clear();
  for (int i = 0; i < SlotCount(); ++i) {
    if (stepIndex == kFillings) {
      const auto bowl = fillingIngredients.emplace_back(Instantiate(fillingBowlPrefab, field));
      bowl->SetDrawOrder(baseOrder);
      bowl->object()->SetLocalPosition(Vec2(0, -fillingSpacing * i));
    } else {
      layerIngredients.emplace_back(Instantiate(ingredientAvatar, field))->sortingOrder = baseOrder;
    }
  }
}

// Slots are filled in turn and then reused from the first. With 3 slots, the fourth ingredient
// goes back to slot 0 while n stays at 3, so a player can go on replacing what lies there.
void SushiRollGame::UseIngredient(const IngredientData& ingredient) {
  if (!isLayeringStep[stepIndex] || static_cast<int>(ingredient.Layer) != layerIndex) return;
  const int currentIngIndex = ingredient.Index;
  n = std::min(n + 1, SlotCount());
  ui->UpdateProgress(n, SlotCount(), false);

  switch (ingredient.Layer) {
    case SushiLayer::Nori:
    case SushiLayer::SushiRice: LaySheet(TableEntry(currentIngIndex)); break;
    case SushiLayer::Fillings: PourFilling(TableEntry(currentIngIndex)); break;
    case SushiLayer::Topping: PutTopping(ingredient.OnTableSprite); break;
  }

  // Sized by n, which was raised above, so ingIndex is inside the list: on the first pass n is
  // ingIndex + 1, and after that it is SlotCount().
  listIngredientIndexes.resize(n);
  listIngredientIndexes[ingIndex] = currentIngIndex;
  ingIndex = (ingIndex + 1) % SlotCount();
}

// Drops the slot raised before to layerIndex and lifts the next one above its layer. The slot is
// left active but transparent, so a caller that wants its picture seen must fade it in, as
// LaySheet does.
void SushiRollGame::RaiseSpriteSlot() {
  if (lastIngredient) lastIngredient->sortingOrder = layerIndex;
  lastIngredient = layerIngredients.at(ingIndex);
  lastIngredient->sortingOrder = layerIndex + SlotCount();
  lastIngredient->color.a = 0;
  lastIngredient->object()->SetActive(true);
}

void SushiRollGame::LaySheet(const IngredientData& sheet) {
  const bool isNori = sheet.Layer == SushiLayer::Nori;
  isNori ? rolledSushi->SetAvatar(sheet.BodySprite, sheet.FaceSprite) : rolledSushi->SetRice(sheet.FaceSprite);
  PlaySound(sfxSheet);

  RaiseSpriteSlot();
  const Ref<SpriteRenderer> slot = lastIngredient;
  slot->sprite = sheet.OnTableSprite;
  // A slot that is used again may still be moving from its last sheet, and those tweens would work
  // against the new ones.
  Tween::Cancel(slot);
  auto& listAdditionalIngs = isNori ? listAdditionalNoris : listAdditionalSushirices;
  // Holds just the clones, not the slot itself, which lives on for the new sheet. The exchange
  // leaves the list empty for LayInPieces to fill.
  for (const auto& piece : std::exchange(listAdditionalIngs, {})) Destroy(piece);
  if (sheet.OnTableSpriteCount > 1) return LayInPieces(sheet.OnTableSpriteCount, listAdditionalIngs);

  slot->object()->SetLocalPosition(Vec2(0, kDropHeight));
  Tween::Alpha(slot, 1, kDropTime);
  GrowFrom(slot, kDropScale, kDropTime);
  // kRice serves both sheets, as it is not below the nori or the rice step. It is below kFillings,
  // so a drop that ends after that step has begun does not bring up Done.
  Tween::MoveLocalY(slot, 0, kDropTime).OnComplete(this, [this] { OnIngredientAdded(kRice); });
}

// From the top down, one after the other. The pieces' pictures have their pivot on the left edge.
void SushiRollGame::LayInPieces(int count, std::vector<Ref<SpriteRenderer>>& listAdditionalIngs) {
  const Ref<SpriteRenderer> slot = lastIngredient;
  // Three pieces of a 4.95 sheet are 1.65 high each, with centres at 1.65, 0 and -1.65. Half the
  // picture's width to the left centres the sheet, given the pivot on the left edge.
  const float noriPartHeight = noriLayerHeight / count, left = -slot->sprite->size.x / (2 * kPixelsPerUnit);
  Tween growth;
  for (int j = 0; j < count; ++j) {
    // The slot serves as the top piece, and the rest are clones of it beside it in the scene. Each
    // gets its own place, scale and delay, whatever it copied.
    const auto piece = j == 0 ? slot : listAdditionalIngs.emplace_back(Instantiate(slot, slot->object()->parent()));
    piece->object()->SetLocalPosition(Vec2(left, noriLayerHeight / 2 - noriPartHeight * (j + 0.5f)));
    piece->object()->localScale = {kPieceStartWidth, 1, 1};
    Tween::Alpha(piece, 1, kPieceFadeTime).Delay(kPieceTime * j);
    growth = Tween::Scale(piece, 1, kPieceTime).Delay(kPieceTime * j);
  }
  // By now growth is the last piece's tween, which ends last: with three pieces, at 0.3 * 2 + 0.3
  // = 0.9 seconds. The caller guarantees more than one piece, so it is set.
  growth.OnComplete(this, [this] { OnIngredientAdded(kRice); });
}

void SushiRollGame::PourFilling(const IngredientData& filling) {
  // Each bowl sinks by one before the new one goes on top, so later fillings overlap earlier ones.
  // With 3 slots the top order is 2 + 3 = 5, and after three pours the bowls stand at 3, 4 and 5.
  for (const auto& each : fillingIngredients) each->SetDrawOrder(each->GetDrawOrder() - 1);
  const auto bowl = fillingIngredients.at(ingIndex);
  bowl->SetDrawOrder(layerIndex + SlotCount());
  bowl->object()->SetActive(true);
  bowl->SetSkin(filling.AnimSkin);
  bowl->PlayAnim("Start", false, false, 0, {this, &SushiRollGame::OnFillingAnimEnd});
  rolledSushi->SetFilling(ingIndex, filling.FaceSprite);
  PlaySound(sfxFilling);
}

void SushiRollGame::PutTopping(SpriteRef topping) {
  RaiseSpriteSlot();
  listSushiSlices.at(ingIndex)->SpawnToppings(std::move(topping));
  PlaySound(sfxTopping);
  // No animation is waited for here. UseIngredient moves ingIndex on after this call, so the last
  // slice is the one where ingIndex + 1 equals the count.
  if (ingIndex + 1 == std::ssize(listSushiSlices)) ui->SetButtonDoneActive(true);
}

void SushiRollGame::OnIngredientAdded(int addedStepIndex) {
  if (addedStepIndex >= stepIndex && n == SlotCount()) ui->SetButtonDoneActive(true);
}

}  // namespace korva
