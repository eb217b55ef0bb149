// Small pieces that several views are put together from.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

// Most buttons have two pictures with one stem, "Image/back" for instance.
inline engine::Pictures buttonPictures(std::string_view stem) {
  return engine::Pictures::of(fmt::format("{}_non.png", stem), fmt::format("{}_select.png", stem));
}

// The same, where the normal picture is named by the bare stem.
inline engine::Pictures plainButtonPictures(std::string_view stem) {
  return engine::Pictures::of(fmt::format("{}.png", stem), fmt::format("{}_select.png", stem));
}

inline engine::Pictures unchangingPictures(std::string_view path) {
  return engine::Pictures::of(path, path);
}

// How many tickets or helps the player holds.
inline constexpr engine::TextStyle kCountStyle{
    .size = 22, .box = {60, 30}, .color = engine::kRed, .outline = {engine::kBlack, 3}};

template <typename T>
std::shared_ptr<T> hidden(std::shared_ptr<T> node) {
  node->setVisible(false);
  return node;
}

// A hidden layer that darkens the screen behind a dialog. It keeps no taps away.
inline std::shared_ptr<engine::ColorLayer> hiddenDimmer(double opacity) {
  return hidden(engine::ColorLayer::create(engine::kBlack, opacity));
}

// A menu of one item, placed at `position`.
template <typename Tag>
engine::MenuItem* addLoneItem(engine::Node& parent, Tag tag, const engine::Pictures& pictures,
                              engine::Vec2 position, engine::MenuItem::Callback callback,
                              int z = 0) {
  return parent.add(engine::Menu::create(std::move(callback)), z)->addItem(tag, pictures, position);
}

// A hidden dialog that asks a question. Its OK button has tag 0 and its cancel button tag 1.
std::shared_ptr<engine::ColorLayer> createConfirmation(std::string question,
                                                       engine::MenuItem::Callback callback);

// Takes the sprites that match out of a list, and answers with them in their order.
template <typename Matches>
std::vector<engine::Sprite*> takeOut(std::vector<engine::Sprite*>& list, Matches matches) {
  std::vector<engine::Sprite*> taken;
  std::ranges::copy_if(list, std::back_inserter(taken), matches);
  std::erase_if(list, matches);
  return taken;
}
