// Whether an object can be seen, for work that is only worth doing then.
#pragma once

namespace korva {

class Object;

// True when it is inactive or under a canvas group of alpha 0.
bool IsHidden(const Object& object);

}  // namespace korva
