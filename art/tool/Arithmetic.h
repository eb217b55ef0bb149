// The arithmetic of $(...): + - * / %, brackets, numbers, variables, floor(), and sin() and cos()
// of degrees.
#pragma once

#include <string_view>

#include "art/tool/Scope.h"

namespace art {

double evaluate(std::string_view expression, const Scope& scope);

}  // namespace art
