// The numbered ways in which one scene gives way to the next.
#pragma once

#include <memory>

#include "engine/DrawList.h"
#include "engine/Layer.h"

namespace engine {

struct Transition {
  static constexpr int kKinds = 41;

  int kind = 0;
  double seconds = 0;  // With 0 it is a plain cut.
  std::shared_ptr<Scene> scene;
};

// What a transition of this kind shows as `progress` runs from 0 to 1.
Collage transitionCollage(int kind, double progress);

}  // namespace engine
