/*
 * Resolves variables through a chain of scopes and expands them in text. A lookup starts in the
 * innermost scope and moves outward, so the nearest definition wins, in strength as well as in
 * value. Substitution works from the inside out and uses these lookups for names and the
 * arithmetic evaluator for expressions.
 */
#include "art/tool/Scope.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "art/tool/Arithmetic.h"

namespace art {
namespace {

size_t findClosingBracket(std::string_view text, size_t opening) {
  const char open = text[opening];
  const char close = open == '{' ? '}' : ')';
  int depth = 0;
  // Only brackets of the opening kind are counted. In "(2*(1+3))" the depth runs 1, 2, 1, 0, and
  // the last bracket is the match.
  for (size_t at = opening; at < text.size(); ++at) {
    if (text[at] == open) ++depth;
    if (text[at] == close && --depth == 0) return at;
  }
  throw std::runtime_error(fmt::format("missing '{}' in \"{}\"", close, text));
}

// Whole numbers come out without a point, so that they can be used in names and paths.
std::string formatNumber(double number) {
  // Keeps four decimals. A number such as -0.00001 rounds to -0, and adding 0.0 turns that into 0.
  const double withoutNegativeZero = std::round(number * 1e4) / 1e4 + 0.0;
  return fmt::format("{}", withoutNegativeZero);
}

}  // namespace

void Scope::set(const std::string& name, std::string value, Strength strength) {
  variables_.insert_or_assign(name, Variable{std::move(value), strength});
}

const Scope::Variable* Scope::find(std::string_view name) const {
  if (const auto found = variables_.find(name); found != variables_.end()) return &found->second;
  return outer_ ? outer_->find(name) : nullptr;
}

const std::string& Scope::get(std::string_view name) const {
  if (const Variable* variable = find(name)) return variable->value;
  throw std::runtime_error(fmt::format("unknown variable \"{}\"", name));
}

bool Scope::overridesDefault(std::string_view name) const {
  const Variable* variable = find(name);
  // A weak variable in a nearer scope hides a strong one farther out, so the answer is then false.
  return variable && variable->strength == Strength::Strong;
}

std::string Scope::substitute(std::string_view text) const {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view mark = text.substr(at, 2);
    if (mark != "${" && mark != "$(") {
      result += text[at];
      continue;
    }
    const size_t end = findClosingBracket(text, at + 1);
    // With i set to 2, "${c${i}}" has the inner text "c${i}", which becomes "c2", and that is the
    // name looked up. The value found is inserted as it is, without another pass.
    const std::string inner = substitute(text.substr(at + 2, end - at - 2));
    result += mark == "${" ? get(inner) : formatNumber(evaluate(inner, *this));
    at = end;
  }
  return result;
}

}  // namespace art
