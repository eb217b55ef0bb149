#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far a finger may wander and still be tapping.
constexpr double kTapSlop = 10;
// Per second: how fast the measured speed follows the finger, and how fast coasting dies away.
constexpr double kSpeedResponse = 25;
constexpr double kFriction = 5;
constexpr double kRestingSpeed = 40;
constexpr double kTopSpeed = 4000;

}  // namespace

ScrollView::ScrollView(Size viewSize, Size innerSize, Vec2 position)
    : container_(add(std::make_shared<Node>())) {
  setSize(viewSize);
  setPosition(position);
  listenForTouches();
  container_->setAnchor({0, 0});
  container_->setSize(
      {std::max(innerSize.width, viewSize.width), std::max(innerSize.height, viewSize.height)});
  container_->setPosition({0, viewSize.height - container_->size().height});
}

bool ScrollView::interceptsTouch(const Touch& touch) const {
  const Vec2 travel = touch.location - touch.start;
  return speed_ != 0 || std::hypot(travel.x, travel.y) > kTapSlop;
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  if (!screenBox().contains(touch.start)) return false;
  fingerY_ = touch.start.y;
  speed_ = 0;
  stopAllActions();
  run(trackSpeed());
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (takesTouches()) scrollBy(touch.location.y - fingerY_);
  fingerY_ = touch.location.y;
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
  stopAllActions();
  speed_ = std::clamp(speed_, -kTopSpeed, kTopSpeed);
  run(coast());
}

void ScrollView::onTouchCancelled() {
  stopAllActions();
  speed_ = 0;
}

bool ScrollView::scrollBy(double distance) {
  const double wanted = container_->position().y + distance;
  const double allowed = std::clamp(wanted, size().height - container_->size().height, 0.0);
  container_->setPosition({0, allowed});
  return allowed == wanted;
}

// Sampled by the frame, so a finger that rests before it lets go leaves no speed.
Action ScrollView::trackSpeed() {
  return [this, lastY = container_->position().y](Target /*target*/, double seconds) mutable {
    if (seconds > 0) {
      const double y = container_->position().y;
      speed_ = std::lerp((y - lastY) / seconds, speed_, std::exp(-kSpeedResponse * seconds));
      lastY = y;
    }
    return std::optional<double>();
  };
}

Action ScrollView::coast() {
  return [this](Target /*target*/, double seconds) -> std::optional<double> {
    speed_ *= std::exp(-kFriction * seconds);
    if (std::abs(speed_) > kRestingSpeed && scrollBy(speed_ * seconds)) return std::nullopt;
    speed_ = 0;
    return 0;
  };
}

}  // namespace engine
