// The contact sheet of one art file.
#pragma once

#include "bake/art/picture.h"
#include "bake/problems.h"
#include "bake/sheets/sheet.h"

namespace korva {

// Shows each picture on its rectangle, with its pivot as a blue cross and its slice borders as blue lines.
Sheet PictureSheet(const std::vector<const Picture*>& pictures, Problems& problems);

}  // namespace korva
