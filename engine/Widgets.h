// Things to press: menus of picture items, and picture buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Layer.h"

namespace engine {

struct Pictures {
  SpriteFrame normal;
  SpriteFrame pressed;
  std::optional<SpriteFrame> disabled;

  static Pictures of(std::string_view normal, std::string_view pressed) {
    return {SpriteFrame::whole(normal), SpriteFrame::whole(pressed)};
  }
};

// Has the size of its normal picture, and swallows every touch that begins on it.
class Pressable : public Node {
 public:
  void setNormalPicture(const SpriteFrame& frame);
  void setPictures(const Pictures& pictures);

  std::optional<Look> look() const override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled() override;

 protected:
  Pressable(const Pictures& pictures, Vec2 position);

 private:
  // A touch that is let go anywhere else counts as cancelled.
  virtual void report(TouchPhase phase) = 0;
  bool isUnder(const Touch& touch) const;

  Pictures pictures_;
  bool pressed_ = false;
};

// Reports completed taps.
class MenuItem final : public Pressable {
 public:
  using Callback = std::function<void(const Node& sender)>;

  MenuItem(const Pictures& pictures, Callback callback, Vec2 position)
      : Pressable(pictures, position), callback_(std::move(callback)) {}

 private:
  void report(TouchPhase phase) override;

  Callback callback_;
};

// Items are placed relative to the menu's position and share its callback, which tells them apart
// by their tags.
class Menu final : public Layer {
 public:
  explicit Menu(MenuItem::Callback callback) : callback_(std::move(callback)) {}
  static std::shared_ptr<Menu> create(MenuItem::Callback callback, Vec2 position = {});

  MenuItem* addItem(const Pictures& pictures, Vec2 position = {});
  template <typename Tag>
  MenuItem* addItem(Tag tag, const Pictures& pictures, Vec2 position = {}) {
    MenuItem* item = addItem(pictures, position);
    item->setTag(static_cast<int>(tag));
    return item;
  }

  // Both centre the items on the menu's position, the first one on top or at the left.
  void alignVertically(double gap);
  void alignHorizontally(double gap = 5);

  void setOpacity(double opacity) override;

 private:
  void alignAlong(Vec2 direction, double gap);

  MenuItem::Callback callback_;
};

// Reports every phase of a touch.
class Button final : public Pressable {
 public:
  using Callback = std::function<void(const Node& sender, TouchPhase phase)>;

  Button(const Pictures& pictures, Vec2 position) : Pressable(pictures, position) {}
  static std::shared_ptr<Button> create(const Pictures& pictures, Vec2 position = {}) {
    return std::make_shared<Button>(pictures, position);
  }

  void setCallback(Callback callback) { callback_ = std::move(callback); }

 private:
  void report(TouchPhase phase) override;

  Callback callback_;
};

// A node's tag as the type that its callback switches on; -1 if it has none.
template <typename Tag = int>
Tag tagOf(const Node& node) {
  return static_cast<Tag>(node.tag().value_or(-1));
}

}  // namespace engine
