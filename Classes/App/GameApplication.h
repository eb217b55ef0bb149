// The game as the engine sees it. The host makes one, and the engine finds it by itself.
#pragma once

#include "engine/Host.h"

class GameApplication final : public engine::Application {
 public:
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  engine::ContextAttributes contextAttributes() const override;
};
