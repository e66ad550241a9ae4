/*
 * Keeps a body, its two end caps and its topping together as the piece changes. SetLength is the
 * one place that ties the caps to the body's width, for a sudden Resize as for the gradual
 * ShowFace. The topping first pops on slightly transparent and is made solid by a later flourish.
 */
#include "game/cooking/rolled_sushi.h"

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr float kBodySwell = 1.2f;
constexpr float kSpawnTime = 0.3f, kSpawnAlpha = 0.8f;
constexpr float kFlourishScale = 0.8f, kFlourishTime = 0.5f, kFlourishFade = 0.2f;

}  // namespace

void RolledSushi::SetAvatar(SpriteRef bodySprite, SpriteRef avatarSprite) {
  body->sprite = std::move(bodySprite);
  topFace->sprite = std::move(avatarSprite);
}

void RolledSushi::SetRice(SpriteRef faceSprite) { riceFace->sprite = std::move(faceSprite); }

void RolledSushi::SetFilling(int slot, SpriteRef faceSprite) { fillingFaces.at(slot)->sprite = std::move(faceSprite); }

void RolledSushi::SetActive() { SetAllActive({top, bottom}, true); }

void RolledSushi::Resize(bool atTop, float length, int sortingOrder) {
  const float growth = length - body->size.x;
  // The centre moves by half the growth so that the other end stays put: cutting 6 down to 4 from
  // the right shifts it by -1, which leaves the left end at -3 and brings the right one from 3 to
  // 1.
  object()->anchoredPosition.x += (atTop ? growth : -growth) / 2;
  SetLength(length);
  body->sortingOrder = sortingOrder;
  for (const ObjectRef& cap : {top, bottom}) {
    for (const auto& face : cap->FindAllInChildren<Renderer>()) face->sortingOrder = sortingOrder + 1;
  }
  topping->sortingOrder = sortingOrder + 1;
}

void RolledSushi::SetLength(float length) {
  body->size.x = length;
  top->anchoredPosition.x = length / 2;
  bottom->anchoredPosition.x = -length / 2;
}

void RolledSushi::ShowFace(float duration, float ratio) {
  for (const auto& face : {topFace, bottomFace}) Tween::ScaleX(face, face->object()->localScale.x * ratio, duration);
  // A body of 3 with a ratio of 1.5 ends at 3 * 1.2 / 1.5 = 2.4; SetLength carries the caps along.
  Tween::Value(body->size.x, body->size.x * kBodySwell / ratio, duration, {this, &RolledSushi::SetLength});
}

void RolledSushi::SpawnToppings(SpriteRef toppingSprite) {
  Tween::Cancel(topping);
  topping->sprite = std::move(toppingSprite);
  topping->object()->SetActive(true);
  GrowFrom(topping, 0, kSpawnTime, Ease::easeOutBack);
  Tween::Alpha(topping, kSpawnAlpha, kSpawnTime);
}

void RolledSushi::ShowToppings() {
  Tween::Cancel(topping);  // One that is still popping on would end half transparent.
  GrowFrom(topping, kFlourishScale, kFlourishTime, Ease::easeOutElastic);
  Tween::Alpha(topping, 1, kFlourishFade).OnComplete(eToppings, &ParticleSystem::Play);
}

}  // namespace korva
