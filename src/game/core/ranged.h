// Range values for tuning: a number kept between two bounds, both included.
#pragma once

#include <concepts>

#include "engine/core/random.h"

namespace korva::Ranged {

template <class T>
struct Range {
  Range() = default;
  Range(T min, T max) : Min(min), Max(max) {}
  Range(T start, T min, T max) : value(start), Min(min), Max(max) {}

  T value{}, Min{}, Max{};

  T Value() const { return Clamped(value); }
  void SetValue(T number) { value = Clamped(number); }
  T RandomValue() const { return Random::Range(Min, std::integral<T> ? Max + 1 : Max); }
  bool IsMin() const { return Value() == Min; }
  bool IsMax() const { return Value() == Max; }
  // Of Max, not of the range's width.
  float Percent() const requires std::integral<T> { return static_cast<float>(Value()) / Max; }

 private:
  T Clamped(T number) const { return number > Max ? Max : number < Min ? Min : number; }
};

using rint = Range<int>;
using rfloat = Range<float>;

}  // namespace korva::Ranged
