// For tests that something does not allocate.
#pragma once

#include <cstddef>

namespace korva {

// How often this thread has allocated so far.
std::size_t AllocationCount();

}  // namespace korva
