// The scene graph's node: a place in its parent, children, and what it has going in time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Timeline.h"

namespace engine {

// A node's own space has its origin at the bottom-left corner of its size.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- Family ---

  // Children draw over their parent, by z and then in the order they were added. A node that has
  // a parent moves from it, and keeps its actions and timers.
  template <typename T>
  T* add(std::shared_ptr<T> child, int z = 0) {
    T* const added = child.get();
    adopt(std::move(child), z);
    return added;
  }
  // Stops the child's actions and timers. It stays alive until the frame ends.
  void remove(Node* child);
  void removeAllChildren();
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

  // --- Place and appearance ---

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  // The point that the node is placed by and turns about, as fractions of its size.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(double scale) { scale_ = {scale, scale}; }
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // The node's alone: children keep their own.
  double opacity() const { return opacity_; }
  virtual void setOpacity(double opacity) { opacity_ = opacity; }
  std::optional<int> tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  Transform toParent() const;
  // In the parent's space, with scale and rotation, visible or not.
  Rect boundingBox() const { return toParent().bounds(Rect::of(size_)); }
  Rect screenBox() const;

  // What the node itself draws, if anything.
  virtual std::optional<Look> look() const { return std::nullopt; }
  virtual bool clipsChildren() const { return false; }

  // --- Time. Actions and timers advance only while the node is in the running scene. ---

  void run(Action action);
  void stopAllActions() { actions_.stopAll(); }
  // A timer whose name is already scheduled is left as it is.
  void schedule(std::string_view name, double interval, std::function<void()> callback);
  void scheduleOnce(std::string_view name, double seconds, std::function<void()> callback);
  void unschedule(std::string_view name) { timers_.stop(name); }

  bool running() const { return running_; }
  // Entering and leaving the running scene. Overrides must call these.
  virtual void onEnter();
  virtual void onExit();

  // --- Input ---

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Whether this node and all above it are visible and enabled.
  bool takesTouches() const;

  void listenForTouches() { listensForTouches_ = true; }
  bool listensForTouches() const { return listensForTouches_; }
  // Answering true claims the touch: nothing beneath sees it, and the rest of it comes here.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled() {}
  // Lets a node take a touch away from a descendant, at its start or on any move.
  virtual bool interceptsTouch(const Touch& /*touch*/) const { return false; }

  void listenForKeys() { listensForKeys_ = true; }
  bool listensForKeys() const { return listensForKeys_; }
  virtual void onKeyReleased(Key /*key*/) {}

 protected:
  // Makes the position that of the bottom-left corner; the anchor is then only the pivot.
  void placeByOrigin() { placedByOrigin_ = true; }

 private:
  friend class Scheduler;

  void adopt(std::shared_ptr<Node> child, int z);
  // Takes the child out of the list, and out of the running scene; null if it is not a child.
  std::shared_ptr<Node> detach(Node* child);
  void cleanUp();
  void startTimer(std::string_view name, Action timer);
  void askForTime();

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  int z_ = 0;
  std::optional<int> tag_;

  Vec2 position_;
  Vec2 anchor_{0.5, 0.5};
  Size size_;
  Vec2 scale_{1, 1};
  double rotation_ = 0;
  double opacity_ = kOpaque;
  bool placedByOrigin_ = false;
  bool visible_ = true;

  bool enabled_ = true;
  bool listensForTouches_ = false;
  bool listensForKeys_ = false;

  bool running_ = false;
  bool scheduled_ = false;
  Timeline timers_;
  Timeline actions_;
};

// Where a node lands on screen.
struct Placement {
  Transform transform;
  Rect clip;
};

using NodeVisitor = std::function<void(const Node&, const Look&, const Placement&)>;

// Visits, in draw order, every node under `root` that puts something on screen.
void forEachDrawn(const Node& root, const NodeVisitor& visit);

}  // namespace engine
