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

// A page whose colour the machine decodes waits for it step after step: the work behind it goes on meanwhile.
TEST_F(WorkersTest, WorkThatWaitsOnSomethingElseHoldsUpNoneBehindIt) {
  bool isAnswered = false;
  int steps = 0;
  Worker waiting([&] { return isAnswered; });
  Worker behind([&] { return ++steps == 3; });
  Workers::RunWaiting(std::chrono::milliseconds(5));
  EXPECT_TRUE(behind.IsDone());
  EXPECT_FALSE(waiting.IsDone());
  isAnswered = true;
  Workers::RunWaiting(std::chrono::milliseconds(0));
  EXPECT_TRUE(waiting.IsDone());
}

}  // namespace
}  // namespace korva
