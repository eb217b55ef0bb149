/*
 * Does signed arithmetic on decimal numbers of any length, held as text with the highest digit
 * first and a separate flag for the minus. The operators settle the sign and pass the bare digits
 * to add, subtract, multiply and divide, which work through the places by hand and know nothing of
 * signs. Divisors are the exception to the free length: they must fit in a long long. Results go
 * back through signedResult.
 */
#include "Classes/BigInteger.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Any other character counts as 0, so stray text doesn't stop a calculation.
int valueOf(char c) { return isDigit(c) ? c - '0' : 0; }

char digitOf(int value) { return static_cast<char>('0' + value); }

// Place 0 holds the units; beyond the text there are zeros.
int valueAt(const std::string& digits, std::size_t place) {
  return place < digits.size() ? valueOf(digits[digits.size() - 1 - place]) : 0;
}

// Unlike valueAt, this has no zeros beyond the text: the place must lie inside it.
char& digitAt(std::string& digits, std::size_t place) { return digits[digits.size() - 1 - place]; }

// Empty text and text made up of zeros both become "0".
std::string withoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// A shorter text is the smaller number, and equal lengths compare digit by digit. That holds only
// without leading zeros: "007" would count as larger than "10".
bool smallerMagnitude(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

BigInteger signedResult(std::string digits, bool negative) {
  // Zero carries no minus, otherwise equals would tell it apart from a plain zero.
  const bool zero = digits == "0";
  return {std::move(digits), negative && !zero};
}

// One step of long division: `remainder` (below `divisor`) becomes remainder * 10 + digit, and
// the quotient digit is taken out. Ten times a remainder can exceed 64 bits, so near the top of
// the range the ten are added one at a time, modulo the divisor.
int nextQuotientDigit(unsigned long long& remainder, unsigned long long divisor, int digit) {
  // The largest remainder for which remainder * 10 + 9 still fits.
  constexpr unsigned long long kDirect = (std::numeric_limits<unsigned long long>::max() - 9) / 10;
  if (remainder <= kDirect) {
    const unsigned long long value = remainder * 10 + static_cast<unsigned>(digit);
    remainder = value % divisor;
    return static_cast<int>(value / divisor);
  }
  int quotientDigit = 0;
  unsigned long long value = 0;
  const auto addModulo = [&](unsigned long long amount) {
    // Asks whether value + amount reaches the divisor without forming the sum, which could
    // overflow. With divisor 7, value 5 and amount 4, 5 >= 3 holds, so value becomes 2 and the
    // quotient digit goes up by one.
    if (value >= divisor - amount) {
      value -= divisor - amount;
      ++quotientDigit;
    } else {
      value += amount;
    }
  };
  for (int times = 0; times < 10; ++times) addModulo(remainder);
  for (int unit = 0; unit < digit; ++unit) addModulo(1);
  remainder = value;
  // At most 9, because the remainder came in below the divisor.
  return quotientDigit;
}

long long divisorOf(const BigInteger& value) {
  // The zeros must go first, since the check below compares lengths. A divisor too large throws
  // here, as toInt would wrap without notice.
  const std::string digits = withoutLeadingZeros(value.getNumber());
  if (smallerMagnitude(BigInteger::toString(std::numeric_limits<long long>::max()), digits)) {
    throw std::domain_error("BigInteger: the divisor does not fit in 64 bits");
  }
  return BigInteger::toInt(digits);
}

}  // namespace

BigInteger::BigInteger(std::string text) : number(std::move(text)) {
  // One leading character that is no digit is taken as the sign, and only '-' makes the number
  // negative: "-5" and "+5" both keep "5". Empty text or a lone sign gives the default value.
  if (!number.empty() && !isDigit(number.front())) {
    sign = number.front() == '-';
    number.erase(0, 1);
  }
  if (number.empty()) *this = BigInteger();
}

BigInteger::BigInteger(int n) : BigInteger(toString(n)) {}

bool BigInteger::equals(const BigInteger& a, const BigInteger& b) {
  return a.number == b.number && a.sign == b.sign;
}

bool BigInteger::less(const BigInteger& a, const BigInteger& b) {
  // With different signs the negative number is the smaller. With two negatives the comparison
  // turns round: -5 is less than -3 because 3 is smaller than 5.
  if (a.sign != b.sign) return a.sign;
  return a.sign ? smallerMagnitude(b.number, a.number) : smallerMagnitude(a.number, b.number);
}

