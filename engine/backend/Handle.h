// Ownership of the handles that C libraries give out.
#pragma once

#include <memory>

namespace engine::backend {

template <auto release>
struct Releaser {
  template <typename T>
  void operator()(T* handle) const {
    release(handle);
  }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine::backend
