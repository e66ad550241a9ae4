// The page asks for a canvas that keeps its picture (preserveDrawingBuffer), so that a frame draws only what changed.
#include "platform/gl_device.h"

namespace korva {

bool WindowKeepsPicture() { return true; }

}  // namespace korva
