/*
 * Carries one touch from press to release. A press searches the scene depth-first, topmost child
 * first, until a node claims the touch; moves and the release then go straight to that owner. The
 * owner is held weakly, so once it has died or left the running scene the rest of the touch goes
 * nowhere. Key releases have no owner and go to listeners throughout the scene.
 */
#include "engine/InputRouter.h"

namespace engine {

void InputRouter::press(Node& scene, Vec2 location) {
  // A press that arrives before the last release cancels the earlier touch.
  cancel();
  touch_ = {.location = location, .start = location};
  offer(scene);
}

bool InputRouter::offer(Node& node) {
  if (!node.running() || !node.visible() || !node.enabled()) return false;
  if (node.clipsChildren() && !node.screenBox().contains(touch_.location)) return false;
  // An interceptor is asked before its children, which are then passed over even if it declines
  // the touch.
  if (!node.interceptsTouch(touch_)) {
    // A copy, because a listener may add or remove nodes.
    const std::vector topmostFirst(node.children().rbegin(), node.children().rend());
    for (const auto& child : topmostFirst) {
      if (offer(*child)) return true;
    }
  }
  if (!node.listensForTouches() || !node.onTouchBegan(touch_)) return false;
  owner_ = node.weak_from_this();
  return true;
}

void InputRouter::move(Vec2 location) {
  std::shared_ptr<Node> owner = runningOwner();
  if (!owner || location == touch_.location) return;
  touch_.location = location;
  for (Node* above = owner->parent(); above != nullptr; above = above->parent()) {
    // The claim comes before the cancel, so an ancestor that declines leaves the owner
    // undisturbed.
    if (above->interceptsTouch(touch_) && above->onTouchBegan(touch_)) {
      owner->onTouchCancelled();
      owner_ = owner = above->shared_from_this();
      break;
    }
  }
  owner->onTouchMoved(touch_);
}

void InputRouter::release(Vec2 location) {
  move(location);
  const std::shared_ptr<Node> owner = runningOwner();
  // Cleared first, so a cancel() from within onTouchEnded finds no owner.
  owner_.reset();
  if (owner) owner->onTouchEnded(touch_);
}

void InputRouter::cancel() {
  const std::shared_ptr<Node> owner = owner_.lock();
  owner_.reset();
  if (owner) owner->onTouchCancelled();
}

std::shared_ptr<Node> InputRouter::runningOwner() const {
  std::shared_ptr<Node> owner = owner_.lock();
  return owner && owner->running() ? owner : nullptr;
}

void InputRouter::releaseKey(Node& scene, Key key) {
  if (scene.listensForKeys()) scene.onKeyReleased(key);
  for (const auto& child : std::vector(scene.children())) releaseKey(*child, key);
}

}  // namespace engine
