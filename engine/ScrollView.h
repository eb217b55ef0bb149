// A window onto a taller container, which follows the finger up and down and coasts when let go.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

class ScrollView final : public Node {
 public:
  // The container is never smaller than the view, and starts with its top showing.
  ScrollView(Size viewSize, Size innerSize, Vec2 position);
  static std::shared_ptr<ScrollView> create(Size viewSize, Size innerSize, Vec2 position) {
    return std::make_shared<ScrollView>(viewSize, innerSize, position);
  }

  Node& container() const { return *container_; }

  bool clipsChildren() const override { return true; }
  // A drag, or a touch that catches the list in flight, is never a tap on a row.
  bool interceptsTouch(const Touch& touch) const override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override;

 private:
  // Answers false if an end was in the way.
  bool scrollBy(double distance);
  Action trackSpeed();
  Action coast();

  Node* container_;
  double fingerY_ = 0;
  double speed_ = 0;  // Upwards, in units a second.
};

}  // namespace engine
