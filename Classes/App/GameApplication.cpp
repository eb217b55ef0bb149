#include "Classes/App/GameApplication.h"

#include "Classes/App/MainScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The main screen's background is transparent where the sky is.
constexpr Color kSky{143, 214, 245};

}  // namespace

bool GameApplication::onLaunch() {
  // A host may have made the view already.
  if (director().view() == nullptr) {
    director().setView(Engine::current().createView("Lustrance.JP"));
  }
  director().view()->setFrameSize(director().windowSize());
  director().view()->setDesignResolution(kScreen);

  Director::Display& display = director().display();
  display.statistics = false;
  display.frameInterval = 1.0 / 60;
  display.clearColor = kSky;

  director().pushScene(MainScene::createScene());
  return true;
}

void GameApplication::onEnterBackground() { director().stopAnimation(); }

void GameApplication::onEnterForeground() { director().startAnimation(); }

ContextAttributes GameApplication::contextAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}
