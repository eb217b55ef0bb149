// The variables that are visible at one point of a picture source.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace art {

class Scope {
 public:
  // A weak variable can be read, but does not override the default of a part.
  enum class Strength { Weak, Strong };

  explicit Scope(std::shared_ptr<const Scope> outer = nullptr) : outer_(std::move(outer)) {}

  void set(const std::string& name, std::string value, Strength strength = Strength::Strong);
  const std::string& get(std::string_view name) const;
  bool overridesDefault(std::string_view name) const;

  // Replaces every ${name} and $(expression) in the text. They may be nested.
  std::string substitute(std::string_view text) const;

 private:
  struct Variable {
    std::string value;
    Strength strength;
  };

  const Variable* find(std::string_view name) const;

  std::shared_ptr<const Scope> outer_;
  std::map<std::string, Variable, std::less<>> variables_;
};

}  // namespace art
