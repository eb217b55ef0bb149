// The two sides that the engine stands between: the host that runs it, and the application it runs.
#pragma once

#include <string>
#include <vector>

#include "engine/View.h"

namespace engine {

class Host {
 public:
  virtual ~Host() = default;

  // Calls a static method of the host activity. One that it does not have is skipped.
  virtual void call(const std::string& method, const std::vector<std::string>& arguments) = 0;
  virtual void onPause() {}
  virtual void onResume() {}
};

// Constructing an application registers it as the one that the engine launches.
class Application {
 public:
  Application() { current_ = this; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application() {
    if (current_ == this) current_ = nullptr;
  }

  static Application* current() { return current_; }

  virtual bool onLaunch() = 0;
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
  virtual ContextAttributes contextAttributes() const = 0;

 private:
  static inline Application* current_ = nullptr;
};

}  // namespace engine
