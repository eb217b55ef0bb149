// A node that shows text in a box. The text is laid out only when it is drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class Label : public Node {
 public:
  Label(std::string text, const TextStyle& style, Vec2 position)
      : block_(std::make_shared<TextBlock>(TextBlock{std::move(text), style})) {
    setSize(style.box);
    setPosition(position);
  }
  static std::shared_ptr<Label> create(std::string text, const TextStyle& style, Vec2 position) {
    return std::make_shared<Label>(std::move(text), style, position);
  }

  const std::string& text() const { return block_->text; }
  void setText(std::string text) {
    if (text == block_->text) return;
    block_ = std::make_shared<TextBlock>(TextBlock{std::move(text), block_->style});
  }

  std::optional<Look> look() const override {
    if (text().empty()) return std::nullopt;
    return block_;
  }

 private:
  std::shared_ptr<const TextBlock> block_;
};

}  // namespace engine
