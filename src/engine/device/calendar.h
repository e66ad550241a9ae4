// The local date and time of day. It follows the platform's clock or, without one, the frames. Its texts are ISO 8601
// in every locale, so that a change of language can't spoil a stored date.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

using Date = std::chrono::local_days;
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

namespace Calendar {

using Clock = std::function<DateTime()>;

DateTime Now();
Date Today();
// The calendar goes on from there.
void Set(DateTime now);

// The whole days from `from` to `to`, rounded towards zero; negative when `to` is the earlier.
int DaysBetween(DateTime from, DateTime to);
// Whole seconds, rounded down.
int SecondsUntilMidnight();

std::string Format(Date date);      // 2026-01-05
std::string Format(DateTime time);  // 2026-01-05T09:00:00
// Takes either form; a date alone is its midnight. Nothing for any other text, or a day that does not exist.
std::optional<DateTime> Parse(std::string_view text);

// For App. Without a clock the calendar starts at 2026-01-05T09:00:00 and moves only by Advance.
void Open(Clock clock);
void Advance(double seconds);

}  // namespace Calendar
}  // namespace korva
