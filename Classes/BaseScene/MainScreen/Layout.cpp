/*
 * Puts the main screen together. setUI runs the steps one after another, and their order matters:
 * the shared texture is loaded before the steps that cut pictures from it, and among things with
 * the same z-order the later one draws on top. Pictures that stay as they are go straight into the
 * layer, while the labels, icons and bubbles that play may change are also kept in members.
 */
#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// An amount ends at the right of its box, just short of its bar's unit, and may reach left as far
// as `room` allows: to a little short of the bar's icon, or of the bar's left end.
TextStyle amountStyle(double size, double width, double room, Color color) {
  return {.size = size,
          .box = {width, 50},
          .fitWidth = room,
          .align = Align::Right,
          .color = color,
          .outline = {kBlack, 2}};
}

}  // namespace

void BaseScene::setUI() {
  uiTexture = textures().load("Image/ui.png");
  addScenery();
  raiseGroundIfLastGateIsOpen();
  addMainMenu();
  jobNameSprite =
      contentLayer->add(Sprite::create("Image/jobname/default.png", {640, 468}), z::overWindows);
  addTreasureSlots();
  addSpareParts();
  addIncomeBars();
  addBonusFriend();
  addPickups();
  addSpeechBubbles();
  addJobChangeProps();
  // The quit and option dialogs are added to the scene itself, not to the content layer, and start
  // out unseen.
  setFinishDialog();
  setOptionDialog();
  setLotteryBuy();
  setHelpBuy();
}

// These go under `offstage` instead of the content layer, and no pointer to any of them is kept
// here. The first three are cut from uiTexture, which setUI has to load beforehand.
void BaseScene::addSpareParts() {
  offstage->add(Sprite::create({uiTexture, {0, 0, 156, 80}}, {1203, 575}));
  offstage->add(hidden(Sprite::create({uiTexture, {158, 0, 108, 55}}, {1203, 575})));
  offstage->add(Sprite::create({uiTexture, {0, 644, 262, 49}}, {150, 260}));
  offstage->add(Label::create("", {.size = 20, .box = {100, 30}}, {160, 260}));
  offstage->add(Sprite::create("Image/darkbar.png", {640, 686}));
  offstage->add(Sprite::create("Image/lotto_lock.png", {1205, 470}));
}

void BaseScene::addIncomeBars() {
  Layer& layer = *contentLayer;
  layer.add(Sprite::create("Image/profit.png", {179.2, 670}), z::figures);
  // The box is much wider than the bar and centred on the given place. Half of 450 to the right of
  // 57.6 puts the end of the amount at 282.6, and with a room of 264 it may reach left to 18.6.
  profitLabel = layer.add(Label::create("", amountStyle(30, 450, 264, {116, 179, 0}), {57.6, 672}),
                          z::figures);
  // The two fever icons lie one z-order above the bars and amounts, so they cover them. They share
  // their z-order with the side panels, where the order of adding decides which is on top.
  profitFeverIcon =
      layer.add(Sprite::create("Image/profit2_default.png", {46.08, 669.6}), z::effects);
  touchFeverIcon =
      layer.add(Sprite::create("Image/touch2_default.png", {972.8, 670.32}), z::effects);

  moneyIcon = layer.add(Sprite::create("Image/money.png", {650, 670}), z::figures);
  moneyLabel = layer.add(Label::create("", amountStyle(35, 550, 424, {162, 78, 43}), {580, 672}),
                         z::figures);

  layer.add(Sprite::create("Image/touch.png", {1110, 670}), z::figures);
  touchPayLabel = layer.add(
      Label::create("", amountStyle(30, 450, 186, {255, 140, 36}), {965, 670}), z::figures);
}

void BaseScene::addSpeechBubbles() {
  speechBubble2 = contentLayer->add(
      hidden(Sprite::create("Image/speech_bubble2.png", {198.4, 612})), z::figures);
  speechBubble =
      contentLayer->add(Sprite::create("Image/speech_bubble.png", {320, 478.8}), z::figures);
  // A child of the bubble, so it moves and hides with it. Its place is counted from the bubble's
  // own corner: the middle, shifted 10 left and 10 up.
  speechLabel =
      speechBubble->add(Label::create("", {.size = 22, .box = {300, 150}, .color = kBlack},
                                      speechBubble->size().centre() + Vec2{-10, 10}));
}
