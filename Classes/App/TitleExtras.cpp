// The title's decorations, clouds, links, popup and prologue.

#include "Classes/App/MainScene.h"
#include "Classes/BaseScene/Pieces.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr int kPrologZ = 3;
// Higher than the prologue and the reset dialog, which are both at 3.
constexpr int kPopupZ = 4;
// Counted from 0, so this is prolog4.jpg.
constexpr int kLastPrologPicture = 3;
constexpr std::string_view kPrologTimer = "onPrologFrame";

// Banner's value also leaves the program: popupClicked passes the sender to goLink, which sends
// the host "3", beside the 0 and 1 of the two links.
enum class PopupTag { Close = 0, Banner = 3 };

SpriteFrame prologPicture(int index) {
  return SpriteFrame::cut(fmt::format("Image/prolog{}.jpg", index + 1), Rect::of(kScreen));
}

Pictures linkPictures(std::string_view stem) {
  Pictures pictures = buttonPictures(stem);
  // A disabled link looks just like an enabled one.
  pictures.disabled = pictures.normal;
  return pictures;
}

}  // namespace

void MainScene::addDecorations() {
  cloudSprites = {offstage->add(Sprite::create("Image/cloud_1.png", {-300, 648})),
                  offstage->add(Sprite::create("Image/cloud_2.png", {-300, 576})),
                  offstage->add(Sprite::create("Image/cloud_3.png", {-300, 504}))};
  offstage->add(Sprite::create("Image/title_building.png", {640, 339.84}));
  offstage->add(Sprite::create("Image/title_logo.png", {670, 522}));
  offstage->add(Sprite::create("Image/title_floor.png", {640, 105.84}));
  offstage->add(Sprite::create("Image/title_ch.png", {313.6, 281.52}));
}

void MainScene::addLinks() {
  Menu* links = offstage->add(Menu::create(goLink));
  links->addItem(0, linkPictures("Image/download"), {211.2, 114.56});
  links->addItem(1, linkPictures("Image/download2"), {1068.8, 114.56});
}

void MainScene::goLink(const Node& sender) {
  callHost("goToMarket", {std::to_string(tagOf(sender))});
}

void MainScene::setCloudAction(Node* cloud) {
  // One duration serves both legs: from x -300 a cloud goes to 1680 and back at the same speed,
  // and each repeat starts where the last began.
  const int seconds = 16 + randomBelow(10);
  cloud->run(repeatForever(sequence(moveBy(seconds, {1980, 0}), moveBy(seconds, {-1980, 0}))));
  // A one-way crossing, which is drawn up but not run.
  [[maybe_unused]] const Action crossing =
      sequence(moveBy(14 + randomBelow(5), {1480, 0}), call([cloud] { cloudCallF(cloud); }));
}

void MainScene::cloudCallF(Node* cloud) {
  log::debug("??");
  cloud->setPosition({0, 0});
}

void MainScene::setPopupDialog() {
  popupDialog = add(ColorLayer::create(kBlack, 80), kPopupZ);
  Sprite* picture = popupDialog->add(Sprite::create("Image/landscape_default.png", kScreenCentre));
  // The menu is a child of the picture, so its items are placed by the picture's own size: at a
  // width of 1000 the close button is at x 935.
  const Size size = picture->size();
  Menu* menu = picture->add(Menu::create(std::bind_front(&MainScene::popupClicked, this)));
  menu->addItem(PopupTag::Banner, plainButtonPictures("Image/landscape"), size.centre());
  menu->addItem(PopupTag::Close, buttonPictures("Image/ad_close"),
                {0.935 * size.width, 0.862 * size.height});
  isPopupShow(false);
}

void MainScene::popupClicked(const Node& sender) {
  switch (tagOf<PopupTag>(sender)) {
    case PopupTag::Close: isPopupShow(false); break;
    case PopupTag::Banner:
      isPopupShow(false);
      goLink(sender);
      break;
  }
}

void MainScene::setProlog() {
  prologSprite = add(Sprite::create(prologPicture(0), kScreenCentre), kPrologZ);
  schedule(kPrologTimer, 3, [this] { onPrologFrame(); });
}

// The prologue opens on picture 0. The first three ticks bring pictures 1 to 3, and the fourth
// ends it.
void MainScene::onPrologFrame() {
  if (prologIndex < kLastPrologPicture) {
    setPrologImage(++prologIndex);
    return;
  }
  prologSprite->run(fadeOut(0.5));
  settings().setBool(keys::isProlog, false);
  // Without this each further tick would start another fade, as prologIndex stays at 3.
  unschedule(kPrologTimer);
  menusEnabled = true;
}

// Index 0, 1 or 2 is used as it is. Anything else, such as -1 or 7, shows the last picture, so no
// file beyond prolog1.jpg to prolog4.jpg is asked for.
void MainScene::setPrologImage(int index) {
  prologSprite->setFrame(
      prologPicture(index >= 0 && index < kLastPrologPicture ? index : kLastPrologPicture));
}
