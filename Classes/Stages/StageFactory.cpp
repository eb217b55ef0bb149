/*
 * Turns a stage index into a scene by calling that stage's createScene from a table.
 */
#include "Classes/Config/Config.h"
#include "Classes/Stages/Stages.h"

std::shared_ptr<engine::Scene> Config::getStageScene(int index) {
  // Order matters: index 0 is Stage1Scene.
  static constexpr std::array kFactories{
      &Stage1Scene::createScene,  &Stage2Scene::createScene,  &Stage3Scene::createScene,
      &Stage4Scene::createScene,  &Stage5Scene::createScene,  &Stage6Scene::createScene,
      &Stage7Scene::createScene,  &Stage8Scene::createScene,  &Stage9Scene::createScene,
      &Stage10Scene::createScene, &Stage11Scene::createScene, &Stage12Scene::createScene,
      &Stage13Scene::createScene, &Stage14Scene::createScene, &Stage15Scene::createScene,
  };
  // An index below 0 or from kStages up opens the last entry, Stage15Scene.
  return (index >= 0 && index < kStages ? kFactories.at(index) : kFactories.back())();
}
