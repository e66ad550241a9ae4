/*
 * Checks the calendar's text form, its day arithmetic and the passing of its time, which follows
 * the app's steps unless the platform supplies a clock.
 */
#include "support/app_test.h"

namespace korva {
namespace {

using CalendarTest = AppTest;

// For valid texts only: value() throws on anything Parse turns down.
DateTime At(std::string_view text) { return Calendar::Parse(text).value(); }

TEST_F(CalendarTest, ReadsBackWhatItWritesAndNothingElse) {
  EXPECT_EQ(Calendar::Format(At("2028-02-29T23:59:07")), "2028-02-29T23:59:07");
  EXPECT_EQ(At(Calendar::Format(Calendar::Today())), Calendar::Today());
  for (const char* text : {"", "2026-02-29", "2026-13-01", "2026-00-10", "2026-1-5", "05/01/2026",
                           "2026-01-05T24:00:00", "2026-01-05T09:60:00", "2026-01-05 ", "-026-01-05"}) {
    EXPECT_FALSE(Calendar::Parse(text)) << text;
  }
}

TEST_F(CalendarTest, CountsWholeDaysTowardsZero) {
  // 31 days to the end of January, 28 in February and one more.
  EXPECT_EQ(Calendar::DaysBetween(At("2025-12-31"), At("2026-03-01")), 60);
  EXPECT_EQ(Calendar::DaysBetween(At("2026-01-05T09:00:00"), At("2026-01-06")), 0);
  // 33 hours back is one whole day; rounding down would give -2.
  EXPECT_EQ(Calendar::DaysBetween(At("2026-01-07T09:00:00"), At("2026-01-06")), -1);
}

TEST_F(CalendarTest, SimulatedTimeCrossesMidnightAlsoInTheBackground) {
  Calendar::Set(At("2026-12-31T23:59:50"));
  Wait(2.5f);
  // 7.5 s are left, and the fraction is dropped. The step of 8 s below is thus just enough to
  // reach midnight.
  EXPECT_EQ(Calendar::SecondsUntilMidnight(), 7);
  app->SetPaused(true);
  app->Step(8);
  EXPECT_EQ(Calendar::Format(Calendar::Today()), "2027-01-01");
}

TEST_F(CalendarTest, FollowsThePlatformsClockInsteadOfFrames) {
  // Set before the relaunch, so that the app starts with it. It stands still, and so must Now().
  platform.clock = [] { return At("2030-06-01T12:00:00"); };
  Relaunch();
  Wait(2);
  EXPECT_EQ(Calendar::Now(), At("2030-06-01T12:00:00"));
}

}  // namespace
}  // namespace korva
