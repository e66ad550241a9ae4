// Pictures that the machine decodes itself: a browser's, for the atlas pages kept in its form. None on the desktop,
// where the engine reads its own forms.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/picture_decoder.h"

namespace korva {

// `folder` is the baked assets'.
std::shared_ptr<PictureDecoder> MachinePictures(const std::filesystem::path& folder);

}  // namespace korva
