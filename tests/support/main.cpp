// Runs the tests, and fails each one that leaves an error in the log.
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

class NoLoggedErrors : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& error : korva::Log::TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  korva::Log::SetThreshold(korva::Log::Level::Warning);
  testing::UnitTest::GetInstance()->listeners().Append(new NoLoggedErrors);
  return RUN_ALL_TESTS();
}
