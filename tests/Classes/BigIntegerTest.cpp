#include "Classes/BigInteger.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>

namespace {

std::string textOf(__int128_t value) { return fmt::format("{}", value); }

std::string textOf(const BigInteger& value) { return value; }

TEST(BigIntegers, AgreeWith128BitArithmetic) {
  std::mt19937_64 random(20);
  const auto draw = [&] {
    // Of every length, and so also often zero or equal.
    const auto magnitude = static_cast<__int128_t>(random() >> 1 >> (random() % 64));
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
    if (b == 0) continue;
    ASSERT_EQ(textOf(big / y), textOf(wide / b));
    ASSERT_EQ(textOf(big % y), textOf(b < 0 ? -(wide % b) : wide % b))
        << "negative when the signs differ";
  }
}

TEST(BigIntegers, HaveNoLimitToTheirLength) {
  const BigInteger nines(std::string(20'000, '9'));
  EXPECT_EQ(textOf(nines + 1), "1" + std::string(20'000, '0'));
  EXPECT_EQ(nines + 1 - 1, nines);
  EXPECT_EQ(textOf(nines / 9), std::string(20'000, '1'));
  const BigInteger fewer(std::string(60, '9'));
  EXPECT_EQ(textOf(fewer * fewer), std::string(59, '9') + "8" + std::string(59, '0') + "1");
}

TEST(BigIntegers, ChangeInPlace) {
  BigInteger n = 9;
  EXPECT_EQ(n++, 9);
  EXPECT_EQ(++n, 11);
  EXPECT_EQ(n--, 11);
  EXPECT_EQ(((n *= 10) -= 1) /= 2, 49);
  EXPECT_EQ((n += 1) %= 10, 0);
  EXPECT_EQ(textOf(--n), "-1");
  EXPECT_EQ(n.absolute(), 1);
}

TEST(BigIntegers, TakeTextAsItComes) {
  EXPECT_EQ(BigInteger("+12"), 12);
  EXPECT_EQ(BigInteger("x12"), 12);
  EXPECT_GT(BigInteger("007"), 12);
  EXPECT_EQ(BigInteger::add("007", "5"), "012");
  EXPECT_LT(BigInteger("-0"), 0);
  EXPECT_EQ(BigInteger("-0") + BigInteger(), 0);
  EXPECT_EQ(BigInteger::divide("", 3), std::pair(std::string("0"), 0LL));
  EXPECT_EQ(BigInteger::toInt("18446744073709551615"), -1);
}

TEST(BigIntegers, ReportDivisorsOutOfRangeAndSurviveAnyText) {
  EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
  EXPECT_THROW(BigInteger(1) % BigInteger("18446744073709551617"), std::domain_error);
  const std::vector<std::string> texts{"", "-", "abc", "\xff\x80", "0009", "1e99", "12"};
  for (const std::string& first : texts) {
    for (const std::string& second : texts) {
      const BigInteger a(first, false);
      const BigInteger b(second, true);
      for (const BigInteger& result : {a + b, a - b, a * b, a / 7, b % 7}) {
        EXPECT_EQ(result.getNumber().find_first_not_of("0123456789"), std::string::npos);
      }
    }
  }
}

}  // namespace
