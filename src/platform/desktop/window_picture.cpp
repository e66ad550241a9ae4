// A desktop window's picture is gone once it is shown: each frame is drawn whole.
#include "platform/gl_device.h"

namespace korva {

bool WindowKeepsPicture() { return false; }

}  // namespace korva
