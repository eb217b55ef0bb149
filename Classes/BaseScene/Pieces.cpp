/*
 * Puts together a hidden question dialog whose two buttons share the caller's callback, leaving
 * the caller to show it and to act on the answer.
 */
#include "Classes/BaseScene/Pieces.h"

using namespace engine;

std::shared_ptr<ColorLayer> createConfirmation(std::string question, MenuItem::Callback callback) {
  auto dialog = hiddenDimmer(80);
  Sprite* board = dialog->add(Sprite::create("Image/board3.png", kScreenCentre));
  // Measured on the board, because the buttons and the question are its children.
  const double middle = board->size().width / 2;

  Menu* buttons = board->add(Menu::create(std::move(callback), {middle, 60}));
  buttons->addItem(0, plainButtonPictures("Image/button"));
  buttons->addItem(1, buttonPictures("Image/cancel"));
  buttons->alignHorizontally();

  const TextStyle style{.size = 35, .box = {400, 200}, .color = kBlack, .outline = {kGrey, 2}};
  board->add(Label::create(std::move(question), style, {middle, 220}));
  return dialog;
}
