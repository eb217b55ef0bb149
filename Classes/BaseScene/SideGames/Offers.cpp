// The intro, and the popup that asks the activity for videos, offers and a review.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kCooldownSeconds = 30;
constexpr double kReviewY = 220;
constexpr double kAppY = 140;
constexpr int kOverButtons = 2;

struct VideoSlot {
  OfferTag tag;
  double y;
  // The activity's method, which also names the slot's timer.
  const char* method;
};

// An entry's position is the slot number used throughout: it also picks the seconds left, the
// lock, the label and the timer's method. Reordering the entries means reordering kTicks in
// startVideo as well.
constexpr std::array kVideos{
    VideoSlot{OfferTag::Video1, 460, "showUnity"},
    VideoSlot{OfferTag::Video2, 380, "showADColony"},
    VideoSlot{OfferTag::Video3, 300, "showVungle"},
    VideoSlot{OfferTag::Video4, 260, "showViscuit"},
};
// The last slot has a lock but no button.
constexpr int kVideoButtons = 3;

void takeReviewReward() {
  settings().setBool(keys::isReview, true);
  callHost("goToMarket", {"2"});
  // Adding the total to itself doubles the player's money: 500 becomes 1000.
  Config::addTotalMoney(Config::getTotalMoney());
  // The reward is given only once, so it must reach the disk together with its flag.
  Config::saveGameInfo();
}

}  // namespace

void BaseScene::setIntro() {
  introLayer = contentLayer->add(hidden(Layer::create()), z::notices);
  introLayer->add(Sprite::create("Image/intro.png", kScreenCentre));
  addLoneItem(*introLayer, OfferTag::CloseIntro, plainButtonPictures("Image/close"), {1230, 680},
              bind(&BaseScene::introClicked))
      ->setScale(1.4);
}

void BaseScene::setToJob() {
  offerPopup = add(hiddenDimmer(90), z::dialogs);
  Sprite* board =
      offerPopup->add(Sprite::create("Image/fevertime/popup_background.png", {640, 410}));
  addOfferButtons(*board);
  addOfferLocks(*board);
  addLoneItem(*board, OfferTag::Close, plainButtonPictures("Image/close"),
              {board->size().width - 25, board->size().height - 50},
              bind(&BaseScene::introClicked));
}

// The buttons are placed on the board, not on the screen, so they move and hide with the popup.
void BaseScene::addOfferButtons(Node& board) {
  const double middle = board.size().width / 2;
  Menu* menu = board.add(Menu::create(bind(&BaseScene::introClicked)));
  for (int slot = 0; slot < kVideoButtons; ++slot) {
    const Pictures pictures = buttonPictures(fmt::format("Image/fevertime/video{}", slot + 1));
    menu->addItem(kVideos.at(slot).tag, pictures, {middle, kVideos.at(slot).y});
  }
  menu->addItem(OfferTag::Review, buttonPictures("Image/fevertime/review"), {middle, kReviewY});
  menu->addItem(OfferTag::App, buttonPictures("Image/fevertime/app"), {middle, kAppY});
  // This button hangs on a separate node, outside the board.
  addLoneItem(*offstage, OfferTag::SecondApp, buttonPictures("Image/fevertime/app2"),
              {middle + 136.5, kAppY}, bind(&BaseScene::introClicked));
}

// A lock is a button without a callback, which swallows the taps meant for the one beneath.
void BaseScene::addOfferLocks(Node& board) {
  // The higher layer puts the lock above the button at the same height, whatever the order in
  // which they are added. It starts hidden; openOffers decides when it shows.
  const auto addLock = [&board](std::string_view picture, double y) {
    return board.add(
        hidden(Button::create(unchangingPictures(picture), {board.size().width / 2, y})),
        kOverButtons);
  };
  for (int slot = 0; slot < kVideoSlots; ++slot) {
    Button* lock = addLock("Image/fevertime/video_disabled.png", kVideos.at(slot).y);
    adCooldownOverlays.at(slot) = lock;
    // The label is a child of its lock, so showing or hiding the lock takes the countdown along.
    adCooldownLabels.at(slot) =
        lock->add(Label::create("", {.size = 24, .box = {400, 70}}, lock->size().centre()));
  }
  reviewDoneOverlay = addLock("Image/fevertime/review_disabled.png", kReviewY);
}

void BaseScene::openOffers() {
  offerPopup->setVisible(true);
  // The locks are brought up to date on opening. Starting a video closes the popup, so its lock is
  // first seen when the popup opens again with seconds still to run.
  for (int slot = 0; slot < kVideoSlots; ++slot) {
    adCooldownOverlays.at(slot)->setVisible(adCooldownSeconds.at(slot) > 0);
  }
  reviewDoneOverlay->setVisible(settings().getBool(keys::isReview, false));
}

// The one callback for the intro and the popup. The popup is hidden before the tag is acted on, so
// it is already out of the way when the activity is called.
void BaseScene::introClicked(const Node& sender) {
  const auto tag = tagOf<OfferTag>(sender);
  // Every item of the popup closes it: their tags run from Video1 to Video4.
  if (tag >= OfferTag::Video1 && tag <= OfferTag::Video4) offerPopup->setVisible(false);
  switch (tag) {
    case OfferTag::CloseIntro: introLayer->setVisible(false); break;
    case OfferTag::Review: takeReviewReward(); break;
    case OfferTag::App: callHost("startAdPop"); break;
    case OfferTag::SecondApp: callHost("startAppPang"); break;
    default:
      // Close also ends up here. It matches no slot, so hiding the popup is all it does.
      for (int slot = 0; slot < kVideoSlots; ++slot) {
        if (kVideos.at(slot).tag == tag) startVideo(slot);
      }
  }
}

// Starts the slot's wait at once, without waiting to hear whether the video was watched. The timer
// runs every second under the method's name, and countVideoDown uses that same name to stop it.
void BaseScene::startVideo(int slot) {
  constexpr std::array kTicks{&BaseScene::setUnityDelay, &BaseScene::setAdColonyDelay,
                              &BaseScene::setVungleDelay, &BaseScene::setViscuitDelay};
  adCooldownSeconds.at(slot) = kCooldownSeconds;
  schedule(kVideos.at(slot).method, 1, bind(kTicks.at(slot)));
  callHost(kVideos.at(slot).method);
}

// Each call takes one second off. From 30, the thirtieth call brings the label to 0, and the one
// after it removes the lock and stops the timer.
void BaseScene::countVideoDown(int slot) {
  int& seconds = adCooldownSeconds.at(slot);
  if (seconds > 0) {
    --seconds;
    adCooldownLabels.at(slot)->setText(fmt::format("待ち時間 {} 秒", seconds));
  } else {
    adCooldownOverlays.at(slot)->setVisible(false);
    unschedule(kVideos.at(slot).method);
  }
}
