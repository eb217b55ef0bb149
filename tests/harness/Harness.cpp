/*
 * Plays the engine in steps of a sixtieth of a second, with no real waiting. Input, taps, drags
 * and waits all come down to frame(), which counts the frames, and the wall clock is worked out
 * from that count. Pausing goes round it and so takes no time. view() reports what the running
 * scene would draw.
 */
#include "tests/harness/Harness.h"

#include <cmath>

#include "engine/Widgets.h"
#include "engine/backend/SqliteFile.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.5 seconds are 30 frames, and 0.004 seconds are none.
long long framesIn(double seconds) { return std::llround(seconds * kFramesPerSecond); }

Seen describe(const Node& node, const Look& look, const Placement& placement) {
  Seen seen{
      .node = &node, .kind = "colour", .box = placement.transform.bounds(Rect::of(node.size()))};
  // Only a clip smaller than the screen cuts the box, so a node beyond the screen's edge keeps its
  // full box.
  if (placement.clip != Rect::of(kScreen)) seen.box = seen.box.intersection(placement.clip);
  if (const auto* frame = std::get_if<SpriteFrame>(&look)) {
    seen.kind = "sprite";
    seen.picture = frame->texture->path;
    seen.crop = frame->rect;
  } else if (const auto* block = std::get_if<std::shared_ptr<const TextBlock>>(&look)) {
    seen.kind = "label";
    seen.text = (*block)->text;
  }
  // Comes after the look, and the button after the item, because the later kind wins. The picture
  // or text found above stays.
  if (dynamic_cast<const MenuItem*>(&node) != nullptr) seen.kind = "item";
  if (dynamic_cast<const Button*>(&node) != nullptr) seen.kind = "button";
  return seen;
}

}  // namespace

// The engine is built last and destroyed first, as its platform uses the record, the host and the
// frame count.
Harness::Harness(const Options& options)
    : host_(record_, options.host), engine_(platformFor(options)) {}

Platform Harness::platformFor(const Options& options) {
  Platform platform{
      .assets = options.assets,
      .settingsFile = backend::openSettingsFile(options.save),
      .audio = std::make_unique<RecordingAudio>(record_, options.assets),
      .host = &host_,
      .createView = options.createView,
      .wallClock = [this, start = options.clock] { return start + frames_ / kFramesPerSecond; },
      .onMissingPicture =
          [this](const std::string& path) {
            record_.happenings.push_back({Happening::Kind::Missing, path});
          }};
  // An empty function must not replace the platform's own clock, as calling it would throw.
  if (options.steadyClock) platform.steadyClock = options.steadyClock;
  if (options.sleepUntil) platform.sleepUntil = options.sleepUntil;
  return platform;
}

void Harness::frame() {
  ++frames_;
  engine_.frame(kFrame);
  if (afterFrame) afterFrame();
}

void Harness::wait(double seconds) {
  // Stops early once the game has ended.
  for (long long left = framesIn(seconds); left > 0 && !ended(); --left) frame();
}

void Harness::send(const InputEvent& event) {
  engine_.send(event);
  frame();
}

void Harness::tap(Vec2 at) {
  press(at);
  release(at);
}

void Harness::drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, even for no time. Half a second gives 30 moves, and 32 frames with the
  // press and the release.
  const long long moves = std::max(framesIn(seconds), 1LL);
  press(from);
  for (long long done = 1; done <= moves; ++done) {
    move(from + (to - from) * (static_cast<double>(done) / static_cast<double>(moves)));
  }
  release(to);
}

void Harness::setPaused(bool paused) {
  engine_.send({paused ? InputEvent::Kind::Pause : InputEvent::Kind::Resume});
  // Straight to the engine with no time: the frame is not counted and afterFrame is not called.
  engine_.frame(0);
}

std::vector<Seen> Harness::view() {
  std::vector<Seen> nodes;
  if (const Scene* scene = engine_.director().runningScene()) {
    forEachDrawn(*scene, [&](const Node& node, const Look& look, const Placement& placement) {
      nodes.push_back(describe(node, look, placement));
    });
  }
  return nodes;
}

// Made on first use and then kept.
backend::Camera& Harness::camera() { return camera_ ? *camera_ : camera_.emplace(); }
