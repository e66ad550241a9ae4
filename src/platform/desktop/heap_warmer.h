// Has the heap's first megabytes touched in the background while the window opens, and keeps what is freed.
//
// Without a GPU, textures are ordinary memory, and touching that for the first time takes far longer than decoding and
// copying a picture: in a virtual machine, 4 ms a megabyte. Loading the largest atlas would take several frames.
#pragma once

#include <thread>

namespace korva {

class HeapWarmer {
 public:
  // To be made before any other thread.
  HeapWarmer();

 private:
  std::jthread thread_;
};

}  // namespace korva
