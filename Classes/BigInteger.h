// A signed integer of any length, held as decimal digits. The player's money outgrows 64 bits.
#pragma once

#include <string>
#include <utility>

// Text that is put in is neither checked nor normalised, and comparisons take the digit count as
// the magnitude: results are meaningful for digits without leading zeros, and harmless otherwise.
class BigInteger {
 public:
  BigInteger() = default;
  // A first character that is not a digit is taken as the sign: '-' for negative.
  explicit BigInteger(std::string text);
  BigInteger(std::string digits, bool negative) : number(std::move(digits)), sign(negative) {}
  BigInteger(int n);  // NOLINT(google-explicit-constructor): an int is a BigInteger.

  void setNumber(std::string digits) { number = std::move(digits); }
  const std::string& getNumber() const { return number; }
  void setSign(bool negative) { sign = negative; }
  const bool& getSign() const { return sign; }
  BigInteger absolute() const { return BigInteger(number); }
  operator std::string() const { return sign ? "-" + number : number; }

  static bool equals(const BigInteger& a, const BigInteger& b);
  static bool less(const BigInteger& a, const BigInteger& b);
  static bool greater(const BigInteger& a, const BigInteger& b);

  bool operator==(const BigInteger& b) const { return equals(*this, b); }
  bool operator!=(const BigInteger& b) const { return !equals(*this, b); }
  bool operator<(const BigInteger& b) const { return less(*this, b); }
  bool operator>(const BigInteger& b) const { return greater(*this, b); }
  bool operator<=(const BigInteger& b) const { return !greater(*this, b); }
  bool operator>=(const BigInteger& b) const { return !less(*this, b); }

  BigInteger operator+(const BigInteger& b) const;
  BigInteger operator-(const BigInteger& b) const;
  BigInteger operator*(const BigInteger& b) const;
  // Both throw std::domain_error unless the divisor's magnitude is from 1 to 2^63 - 1. The
  // remainder, like the quotient, is negative when the two signs differ: 7 % -2 is -1.
  BigInteger operator/(const BigInteger& b) const;
  BigInteger operator%(const BigInteger& b) const;
  BigInteger operator-() const { return *this * -1; }

  BigInteger& operator+=(const BigInteger& b) { return *this = *this + b; }
  BigInteger& operator-=(const BigInteger& b) { return *this = *this - b; }
  BigInteger& operator*=(const BigInteger& b) { return *this = *this * b; }
  BigInteger& operator/=(const BigInteger& b) { return *this = *this / b; }
  BigInteger& operator%=(const BigInteger& b) { return *this = *this % b; }
  BigInteger& operator++() { return *this += 1; }
  BigInteger& operator--() { return *this -= 1; }
  BigInteger operator++(int) { return std::exchange(*this, *this + 1); }
  BigInteger operator--(int) { return std::exchange(*this, *this - 1); }

  // Arithmetic on digits alone.
  static std::string add(const std::string& s1, const std::string& s2);
  // `s1` must not be the smaller.
  static std::string subtract(const std::string& s1, const std::string& s2);
  static std::string multiply(const std::string& s1, const std::string& s2);
  // The quotient and the remainder. Throws std::domain_error for a divisor below 1.
  static std::pair<std::string, long long> divide(const std::string& s, long long den);
  static std::string toString(long long n) { return std::to_string(n); }
  // Wraps round beyond 64 bits.
  static long long toInt(const std::string& s);

 private:
  std::string number = "0";
  bool sign = false;
};
