#include "engine/app/workers.h"

#include <atomic>

#include "support/app_test.h"

namespace korva {
namespace {

class WorkersTest : public AppTest {
 protected:
  void SetUp() override {
    platform.hasThreads = false;
    Relaunch();
  }
};

// As a continuation on a worker's thread hands off the next piece while the main loop takes the waiting ones: where
// no thread can be had, that piece too waits for the main loop.
TEST_F(WorkersTest, WorkHandedOffFromAnotherThreadWaitsSafelyForTheMainLoop) {
  constexpr int kPieces = 2000;
  std::atomic<int> done = 0;
  std::vector<Worker> handedOff;
  std::atomic<bool> isHandedOff = false;
  std::thread other([&] {
    for (int i = 0; i < kPieces; ++i) handedOff.emplace_back([&] { return ++done, true; });
    isHandedOff = true;
  });
  while (!isHandedOff) Workers::RunWaiting(std::chrono::milliseconds(1));
  other.join();
  Workers::RunWaiting(std::chrono::seconds(10));
  EXPECT_EQ(done, kPieces);
  EXPECT_TRUE(ranges::all_of(handedOff, &Worker::IsDone));
}

}  // namespace
}  // namespace korva
