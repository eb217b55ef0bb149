/*
 * Works out an expression by recursive descent. result() calls sum(), which calls product(), which
 * calls factor(), so each level binds tighter than the one before; brackets lead from factor()
 * back to sum(). The methods share rest_, the text not yet read, and shorten it from the front as
 * they go. Whatever does not parse ends in fail(), which quotes the whole expression.
 */
#include "art/tool/Arithmetic.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "art/tool/Text.h"

namespace art {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool isWordCharacter(unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; }

class Calculator {
 public:
  Calculator(std::string_view expression, const Scope& scope)
      : expression_(expression), rest_(expression), scope_(scope) {}

  double result() {
    const double value = sum();
    // Left-over text, as in "2 3", is an error, and so is a result such as 1/0, which is infinite.
    if (!rest_.empty() || !std::isfinite(value)) fail();
    return value;
  }

 private:
  double sum() {
    // Working from left to right makes 10-4-3 come out as 3, not 9.
    double value = product();
    while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
    return value;
  }

  double product() {
    double value = factor();
    while (const char operation = take("*/%")) {
      const double operand = factor();
      if (operation == '*') value *= operand;
      if (operation == '/') value /= operand;
      // fmod takes the sign of the left operand: -7 % 3 gives -1.
      if (operation == '%') value = std::fmod(value, operand);
    }
    return value;
  }

  double factor() {
    // Handling signs here lets 2*-3 work.
    if (const char sign = take("+-")) return sign == '+' ? factor() : -factor();
    if (take("(")) return restOfBracket();
    const std::string_view name = takeWord();
    // A word before a bracket is always taken as a function, never as a variable.
    if (take("(")) return call(name, restOfBracket());
    const bool isVariable = std::isalpha(static_cast<unsigned char>(name.front()));
    return toNumber(isVariable ? scope_.get(name) : name);
  }

  double restOfBracket() {
    const double value = sum();
    if (!take(")")) fail();
    return value;
  }

  double call(std::string_view function, double argument) const {
    if (function == "floor") return std::floor(argument);
    if (function == "sin") return std::sin(argument * kRadiansPerDegree);
    if (function == "cos") return std::cos(argument * kRadiansPerDegree);
    fail();
  }

  // Consumes and returns the next symbol if it is one of these; otherwise returns 0.
  char take(std::string_view symbols) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (rest_.empty() || symbols.find(rest_.front()) == symbols.npos) return 0;
    const char symbol = rest_.front();
    rest_.remove_prefix(1);
    return symbol;
  }

  // Skips no spaces itself; the take() calls before it in factor() have done so.
  std::string_view takeWord() {
    size_t length = 0;
    while (length < rest_.size() && isWordCharacter(rest_[length])) ++length;
    if (length == 0) fail();
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  [[noreturn]] void fail() const {
    throw std::runtime_error(fmt::format("cannot work out \"{}\"", expression_));
  }

  std::string_view expression_;
  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

double evaluate(std::string_view expression, const Scope& scope) {
  return Calculator(expression, scope).result();
}

}  // namespace art
