/*
 * Holds scene changes in a queue until `applySceneChanges`, so that a callback can ask for one
 * while its own scene is still at work. Carrying out a change cancels touches, lets the top scene
 * leave, drops and adds scenes, and lets the new top enter. During a transition the outgoing scene
 * is a fixed draw list, while the incoming one goes on living and is drawn anew for each frame.
 */
#include "engine/Director.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The list holds values and no nodes, so it can outlast the scene. Opacity is rounded to a byte:
// 127.5 becomes 128.
DrawList drawListOf(const Scene* scene) {
  DrawList list;
  if (scene == nullptr) return list;
  forEachDrawn(*scene, [&](const Node& node, const Look& look, const Placement& placement) {
    list.push_back({look, node.size(), placement.transform, placement.clip,
                    static_cast<std::uint8_t>(std::lround(node.opacity()))});
  });
  return list;
}

Transition checked(Transition transition) {
  if (!transition.scene) throw std::runtime_error("a screen could not be built");
  return transition;
}

}  // namespace

void Director::pushScene(Transition transition) {
  // Dropping 0 scenes leaves the present one below the new one. An empty scene throws here, at the
  // request, and is not queued.
  changes_.push_back({0, checked(std::move(transition))});
}

void Director::replaceScene(Transition transition) {
  changes_.push_back({1, checked(std::move(transition))});
}

void Director::popScene() { changes_.push_back({.scenesToDrop = 1}); }

void Director::end() {
  // More than any stack can hold; `apply` stops once the stack is empty.
  changes_.push_back({.scenesToDrop = std::numeric_limits<std::size_t>::max()});
}

void Director::stopAnimation() {
  animating_ = false;
  // While stopped, `deliver` drops events, so a touch in progress would not get its release.
  input_.cancel();
}

void Director::deliver(const InputEvent& event) {
  Scene* const scene = runningScene();
  if (scene == nullptr || !animating_ || changingScene()) return;
  switch (event.kind) {
    case InputEvent::Kind::Press: input_.press(*scene, event.location); break;
    case InputEvent::Kind::Move: input_.move(event.location); break;
    case InputEvent::Kind::Release: input_.release(event.location); break;
    case InputEvent::Kind::KeyReleased: InputRouter::releaseKey(*scene, event.key); break;
    default: break;
  }
}

void Director::applySceneChanges() {
  // The queue is taken out first, because `onExit` and `onEnter` may add to it. What they add
  // waits for the next call.
  for (SceneChange& change : std::exchange(changes_, {})) {
    if (!ended_) apply(std::move(change));
  }
}

void Director::apply(SceneChange change) {
  input_.cancel();
  playing_.reset();
  ahead_.clear();
  if (change.next.seconds > 0) {
    // Drawn before `onExit`, which might change how the scene looks.
    playing_ = PlayingTransition{change.next.kind, change.next.seconds, drawListOf(runningScene())};
  }
  if (Scene* const leaving = runningScene()) leaving->onExit();

  for (; change.scenesToDrop > 0 && !stack_.empty(); --change.scenesToDrop) {
    // A dropped scene stays alive until `releaseRemovedNodes`.
    releaseLater(std::move(stack_.back()));
    stack_.pop_back();
  }
  if (change.next.scene) stack_.push_back(std::move(change.next.scene));

  ended_ = stack_.empty();
  if (!ended_) runningScene()->onEnter();
}

void Director::advance(double seconds) {
  if (!animating_) return;
  if (playing_) {
    playing_->elapsed += seconds;
    if (playing_->elapsed >= playing_->seconds - kTimeTolerance) playing_.reset();
  }
  scheduler_.advance(seconds);
}

Frame Director::compose() const {
  Frame frame{
      .clearColor = display_.clearColor, .scene = drawListOf(runningScene()), .ahead = ahead_};
  if (playing_) {
    // `apply` keeps only durations above 0, and `advance` ends the transition at its full time, so
    // this quotient is defined and below 1.
    frame.collage = transitionCollage(playing_->kind, playing_->elapsed / playing_->seconds);
    frame.outgoing = playing_->outgoing;
  }
  return frame;
}

}  // namespace engine
