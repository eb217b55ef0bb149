// Turns a block of text into pixels, with Pango.
#pragma once

#include <memory>

#include "engine/DrawList.h"
#include "engine/backend/Bitmap.h"

namespace engine::backend {

struct TypesetText {
  // No larger than the ink needs.
  Bitmap bitmap;
  // Where its top-left corner lies, counted from the top-left corner of the text's box.
  Vec2 offset;
};

class Typesetter {
 public:
  // Starts loading the fonts in the background, which takes several frames' time.
  Typesetter();
  ~Typesetter();

  TypesetText typeset(const TextBlock& block);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine::backend
