// The desktop reads the pages' own packed texels, which decode faster than any picture.
#include "platform/machine_pictures.h"

namespace korva {

std::shared_ptr<PictureDecoder> MachinePictures(const std::filesystem::path&) { return nullptr; }

}  // namespace korva
