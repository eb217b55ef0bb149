/*
 * Keeps the node tree consistent while callbacks change it. Parents own their children and
 * children point back with a raw pointer, so adopt and detach update both sides and pass on
 * entering or leaving the running scene. Timers and actions ask the scheduler for time only while
 * the node is running, and ask again on entry. Drawing walks the same tree, combining transforms
 * and clips on the way down.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

void visitDrawn(const Node& node, const Placement& parent, const NodeVisitor& visit) {
  Placement placement{parent.transform * node.toParent(), parent.clip};
  const Rect showing = placement.transform.bounds(Rect::of(node.size())).intersection(parent.clip);
  // An empty box or zero opacity hides only the node itself; its children are still visited.
  if (!showing.empty() && node.opacity() > 0) {
    if (const std::optional<Look> look = node.look()) visit(node, *look, placement);
  }
  if (node.clipsChildren()) placement.clip = showing;
  for (const auto& child : node.children()) {
    if (child->visible()) visitDrawn(*child, placement, visit);
  }
}

}  // namespace

Node::~Node() {
  // A child can outlive its parent through another shared pointer, and would be left with a
  // dangling one.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
  Node& added = *child;
  if (added.parent_ != nullptr) added.parent_->detach(&added);
  added.parent_ = this;
  added.z_ = z;
  const auto place =
      std::ranges::upper_bound(children_, z, {}, [](auto& node) { return node->z_; });
  children_.insert(place, std::move(child));
  if (running_) added.onEnter();
}

std::shared_ptr<Node> Node::detach(Node* child) {
  const auto found = std::ranges::find(children_, child, &std::shared_ptr<Node>::get);
  if (found == children_.end()) return nullptr;
  std::shared_ptr<Node> detached = std::move(*found);
  children_.erase(found);
  // The child is already out of the list, but an onExit override can still reach its parent.
  if (child->running_) child->onExit();
  child->parent_ = nullptr;
  return detached;
}

void Node::remove(Node* child) {
  std::shared_ptr<Node> removed = detach(child);
  if (removed == nullptr) return;
  removed->cleanUp();
  // A node may be removed from within its own callback, so the last reference must not go here.
  director().releaseLater(std::move(removed));
}

void Node::removeAllChildren() {
  while (!children_.empty()) remove(children_.back().get());
}

void Node::cleanUp() {
  timers_.stopAll();
  actions_.stopAll();
  for (const auto& child : children_) child->cleanUp();
}

Transform Node::toParent() const {
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // For a 1280 by 720 node placed by origin at (0, 0) with anchor 0.5, the pivot (640, 360) lands
  // on (640, 360), which leaves the unscaled corner at (0, 0).
  return Transform::placing(pivot, placedByOrigin_ ? position_ + pivot : position_, scale_,
                            rotation_);
}

Rect Node::screenBox() const {
  Transform toScreen = toParent();
  for (const Node* above = parent_; above != nullptr; above = above->parent_) {
    toScreen = above->toParent() * toScreen;
  }
  return toScreen.bounds(Rect::of(size_));
}

void Node::run(Action action) {
  actions_.start(std::move(action));
  askForTime();
}

void Node::schedule(std::string_view name, double interval, std::function<void()> callback) {
  startTimer(name, repeatForever(sequence(delay(interval), call(std::move(callback)))));
}

void Node::scheduleOnce(std::string_view name, double seconds, std::function<void()> callback) {
  // The name is given up first, so that the callback may use it again.
  startTimer(name, sequence(delay(seconds),
                            call([this, key = std::string(name), callback = std::move(callback)] {
                              // The key is an owned string, because the view passed in may be gone
                              // by the time this runs.
                              unschedule(key);
                              callback();
                            })));
}

void Node::startTimer(std::string_view name, Action timer) {
  if (timers_.isRunning(name)) return;
  timers_.start(std::move(timer), name);
  askForTime();
}

void Node::askForTime() {
  if (running_) director().scheduler().add(*this);
}

void Node::onEnter() {
  running_ = true;
  if (!timers_.empty() || !actions_.empty()) askForTime();
  // A copy, because an override may add or remove nodes.
  for (const auto& child : std::vector(children_)) {
    // Skips children that an override has moved away, and those that adopt has already entered
    // because running_ was set before the loop.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  // Cleared first, so that a child added during the loop does not enter.
  running_ = false;
  for (const auto& child : std::vector(children_)) {
    if (child->running_) child->onExit();
  }
}

bool Node::takesTouches() const {
  return visible_ && enabled_ && (parent_ == nullptr || parent_->takesTouches());
}

void forEachDrawn(const Node& root, const NodeVisitor& visit) {
  if (root.visible()) visitDrawn(root, {.clip = Rect::of(kScreen)}, visit);
}

}  // namespace engine
