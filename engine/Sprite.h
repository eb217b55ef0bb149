// A node that shows a picture, or a rectangle of one.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  explicit Sprite(const SpriteFrame& frame, Vec2 position = {}) {
    setFrame(frame);
    setPosition(position);
  }
  explicit Sprite(std::string_view path) : Sprite(SpriteFrame::whole(path)) {}

  static std::shared_ptr<Sprite> create(const SpriteFrame& frame, Vec2 position) {
    return std::make_shared<Sprite>(frame, position);
  }
  static std::shared_ptr<Sprite> create(std::string_view path, Vec2 position) {
    return create(SpriteFrame::whole(path), position);
  }

  const Texture* texture() const { return frame_.texture; }
  // The sprite keeps its size, and the new picture is drawn whole into it.
  void setTexture(const Texture* texture) { frame_ = SpriteFrame::whole(texture); }
  // The sprite takes the frame's size.
  void setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setSize(frame.rect.size());
  }

  std::optional<Look> look() const override { return frame_; }

 private:
  SpriteFrame frame_;
};

}  // namespace engine
