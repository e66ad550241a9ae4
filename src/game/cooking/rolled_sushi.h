// The rolled log, and each slice that is cut from it: a body of any length between two end caps, and a topping.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

class ParticleSystem;
class SpriteRenderer;

class RolledSushi : public Component {
 public:
  Ref<SpriteRenderer> body;
  ObjectRef top, bottom;  // Under the body, at its right and its left end. Each holds its face.
  Ref<SpriteRenderer> topFace, bottomFace;
  Ref<SpriteRenderer> riceFace;  // This and the fillings are under the top face.
  std::vector<Ref<SpriteRenderer>> fillingFaces;
  Ref<SpriteRenderer> topping;
  Ref<ParticleSystem> eToppings;

  // What it is made of.
  void SetAvatar(SpriteRef bodySprite, SpriteRef avatarSprite);
  void SetRice(SpriteRef faceSprite);
  void SetFilling(int slot, SpriteRef faceSprite);

  // Shows both end caps.
  void SetActive();
  // Moves the right end, or without `atTop` the left one, so that the body has this length.
  void Resize(bool atTop, float length, int sortingOrder);
  // Widens the faces and foreshortens the body, as if the slice were tipped towards the player.
  void ShowFace(float duration, float ratio);
  void SpawnToppings(SpriteRef toppingSprite);
  void ShowToppings();

 private:
  void SetLength(float length);
};

}  // namespace korva
