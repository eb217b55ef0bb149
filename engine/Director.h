// Owns the view and the stack of scenes, and feeds input and time to the scene on top.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/InputRouter.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/Transition.h"
#include "engine/View.h"

namespace engine {

class Director {
 public:
  struct Display {
    double frameInterval = 1.0 / 60;
    Color clearColor = kBlack;
    // Kept for the application's sake: this layer draws flat and has no overlay, on or off.
    bool depthTest = true;
    bool statistics = true;
  };

  Display& display() { return display_; }
  View* view() const { return view_.get(); }
  void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
  Size windowSize() const { return view_ ? view_->frameSize() : kScreen; }

  // --- Scenes ---
  // A change takes effect once the callback that asked for it has returned. The old scene then
  // leaves and the new one enters; a transition goes on showing the old one as it last looked.

  void pushScene(std::shared_ptr<Scene> scene) { pushScene({.scene = std::move(scene)}); }
  void pushScene(Transition transition);
  void replaceScene(Transition transition);
  // Popping the last scene ends the engine.
  void popScene();
  void end();

  Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  bool changingScene() const { return !changes_.empty() || playing_.has_value(); }
  bool ended() const { return ended_; }

  // --- The frame loop ---

  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool animating() const { return animating_; }

  // Touches and keys; dropped while stopped or while the scene is changing.
  void deliver(const InputEvent& event);
  void applySceneChanges();
  void advance(double seconds);
  void releaseRemovedNodes() { removed_.clear(); }
  Frame compose() const;
  // Until the scene changes, the painter decodes these pictures ahead, so that the next screen
  // does not wait for them.
  void decodeAhead(std::vector<const Texture*> pictures) { ahead_ = std::move(pictures); }

  // --- For nodes ---

  Scheduler& scheduler() { return scheduler_; }
  void releaseLater(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }

 private:
  struct SceneChange {
    std::size_t scenesToDrop = 0;
    Transition next;
  };

  struct PlayingTransition {
    int kind = 0;
    double seconds = 0;
    DrawList outgoing;
    double elapsed = 0;
  };

  void apply(SceneChange change);

  Display display_;
  std::unique_ptr<View> view_;
  std::vector<std::shared_ptr<Scene>> stack_;
  std::vector<SceneChange> changes_;
  std::optional<PlayingTransition> playing_;
  Scheduler scheduler_;
  InputRouter input_;
  std::vector<std::shared_ptr<Node>> removed_;
  std::vector<const Texture*> ahead_;
  bool animating_ = true;
  bool ended_ = false;
};

}  // namespace engine
