// Where frames go and where input comes from. This base class shows nothing and hears nothing.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"

namespace engine {

// Bits asked of the GL context, where there is one.
struct ContextAttributes {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;

  bool operator==(const ContextAttributes&) const = default;
};

class View {
 public:
  explicit View(std::string name) : name_(std::move(name)) {}
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  virtual ~View() = default;

  const std::string& name() const { return name_; }
  // In pixels.
  Size frameSize() const { return frameSize_; }
  virtual void setFrameSize(Size size) { frameSize_ = size; }
  // The design area is stretched to fill the frame, whatever its shape.
  Size designResolution() const { return designResolution_; }
  void setDesignResolution(Size size) { designResolution_ = size; }

  // From frame pixels (y down) to design units (y up).
  Vec2 toDesign(Vec2 pixel) const {
    return {pixel.x / frameSize_.width * designResolution_.width,
            (1 - pixel.y / frameSize_.height) * designResolution_.height};
  }

  virtual std::vector<InputEvent> takeInput() { return {}; }
  virtual void waitForInput(std::chrono::milliseconds /*longest*/) {}
  virtual bool showsFrames() const { return false; }
  virtual void show(Frame&& /*frame*/) {}

 private:
  std::string name_;
  Size frameSize_ = kScreen;
  Size designResolution_ = kScreen;
};

}  // namespace engine
