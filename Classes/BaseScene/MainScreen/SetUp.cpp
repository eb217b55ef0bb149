/*
 * Brings the main screen up and takes it down. init builds the windows, puts the current job in
 * place and then starts the loop, the music and the key listener; touches are listened for from
 * onEnter, and leaving the screen saves the game.
 */
#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"

using namespace engine;

bool BaseScene::init() {
  if (!Layer::init()) return false;
  // Must exist before buildWindows, whose views are added to it.
  contentLayer = Layer::create();
  buildWindows();
  displayedJob = Config::getCurrentJob();
  // Fever left over from an earlier session is dropped.
  Config::setFeverTime(0);
  setToJob();
  showIntroOnce();
  startMainLoop();
  callHost("showAd");
  startMusic();
  listenForKeys();
  return true;
}

// The order decides what draws over what, and which levels are left as the spec levels.
void BaseScene::buildWindows() {
  setEarthTrelkDialog();
  setBronzeTrelkDialog();
  setSilverTrelkDialog();
  setLustranceDialog();
  setPlatinumTrelkDialog();
  setBusinessDialog();
  setJobDialog();
  setJobButton();
  setPetDialog();
  setPetEvolutionDialog();
  setDiceGameDialog();
  setFeverTimeDialog();
  setSpecUPDialog();
  setSpecUPDialog_Left();
  setLotteryUI();
  setIntro();
}

void BaseScene::showIntroOnce() {
  // A missing setting counts as true, so the first run shows the intro.
  if (!settings().getBool(keys::isIntro, true)) return;
  introLayer->setVisible(true);
  settings().setBool(keys::isIntro, false);
}

void BaseScene::onEnter() {
  Layer::onEnter();
  listenForTouches();
}

void BaseScene::onExit() {
  Config::saveGameInfo();
  Layer::onExit();
}

void BaseScene::onKeyReleased(Key key) {
  if (key == Key::Back) finishDialog->setVisible(true);
}
