/*
 * Keeps the time as a base plus an offset. The base is the platform's clock or, without one, a
 * fixed start. Set changes the offset alone, and Advance adds to it only while there is no clock,
 * since a clock moves by itself. Today and SecondsUntilMidnight both go through Now, which adds
 * the two.
 */
#include "engine/device/calendar.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"

namespace korva::Calendar {
namespace {

using namespace std::chrono;

constexpr DateTime kSimulatedStart = Date(2026y / January / 5) + 9h;

struct State {
  Clock clock;
  duration<double> offset{0};
};
PerRun<State> calendar;

DateTime ClockTime() { return calendar->clock ? calendar->clock() : kSimulatedStart; }

// A 0 in the shape stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
  return ranges::equal(text, shape, [](char c, char s) { return s == '0' ? c >= '0' && c <= '9' : c == s; });
}

}  // namespace

DateTime Now() { return ClockTime() + round<microseconds>(calendar->offset); }
Date Today() { return floor<days>(Now()); }
// With the clock at 10:00, setting 12:00 stores two hours; when the clock reads 10:05, Now gives
// 12:05.
void Set(DateTime now) { calendar->offset = now - ClockTime(); }

// Counts spans of 24 hours, not midnights passed: from 23:00 to 01:00 the next day is 0.
int DaysBetween(DateTime from, DateTime to) { return static_cast<int>(duration_cast<days>(to - from).count()); }

int SecondsUntilMidnight() {
  const DateTime now = Now();
  // At midnight itself this is 86400, and in the last fraction of a second before the next one it
  // is 0.
  return static_cast<int>(floor<seconds>(floor<days>(now) + days(1) - now).count());
}

std::string Format(Date date) {
  const year_month_day parts(date);
  return fmt::format("{:04}-{:02}-{:02}", int(parts.year()), unsigned(parts.month()), unsigned(parts.day()));
}

std::string Format(DateTime time) {
  const Date date = floor<days>(time);
  const hh_mm_ss parts(time - date);
  return fmt::format("{}T{:02}:{:02}:{:02}", Format(date), parts.hours().count(), parts.minutes().count(),
                     parts.seconds().count());
}

std::optional<DateTime> Parse(std::string_view text) {
  if (HasShape(text, "0000-00-00")) return Parse(std::string(text) + "T00:00:00");
  if (!HasShape(text, "0000-00-00T00:00:00")) return std::nullopt;
  const auto numberAt = [&](std::size_t start) {
    int number = 0;
    // The parse stops at the separator after the digits: in 2026-03-07, numberAt(5) reads 3.
    std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
  };
  const year_month_day date = year(numberAt(0)) / numberAt(5) / numberAt(8);
  const hours hour(numberAt(11));
  const minutes minute(numberAt(14));
  const seconds second(numberAt(17));
  // The shape checks digits alone, so 2026-02-30 and 25:00:00 get this far and are refused here.
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return Date(date) + hour + minute + second;
}

void Open(Clock clock) { calendar->clock = std::move(clock); }

void Advance(double seconds) {
  if (!calendar->clock) calendar->offset += duration<double>(seconds);
}

}  // namespace korva::Calendar
