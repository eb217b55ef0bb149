/*
 * Builds the title screen and turns its taps into a new or continued game. init makes the nodes
 * once, and onEnter then picks one of two menus by the stored first-run flag, each time the scene
 * is entered. Both menus report to menuClicked, which starts play at once or, when there is
 * progress to lose, opens the dialog whose answer goes to dialogClicked. The stage is pushed on
 * top of this scene.
 */
#include "Classes/App/MainScene.h"

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BaseScene/Pieces.h"
#include "Classes/Config/Config.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr Vec2 kMenuPosition{640, 160};
constexpr int kMenuZ = 1;
// Above the menus, and below the popup that TitleExtras.cpp puts at 4.
constexpr int kDialogZ = 3;

enum class ResetTag { Ok = 0, Cancel = 1 };

Pictures titleButton(std::string_view name) {
  return Pictures::of(fmt::format("Image/btn_{}_non.png", name),
                      fmt::format("Image/btn_{}_down.png", name));
}

void startPlay() { director().pushScene(Config::wipeToCurrentStage()); }

}  // namespace

bool MainScene::init() {
  if (!Layer::init()) return false;
  Config::setGameInfo();
  add(Sprite::create("Image/title_background.jpg", kScreenCentre));
  addDecorations();
  addMenus();
  addLinks();
  // Until this is set, menuClicked ignores every tap.
  menusEnabled = true;
  callHost("startAd");
  setNewDialog();
  setPopupDialog();
  Config::preLoadEffect();
  listenForKeys();
  return true;
}

void MainScene::addMenus() {
  const auto onTap = std::bind_front(&MainScene::menuClicked, this);
  firstRunMenu = add(Menu::create(onTap, kMenuPosition), kMenuZ);
  firstRunMenu->addItem(TitleTag::FirstGame, titleButton("new"));
  firstRunMenu->alignVertically(10);
  addAppsButton();

  returningMenu = add(Menu::create(onTap, kMenuPosition), kMenuZ);
  returningMenu->addItem(TitleTag::Continue, titleButton("continue"));
  returningMenu->addItem(TitleTag::NewGame, titleButton("new"));
  returningMenu->alignVertically(15);
  addAppsButton();
}

// Each menu has one drawn up for it, and neither holds it.
void MainScene::addAppsButton() {
  addLoneItem(*offstage, TitleTag::Apps, titleButton("apps"), {},
              std::bind_front(&MainScene::menuClicked, this));
}

void MainScene::onEnter() {
  Layer::onEnter();
  listenForTouches();
  // A save without the flag counts as a first run. Read again on each entry, so after the first
  // game the player comes back to the menu with Continue.
  const bool firstRun = settings().getBool(keys::isFirst, true);
  firstRunMenu->setVisible(firstRun);
  returningMenu->setVisible(!firstRun);
  callHost("hiddenAd");
  // The title stands still until the player taps, time enough for the stage's largest pictures.
  director().decodeAhead(BaseScene::largestPictures());
}

void MainScene::menuClicked(const Node& sender) {
  if (!menusEnabled) return;
  switch (tagOf<TitleTag>(sender)) {
    case TitleTag::FirstGame:
    case TitleTag::Continue:
      // Changes nothing for Continue, whose menu shows only once the flag is false.
      settings().setBool(keys::isFirst, false);
      startPlay();
      break;
    case TitleTag::NewGame: resetDialog->setVisible(true); break;
    // Apps is the one tag left for this case.
    default: callHost("appsActivity");
  }
}

void MainScene::setNewDialog() {
  resetDialog = add(createConfirmation("保存したデータをリセットして最初からスタートしますか?",
                                       std::bind_front(&MainScene::dialogClicked, this)),
                    kDialogZ);
}

void MainScene::dialogClicked(const Node& sender) {
  switch (tagOf<ResetTag>(sender)) {
    case ResetTag::Ok:
      Config::dataAllClear();
      // Otherwise the old totals would stay on disk beside the cleared progress.
      Config::saveGameInfo();
      // Nothing in onEnter hides the dialog, so left open it would still be there when the player
      // comes back from the stage.
      resetDialog->setVisible(false);
      startPlay();
      break;
    case ResetTag::Cancel: resetDialog->setVisible(false); break;
  }
}

void MainScene::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  Config::unLoadEffect();
  Config::soundEnd();
  log::debug("MainScene::onKeyReleased");
  callHost("appFinish");
}
