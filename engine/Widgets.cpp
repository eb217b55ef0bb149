/*
 * Turns touches on pictures into callbacks and lays out menus. Pressable follows a touch from its
 * beginning to its end, keeps pressed_ for look(), and hands each phase to the subclass's
 * report(): a MenuItem passes on only Ended, a Button passes on everything.
 */
#include "engine/Widgets.h"

#include <cmath>

namespace engine {

Pressable::Pressable(const Pictures& pictures, Vec2 position) {
  setPictures(pictures);
  setPosition(position);
  listenForTouches();
}

void Pressable::setNormalPicture(const SpriteFrame& frame) {
  pictures_.normal = frame;
  setSize(frame.rect.size());
}

void Pressable::setPictures(const Pictures& pictures) {
  pictures_ = pictures;
  setNormalPicture(pictures.normal);
}

std::optional<Look> Pressable::look() const {
  if (!enabled()) return pictures_.disabled.value_or(pictures_.normal);
  return pressed_ ? pictures_.pressed : pictures_.normal;
}

bool Pressable::isUnder(const Touch& touch) const {
  // Asked again at every move and at the end, so an item that stops taking touches while it is
  // held reports Cancelled, not a tap.
  const Rect box = screenBox();
  return takesTouches() && !box.empty() && box.contains(touch.location);
}

bool Pressable::onTouchBegan(const Touch& touch) {
  if (!isUnder(touch)) return false;
  pressed_ = true;
  report(TouchPhase::Began);
  return true;
}

void Pressable::onTouchMoved(const Touch& touch) {
  // Sliding off the item shows the normal picture again, and sliding back presses it anew.
  pressed_ = isUnder(touch);
  report(TouchPhase::Moved);
}

void Pressable::onTouchEnded(const Touch& touch) {
  // Cleared before the report, so look() no longer gives the pressed picture while the callback
  // runs.
  pressed_ = false;
  report(isUnder(touch) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Pressable::onTouchCancelled() {
  pressed_ = false;
  report(TouchPhase::Cancelled);
}

void MenuItem::report(TouchPhase phase) {
  if (phase == TouchPhase::Ended && callback_) callback_(*this);
}

void Button::report(TouchPhase phase) {
  if (callback_) callback_(*this, phase);
}

std::shared_ptr<Menu> Menu::create(MenuItem::Callback callback, Vec2 position) {
  auto menu = std::make_shared<Menu>(std::move(callback));
  menu->setPosition(position);
  return menu;
}

MenuItem* Menu::addItem(const Pictures& pictures, Vec2 position) {
  return add(std::make_shared<MenuItem>(pictures, callback_, position));
}

void Menu::alignVertically(double gap) { alignAlong({0, -1}, gap); }

void Menu::alignHorizontally(double gap) { alignAlong({1, 0}, gap); }

void Menu::alignAlong(Vec2 direction, double gap) {
  const auto extent = [direction](const Node& item) {
    const Rect box = item.boundingBox();
    return std::abs(box.width * direction.x + box.height * direction.y);
  };
  // Starts at minus one gap because there is one gap fewer than items. Extents of 40 and 60 with a
  // gap of 10 make 110, so the row begins at -55 and the centres fall at -35 and 25.
  double total = -gap;
  for (const auto& item : children()) total += extent(*item) + gap;
  double edge = -total / 2;
  for (const auto& item : children()) {
    item->setPosition(direction * (edge + extent(*item) / 2));
    edge += extent(*item) + gap;
  }
}

void Menu::setOpacity(double opacity) {
  Layer::setOpacity(opacity);
  // Reaches the items that are in the menu at the time of the call.
  for (const auto& item : children()) item->setOpacity(opacity);
}

}  // namespace engine
