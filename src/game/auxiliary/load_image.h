// Shows a PNG file of the data folder in a raw image or, when there is no such picture, a default object.
#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace korva {

class RawImage;

class LoadImage : public Component {
 public:
  Ref<RawImage> rawImage;
  ObjectRef imgaeDefault;
  std::string fileName;

  std::string filepath;  // Of the last load.

  void Start() override;

  // Null when the file is missing or, with an error logged, no picture that can be shown. Throws when the file cannot
  // be read, or its name leads out of the folder. In edit mode the folder is "Snapshots", beside the data folder.
  TextureRef LoadPNG();
};

}  // namespace korva
