#include "platform/within_patience.h"

#include <gtest/gtest.h>

#include <future>

namespace korva {
namespace {

using std::chrono::milliseconds;

TEST(WithinPatience, AnAnswerInTimeIsTakenAndALateOneIsGivenUpAndClosed) {
  EXPECT_EQ(WithinPatience(
                milliseconds(60'000), [] { return 7; }, [](int) { ADD_FAILURE() << "closed in time"; }),
            7);

  // It answers only once it has been given up, however slow the machine.
  std::promise<void> release;
  const auto closed = std::make_shared<std::promise<int>>();  // Shared, since the thread outlives the call.
  auto isClosed = closed->get_future();
  const auto late = WithinPatience(
      milliseconds(1),
      [answer = release.get_future().share()] {
        answer.wait();
        return 9;
      },
      [closed](int value) { closed->set_value(value); });
  EXPECT_EQ(late, std::nullopt);
  release.set_value();
  EXPECT_EQ(isClosed.get(), 9);
}

}  // namespace
}  // namespace korva
