/*
 * Builds the main screen's buttons and routes their taps through one handler, which tells them
 * apart by MenuTag. The looks of the sound and ticket buttons follow state held elsewhere, so they
 * are set again after that state changes: the sound button by its own toggle, the ticket button by
 * whoever changes the ticket count.
 */
#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// While the sound is off, the disabled picture stands in as the normal one. The button itself
// stays enabled, or the sound could not be turned on again.
Pictures soundPictures() {
  const SpriteFrame soundDisabled = SpriteFrame::whole("Image/sound_disabled.png");
  const SpriteFrame soundSelected = SpriteFrame::whole("Image/sound_select.png");
  const SpriteFrame soundNormal =
      Config::isSoundOn() ? SpriteFrame::whole("Image/sound_non.png") : soundDisabled;
  return {soundNormal, soundSelected, soundDisabled};
}

}  // namespace

void BaseScene::addMainMenu() {
  mainMenu = contentLayer->add(Menu::create(bind(&BaseScene::menuClick)), z::figures);
  buyButton = mainMenu->addItem(MenuTag::Buy, buttonPictures("Image/buy"), {120, 188});
  upgradeButton = mainMenu->addItem(MenuTag::Upgrade, buttonPictures("Image/upgrade"), {1160, 188});
  backButton = mainMenu->addItem(MenuTag::Back, buttonPictures("Image/back"), {1220, 560});
  soundButton = mainMenu->addItem(MenuTag::Sound, soundPictures(), {1220, 460});
  partTimerButton =
      mainMenu->addItem(MenuTag::PartTimer, buttonPictures("Image/parttimer"), {75, 560});
  gambleButton = mainMenu->addItem(MenuTag::Gamble, buttonPictures("Image/gamble"), {75, 460});

  lotteryCountLabel =
      gambleButton->add(Label::create("", kCountStyle, {gambleButton->size().width / 2, -20}));
  // Comes last because it writes to both the gamble button and its count label.
  setLotteryItemView();
}

void BaseScene::menuClick(const Node& sender) {
  switch (tagOf<MenuTag>(sender)) {
    case MenuTag::Buy:
      Config::playSpecBtnEffect();
      isShowSpecUpLeft(true);
      break;
    case MenuTag::Upgrade:
      Config::playSpecBtnEffect();
      isShowSpecUP(true);
      break;
    case MenuTag::Back: finishDialog->setVisible(true); break;
    case MenuTag::Sound: toggleSound(); break;
    case MenuTag::PartTimer: openOffers(); break;
    case MenuTag::Gamble: openDiceGame(); break;
  }
}

void BaseScene::toggleSound() {
  const bool on = !Config::isSoundOn();
  // Stored before the pictures are chosen, because soundPictures asks Config for the state again.
  settings().setBool(keys::isSound, on);
  soundButton->setPictures(soundPictures());
  if (on) {
    startMusic();
  } else {
    Config::stopBgm();
  }
}

void BaseScene::startMusic() {
  // The four tunes rotate with the stage index: 0, 4 and 8 share the first, while 3 and 7 fall to
  // the default.
  switch (Config::getStage() % 4) {
    case 0: Config::PlayBgm1(); break;
    case 1: Config::PlayBgm2(); break;
    case 2: Config::PlayBgm3(); break;
    default: Config::PlayBgm4();
  }
}

void BaseScene::setLotteryItemView() {
  const int tickets = Config::getLotteryCount();
  gambleButton->setNormalPicture(SpriteFrame::cut(
      tickets > 0 ? "Image/gamble_non.png" : "Image/gamble_select.png", {0, 0, 90, 89}));
  // Without a ticket the button takes no taps, so this menu cannot open the dice game.
  gambleButton->setEnabled(tickets > 0);
  lotteryCountLabel->setVisible(tickets > 0);
  lotteryCountLabel->setText(toString(tickets));
}
