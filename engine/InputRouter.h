// Finds the node that a touch belongs to, and sends it the rest of that touch.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

class InputRouter {
 public:
  // Offers the touch from the topmost node of `scene` down, until one claims it.
  void press(Node& scene, Vec2 location);
  void move(Vec2 location);
  void release(Vec2 location);
  void cancel();

  static void releaseKey(Node& scene, Key key);

 private:
  bool offer(Node& node);
  std::shared_ptr<Node> runningOwner() const;

  Touch touch_;
  std::weak_ptr<Node> owner_;
};

}  // namespace engine
