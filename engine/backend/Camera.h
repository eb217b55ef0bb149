// Paints frames into memory, with no display: for screenshots and tests.
#pragma once

#include <memory>

#include "engine/DrawList.h"
#include "engine/backend/Bitmap.h"

namespace engine::backend {

// Must not outlive the textures that it has drawn.
class Camera {
 public:
  Camera();
  ~Camera();

  const Bitmap& shoot(Frame frame);
  // How many frames differed from the one before, and so had to be painted.
  int framesPainted() const { return framesPainted_; }
  // What the pictures and texts at hand take, and what they may take once a frame is painted.
  double pixelsHeld() const;
  int textsLaidOut() const;
  static double pixelBudget();

 private:
  struct Lens;

  Bitmap film_;
  std::unique_ptr<Lens> lens_;
  int framesPainted_ = 0;
};

}  // namespace engine::backend
