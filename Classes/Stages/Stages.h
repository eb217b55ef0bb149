// The fifteen stage screens. Each one's own source file holds its definition.
#pragma once

#include "Classes/Stages/StageScene.h"

// The only stage that play opens: the player character instead of a worker, and no items.
class Stage1Scene final : public StageScene, public engine::ScreenFactory<Stage1Scene> {
 public:
  // Passes its definition to StageScene, as the other stages do.
  Stage1Scene();

  void onTouchEnded(const engine::Touch& touch) override;

 private:
  // Private here, yet init() still reaches it by virtual dispatch.
  void build() override;
  // Empty, so a Character step in the set-up places no worker.
  void setCharater() override {}
  // Replaces the tick that init() schedules, and so the start of the base class's item timers.
  void tick1() override;
  void tick1_1();
};

// Differs from the base class by its definition alone. ScreenFactory takes the class itself as its
// argument and supplies the createScene that the stage table in Config::getStageScene points to.
class Stage2Scene final : public StageScene, public engine::ScreenFactory<Stage2Scene> {
 public:
  Stage2Scene();
};

class Stage3Scene final : public StageScene, public engine::ScreenFactory<Stage3Scene> {
 public:
  Stage3Scene();
};

class Stage4Scene final : public StageScene, public engine::ScreenFactory<Stage4Scene> {
 public:
  Stage4Scene();
};

class Stage5Scene final : public StageScene, public engine::ScreenFactory<Stage5Scene> {
 public:
  Stage5Scene();
};

// Touching an item throws sparks.
class Stage6Scene final : public StageScene, public engine::ScreenFactory<Stage6Scene> {
 public:
  Stage6Scene();

  // Sparks fly on the press, before the release that counts as a tap.
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  void showSpark(engine::Vec2 position);
  void setItem() override;
  // Belongs together with removeItem: the experience step moves from there to here, so change both
  // or neither.
  void collectItem(engine::Sprite* item) override;
  void removeItem(engine::Node* item) override;
};

class Stage7Scene final : public StageScene, public engine::ScreenFactory<Stage7Scene> {
 public:
  Stage7Scene();
};

// Has scenery of its own.
class Stage8Scene final : public StageScene, public engine::ScreenFactory<Stage8Scene> {
 public:
  Stage8Scene();

 private:
  // Calls the base version between its own two additions, so the worker is still placed.
  void setCharater() override;

  // Null until setCharater() stores what contentLayer->add returned.
  engine::Sprite* scenerySprite = nullptr;
};

class Stage9Scene final : public StageScene, public engine::ScreenFactory<Stage9Scene> {
 public:
  Stage9Scene();
};

class Stage10Scene final : public StageScene, public engine::ScreenFactory<Stage10Scene> {
 public:
  Stage10Scene();
};

class Stage11Scene final : public StageScene, public engine::ScreenFactory<Stage11Scene> {
 public:
  Stage11Scene();
};

class Stage12Scene final : public StageScene, public engine::ScreenFactory<Stage12Scene> {
 public:
  Stage12Scene();
};

// Has hornets beside its items.
class Stage13Scene final : public StageScene, public engine::ScreenFactory<Stage13Scene> {
 public:
  Stage13Scene();

  void onTouchEnded(const engine::Touch& touch) override;

 private:
  // This and the next two are the hooks that Stage6Scene overrides as well, so a change to when
  // StageScene calls them reaches both stages.
  void setItem() override;
  void collectItem(engine::Sprite* item) override;
  void removeItem(engine::Node* item) override;
};

class Stage14Scene final : public StageScene, public engine::ScreenFactory<Stage14Scene> {
 public:
  Stage14Scene();
};

// Last in the table of Config::getStageScene, and therefore also the screen for an index out of
// range.
class Stage15Scene final : public StageScene, public engine::ScreenFactory<Stage15Scene> {
 public:
  Stage15Scene();
};
