// Nodes that span the screen: scenes, the layers that screens are made of, and plain colour.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace engine {

// Placed by its origin, and scaled about the centre of its span.
class Layer : public Node {
 public:
  Layer() {
    setSize(kScreen);
    placeByOrigin();
  }
  static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }

  // A screen builds itself here, where virtual functions already reach its own class.
  virtual bool init() { return true; }
};

// Takes no touches, however dark it is.
class ColorLayer : public Layer {
 public:
  ColorLayer(Color color, double opacity) : color_(color) { Node::setOpacity(opacity); }
  static std::shared_ptr<ColorLayer> create(Color color, double opacity) {
    return std::make_shared<ColorLayer>(color, opacity);
  }

  std::optional<Look> look() const override { return color_; }

 private:
  Color color_;
};

// The root of everything that is on screen at one time.
class Scene final : public Layer {};

// Gives a screen class its two factories. Both yield null if the screen's set-up fails.
template <typename Screen>
struct ScreenFactory {
  static std::shared_ptr<Screen> createScreen() {
    auto screen = std::make_shared<Screen>();
    return screen->init() ? screen : nullptr;
  }

  static std::shared_ptr<Scene> createScene() {
    auto screen = createScreen();
    if (!screen) return nullptr;
    auto scene = std::make_shared<Scene>();
    scene->add(std::move(screen));
    return scene;
  }
};

}  // namespace engine
