/*
 * Checks BigInteger against the compiler's 128-bit integers, and by hand where those end: very
 * long numbers, odd texts and divisors out of range. Both kinds of number are turned into decimal
 * text by textOf() and compared as such, so the written form is tested along with the value.
 */
#include "Classes/BigInteger.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

std::string textOf(__int128_t value) { return fmt::format("{}", value); }

std::string textOf(const BigInteger& value) { return value; }

BigInteger divisorOf(long long value) { return BigInteger(std::to_string(value)); }

TEST(BigIntegers, AgreeWith128BitArithmetic) {
  std::mt19937_64 random(20);
  const auto draw = [&] {
    // Of every length, and so also often zero or equal.
    const auto magnitude = static_cast<__int128_t>(random() >> 1 >> (random() % 64));
    // Magnitudes stay below 2^63, so a product of two draws stays below 2^126 and adding a third
    // cannot overflow the 128-bit reference.
    return random() % 2 == 0 ? magnitude : -magnitude;
  };
  for (int round = 0; round < 5000; ++round) {
    const __int128_t a = draw();
    const __int128_t b = draw();
    const __int128_t wide = a * draw();
    SCOPED_TRACE(fmt::format("a = {}, b = {}, wide = {}", a, b, wide));
    const BigInteger x(textOf(a));
    const BigInteger y(textOf(b));
    const BigInteger big(textOf(wide));

    ASSERT_EQ(textOf(big + y), textOf(wide + b));
    ASSERT_EQ(textOf(x - y), textOf(a - b));
    ASSERT_EQ(textOf(x * y), textOf(a * b));
    ASSERT_EQ(textOf(-x), textOf(-a));
    ASSERT_EQ(std::tuple(x<y, x <= y, x == y, x != y, x >= y, x> y),
              std::tuple(a<b, a <= b, a == b, a != b, a >= b, a> b));
    // The reference cannot divide by zero, so such a round ends after the other operations.
    if (b == 0) continue;
    ASSERT_EQ(textOf(big / y), textOf(wide / b));
    // The built-in remainder takes the sign of the dividend. Turning it for a negative divisor
    // gives -1 for 7 % -3 and 1 for -7 % -3.
    ASSERT_EQ(textOf(big % y), textOf(b < 0 ? -(wide % b) : wide % b))
        << "negative when the signs differ";
  }
}

TEST(BigIntegers, DivideByTheLargestDivisors) {
  constexpr long long kTop = std::numeric_limits<long long>::max();
  const __int128_t dividends[] = {std::numeric_limits<__int128_t>::max(),
                                  static_cast<__int128_t>(kTop) * kTop, kTop, kTop - 1, 9};
  for (const __int128_t dividend : dividends) {
    // Ten times a remainder plus a digit still fits 64 unsigned bits for the divisor ending in
    // 161, but no longer for the one ending in 162.
    for (const long long divisor : {kTop, kTop - 1, (1LL << 61) + 1, 1'844'674'407'370'955'162LL,
                                    1'844'674'407'370'955'161LL, 10LL, 1LL}) {
      SCOPED_TRACE(fmt::format("{} / {}", dividend, divisor));
      const BigInteger big(textOf(dividend));
      EXPECT_EQ(textOf(big / divisorOf(divisor)), textOf(dividend / divisor));
      EXPECT_EQ(textOf(big % divisorOf(divisor)), textOf(dividend % divisor));
    }
  }
}

TEST(BigIntegers, HaveNoLimitToTheirLength) {
  const BigInteger nines(std::string(20'000, '9'));
  EXPECT_EQ(textOf(nines + 1), "1" + std::string(20'000, '0'));
  EXPECT_EQ(nines + 1 - 1, nines);
  EXPECT_EQ(textOf(nines / 9), std::string(20'000, '1'));
  const BigInteger fewer(std::string(60, '9'));
  // The pattern is that of 99 * 99 = 9801, with 59 nines and 59 zeros.
  EXPECT_EQ(textOf(fewer * fewer), std::string(59, '9') + "8" + std::string(59, '0') + "1");
}

TEST(BigIntegers, ChangeInPlace) {
  BigInteger n = 9;
  EXPECT_EQ(n++, 9);
  EXPECT_EQ(++n, 11);
  EXPECT_EQ(n--, 11);
  // From 10 this runs through 100 and 99 to 49, as 99 / 2 is truncated.
  EXPECT_EQ(((n *= 10) -= 1) /= 2, 49);
  EXPECT_EQ((n += 1) %= 10, 0);
  EXPECT_EQ(textOf(--n), "-1");
  EXPECT_EQ(n.absolute(), 1);
}

TEST(BigIntegers, TakeTextAsItComes) {
  EXPECT_EQ(BigInteger("+12"), 12);
  EXPECT_EQ(BigInteger("x12"), 12);
  // Leading zeros are kept, and the longer text counts as the larger number.
  EXPECT_GT(BigInteger("007"), 12);
  EXPECT_EQ(BigInteger::add("007", "5"), "012");
  // A negative zero is less than zero until arithmetic normalizes it.
  EXPECT_LT(BigInteger("-0"), 0);
  EXPECT_EQ(BigInteger("-0") + BigInteger(), 0);
  EXPECT_EQ(BigInteger::divide("", 3), std::pair(std::string("0"), 0LL));
  EXPECT_EQ(BigInteger::toInt("18446744073709551615"), -1);
}

TEST(BigIntegers, ReportDivisorsOutOfRangeAndSurviveAnyText) {
  EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
  // This divisor is 2^64 + 1, which would pass as 1 if it were cut to 64 bits before the range
  // check.
  EXPECT_THROW(BigInteger(1) % BigInteger("18446744073709551617"), std::domain_error);
  const std::vector<std::string> texts{"", "-", "abc", "\xff\x80", "0009", "1e99", "12"};
  for (const std::string& first : texts) {
    for (const std::string& second : texts) {
      const BigInteger a(first, false);
      const BigInteger b(second, true);
      for (const BigInteger& result : {a + b, a - b, a * b, a / 7, b % 7}) {
        const std::string& digits = result.getNumber();
        EXPECT_FALSE(digits.empty());
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << digits;
      }
    }
  }
}

}  // namespace
