// The view that a player sees: a resizable window, with the mouse or a finger as the touch.
#pragma once

#include <memory>
#include <string>

#include "engine/View.h"

namespace engine::backend {

// Throws std::runtime_error if there is no display.
std::unique_ptr<View> openWindow(const std::string& name, const ContextAttributes& attributes);

}  // namespace engine::backend
