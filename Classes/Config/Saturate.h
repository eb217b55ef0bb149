// Conversions that stop at the end of a range instead of wrapping round. Levels come from the
// save, so any int must be safe to calculate with.
#pragma once

#include <algorithm>
#include <limits>

constexpr int saturatedInt(long long value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

inline constexpr double kTwoToThe64 = 0x1p64;

// Truncates a value that is not negative.
constexpr unsigned long long saturatedAmount(double value) {
  return value < kTwoToThe64 ? static_cast<unsigned long long>(value)
                             : std::numeric_limits<unsigned long long>::max();
}