bool BigInteger::greater(const BigInteger& a, const BigInteger& b) {
  return !equals(a, b) && !less(a, b);
}

// With different signs the smaller magnitude is taken from the larger, whose sign wins: 3 + -5
// gives 5 - 3 = 2, negative. Equal magnitudes reach the last line and give zero.
BigInteger BigInteger::operator+(const BigInteger& b) const {
  if (sign == b.sign) return signedResult(add(number, b.number), sign);
  if (smallerMagnitude(b.number, number)) return signedResult(subtract(number, b.number), sign);
  return signedResult(subtract(b.number, number), b.sign);
}

BigInteger BigInteger::operator-(const BigInteger& b) const {
  return *this + BigInteger(b.number, !b.sign);
}

BigInteger BigInteger::operator*(const BigInteger& b) const {
  return signedResult(multiply(number, b.number), sign != b.sign);
}

BigInteger BigInteger::operator/(const BigInteger& b) const {
  return signedResult(divide(number, divisorOf(b)).first, sign != b.sign);
}

BigInteger BigInteger::operator%(const BigInteger& b) const {
  return signedResult(toString(divide(number, divisorOf(b)).second), sign != b.sign);
}

std::string BigInteger::add(const std::string& s1, const std::string& s2) {
  // At least one digit, even for two empty texts.
  std::string sum(std::max({s1.size(), s2.size(), std::size_t{1}}), '0');
  int carry = 0;
  // For 95 + 7, the units give 12, so 2 and carry 1; the tens give 10, so 0 and carry 1; the last
  // carry goes in front, making 102.
  for (std::size_t place = 0; place < sum.size(); ++place) {
    const int column = valueAt(s1, place) + valueAt(s2, place) + carry;
    digitAt(sum, place) = digitOf(column % 10);
    carry = column / 10;
  }
  return carry > 0 ? "1" + sum : sum;
}

// s1 must not be smaller than s2, as a borrow left after the last place is dropped; operator+
// orders them so. For 52 - 7, the units give -5, stored as 5 with a borrow, and the tens 5 - 1 =
// 4.
std::string BigInteger::subtract(const std::string& s1, const std::string& s2) {
  std::string difference(std::max(s1.size(), s2.size()), '0');
  int borrow = 0;
  for (std::size_t place = 0; place < difference.size(); ++place) {
    const int column = valueAt(s1, place) - valueAt(s2, place) - borrow;
    borrow = column < 0 ? 1 : 0;
    digitAt(difference, place) = digitOf(column + 10 * borrow);
  }
  return withoutLeadingZeros(difference);
}

std::string BigInteger::multiply(const std::string& s1, const std::string& s2) {
  std::string product(s1.size() + s2.size(), '0');
  for (std::size_t i = 0; i < s1.size(); ++i) {
    int carry = 0;
    // Goes one place past s2, where its digit reads as 0, so that the row's last carry is written
    // too. The product has room for it: two texts never multiply to more digits than they have
    // together.
    for (std::size_t j = 0; j <= s2.size(); ++j) {
      const int column = valueAt(product, i + j) + valueAt(s1, i) * valueAt(s2, j) + carry;
      digitAt(product, i + j) = digitOf(column % 10);
      carry = column / 10;
    }
  }
  return withoutLeadingZeros(product);
}

std::pair<std::string, long long> BigInteger::divide(const std::string& s, long long den) {
  // Must come before the loop, which divides by this value.
  if (den < 1) throw std::domain_error("BigInteger: division by zero or a negative divisor");
  const auto divisor = static_cast<unsigned long long>(den);
  unsigned long long remainder = 0;
  std::string quotient;
  for (const char c : s) {
    quotient += digitOf(nextQuotientDigit(remainder, divisor, valueOf(c)));
  }
  // The remainder is below den, so it fits in a long long again.
  return {withoutLeadingZeros(quotient), static_cast<long long>(remainder)};
}

long long BigInteger::toInt(const std::string& s) {
  // Unsigned, so that too long a text wraps around instead of causing undefined overflow. A minus
  // reads as 0: "-12" gives 12.
  unsigned long long value = 0;
  for (const char c : s) value = value * 10 + valueOf(c);
  return static_cast<long long>(value);
}
