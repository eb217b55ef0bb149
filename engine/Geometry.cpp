/*
 * Does the arithmetic for upright rectangles and for the transforms that place nodes, with y
 * pointing up. `placing` makes a node's own transform, the product nests one inside another, and
 * `bounds` brings a transformed rectangle back to an upright one.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// All four edges count as inside, so a point on an edge shared by two rectangles is in both.
bool Rect::contains(Vec2 point) const {
  return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double bottom = std::max(y, other.y);
  const double right = std::min(x + width, other.x + other.width);
  const double top = std::min(y + height, other.y + other.height);
  // Rectangles that do not meet give a size of 0, not a negative one: 0 to 10 and 20 to 30 give a
  // width of 0.
  return {left, bottom, std::max(0.0, right - left), std::max(0.0, top - bottom)};
}

Rect Rect::united(const Rect& other) const {
  // An empty rectangle must not stretch the result towards its position.
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double bottom = std::min(y, other.y);
  return {left, bottom, std::max(x + width, other.x + other.width) - left,
          std::max(y + height, other.y + other.height) - bottom};
}

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, double rotation) {
  Transform result{.xAxis = {scale.x, 0}, .yAxis = {0, scale.y}};
  // Whole turns skip the trigonometry, so their axes stay exact.
  if (const double turn = std::fmod(rotation, 360); turn != 0) {
    const double radians = turn * std::numbers::pi / 180;
    result.xAxis = Vec2{std::cos(radians), -std::sin(radians)} * scale.x;
    result.yAxis = Vec2{std::sin(radians), std::cos(radians)} * scale.y;
  }
  // The origin is still zero here, so `apply` only scales and turns the pivot. With scale 2, pivot
  // (5, 5) and position (100, 100), the origin becomes (90, 90).
  result.origin = position - result.apply(pivot);
  return result;
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 centre = apply(rect.centre());
  // Absolute values add up the reach of both axes: 10 by 4, turned by 90 degrees, becomes 4 by 10.
  const double width = std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height;
  const double height = std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// The inner transform acts first, as for a child within its parent.
Transform Transform::operator*(const Transform& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
          xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, apply(inner.origin)};
}

}  // namespace engine
