// Points, sizes, rectangles, colours and the transforms between node spaces.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
  double x = 0;
  double y = 0;

  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  Vec2 centre() const { return {width / 2, height / 2}; }
  bool operator==(const Size&) const = default;
};

// On screen (x, y) is the bottom-left corner; within a picture it is the top-left one.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  Size size() const { return {width, height}; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // Edges count as inside.
  bool contains(Vec2 point) const;
  Rect intersection(const Rect& other) const;
  // The smallest rectangle round both; an empty one adds nothing.
  Rect united(const Rect& other) const;
  Rect padded(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
  bool operator==(const Rect&) const = default;
};

// The design area that every scene is laid out in.
inline constexpr Size kScreen{1280, 720};
inline constexpr Vec2 kScreenCentre{640, 360};

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kYellow{255, 255, 0};

inline constexpr double kOpaque = 255;

// Maps (x, y) to xAxis * x + yAxis * y + origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales and turns (clockwise, in degrees) about `pivot`, which then lands on `position`.
  static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, double rotation);

  Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  // The upright rectangle round a transformed one.
  Rect bounds(const Rect& rect) const;
  // `inner` first, then this.
  Transform operator*(const Transform& inner) const;
  bool operator==(const Transform&) const = default;
};

}  // namespace engine
