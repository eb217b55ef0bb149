/*
 * Builds scene transitions, giving none for a kind outside the engine's range.
 */
#include "Classes/Config/Config.h"
#include "engine/Engine.h"

std::optional<engine::Transition> Config::createTransition(int kind, double seconds,
                                                           std::shared_ptr<engine::Scene> scene) {
  // Happens before the check, so a refused kind switches depth testing off too.
  engine::director().display().depthTest = false;
  if (kind < 0 || kind >= engine::Transition::kKinds) return std::nullopt;
  return engine::Transition{kind, seconds, std::move(scene)};
}

engine::Transition Config::wipeToCurrentStage() {
  // `value()` throws on an empty result, so `kRadialWipe` must be a valid kind.
  return createTransition(kRadialWipe, 1.0, getStageScene(getStage())).value();
}
