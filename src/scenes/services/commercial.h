// What a rewarded video shows: the streamer finishes a dish, bite by bite, just as the video ends.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

class Image;
class Skeleton;

class Commercial : public Component {
 public:
  Ref<Skeleton> streamer;
  Ref<Image> dish;
  std::vector<SpriteRef> dishSteps;
  Vec2 onTable{0}, atMouth{0};  // The dish's two places.

  // Poses the scene for so much of the video, from 0 to 1.
  void Seek(float played);

 private:
  void Act(std::string_view animation);
};

}  // namespace korva
