#include "platform/desktop/heap_warmer.h"

#include <malloc.h>

#include <climits>
#include <cstring>
#include <memory>

namespace korva {
namespace {

constexpr std::size_t kWarmBytes = 48 << 20;  // Less than the splash alone comes to use.

}  // namespace

HeapWarmer::HeapWarmer() {
#ifdef __GLIBC__
  // One heap for all threads and sizes, which never shrinks.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  thread_ = std::jthread([] { explicit_bzero(std::make_unique_for_overwrite<char[]>(kWarmBytes).get(), kWarmBytes); });
#endif
}

}  // namespace korva
