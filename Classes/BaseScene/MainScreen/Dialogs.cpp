// The quit dialog, and the option dialog, which nothing in play opens.

#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

// Added to the scene itself and not to the content layer, so that it lies above everything in
// there. Its answers arrive in dialogClicked.
void BaseScene::setFinishDialog() {
  finishDialog = add(
      createConfirmation("ゲームデータを保存して終了しますか？", bind(&BaseScene::dialogClicked)),
      z::dialogs);
}

void BaseScene::setOptionDialog() {
  optionDialog = add(hiddenDimmer(90), z::dialogs);
  Sprite* board = optionDialog->add(Sprite::create("Image/board_option.png", kScreenCentre));
  // The items below are children of the board, so their places are measured within it and not on
  // the screen.
  const double middle = board->size().width / 2;

  Menu* options = board->add(Menu::create(bind(&BaseScene::dialogClicked), {middle, 220}));
  options->addItem(DialogTag::Share, buttonPictures("Image/option2"));
  options->addItem(DialogTag::Intro, buttonPictures("Image/option3"));
  options->addItem(DialogTag::Email, buttonPictures("Image/option1"));
  options->addItem(DialogTag::Ranking, plainButtonPictures("Image/ranking"));
  // Has to follow the last addItem, since the items were added without places of their own.
  options->alignHorizontally(30);

  addLoneItem(*board, DialogTag::CloseOptions, buttonPictures("Image/cancel"), {middle, 60},
              bind(&BaseScene::dialogClicked))
      ->setScale(0.8);
}

// Answers the items of both dialogs. Hiding the option dialog comes before the switch, so the
// cases from Share to Ranking only have to carry out their own task.
void BaseScene::dialogClicked(const Node& sender) {
  const auto tag = tagOf<DialogTag>(sender);
  // Every item of the option dialog closes it: their tags run from Share to CloseOptions.
  if (tag >= DialogTag::Share && tag <= DialogTag::CloseOptions) optionDialog->setVisible(false);
  // Taken before the switch because quitting leaves the scene first and reports the score
  // afterwards, from this local copy.
  const std::string score = std::to_string(Config::getTotalM());
  switch (tag) {
    case DialogTag::Quit:
      // The game is stored while the scene is still the running one, before popScene takes it
      // away.
      Config::saveGameInfo();
      Config::stopBgm();
      director().popScene();
      callHost("saveScore", {score});
      break;
    case DialogTag::Stay: finishDialog->setVisible(false); break;
    case DialogTag::Share:
      callHost("shareApp", {Config::getStageTitle(Config::getStage()),
                            std::to_string(Config::getPay()), score});
      break;
    case DialogTag::Intro: introLayer->setVisible(true); break;
    case DialogTag::Email: callHost("sendEmail"); break;
    case DialogTag::Ranking: callHost("startRank"); break;
    // Nothing is left to do, as the dialog was hidden above.
    case DialogTag::CloseOptions: break;
  }
}
