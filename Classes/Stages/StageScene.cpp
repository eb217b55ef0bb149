/*
 * Builds a stage from its definition and starts its item timer. init() loads the shared textures
 * before build() runs the set-up steps, and only then schedules the first tick1(). The steps call
 * virtual methods, so a stage can replace one part and keep the order. A released touch goes to
 * BaseScene first and then to the items.
 */
#include "Classes/Stages/StageScene.h"

#include "engine/Engine.h"

using namespace engine;

bool StageScene::init() {
  if (!BaseScene::init()) return false;
  objectTexture = textures().load("Image/object.png");
  diceTexture = textures().load("Image/dice.png");
  build();
  reseedRandom();
  // The first tick comes after a random delay of at least 2.
  scheduleOnce("tick1", randomBelow(3) + 2, [this] { tick1(); });
  return true;
}

void StageScene::build() {
  for (const stage::Step step : definition.setUp) {
    switch (step) {
      case stage::Step::Background: add(Sprite::create(backgroundPicture(), kScreenCentre)); break;
      case stage::Step::Layout: setUI(); break;
      case stage::Step::ContentLayer: add(contentLayer); break;
      case stage::Step::Character: setCharater(); break;
    }
  }
  addExpBar();
}

std::string StageScene::backgroundPicture() const {
  return fmt::format("Image/gamebg{}.jpg", definition.number);
}

void StageScene::setCharater() {
  const stage::Worker& worker = definition.worker;
  Animation working{.secondsPerFrame = 0.15};
  for (const auto& [sheet, corners] : worker.frames) {
    for (const Vec2 corner : corners) {
      working.frames.push_back(
          SpriteFrame::cut(sheet, {corner.x, corner.y, worker.cell.width, worker.cell.height}));
    }
  }
  // Takes the first frame, so a definition must list at least one corner.
  Sprite* sprite =
      contentLayer->add(Sprite::create(working.frames.front(), worker.position), z::background);
  sprite->setScale(worker.scale);
  sprite->run(engine::repeatForever(animate(working)));
}

void StageScene::onTouchEnded(const Touch& touch) {
  BaseScene::onTouchEnded(touch);
  tapItems(touch.location);
}
