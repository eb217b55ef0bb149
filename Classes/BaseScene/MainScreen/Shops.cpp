// The ticket shop, the help shop and the toast. Nothing in play opens the shops.

#include "Classes/BaseScene/BaseScene.h"

using namespace engine;

namespace {

// A shop's number is its row in kPrices and also fixes its range of tags.
constexpr int kTicketShop = 0;
constexpr int kHelpShop = 1;
constexpr int kShops = 2;

// A shop's tags follow each other: its three bundles, then its cancel button.
constexpr int kBundles = 3;
// The ticket shop thus has tags 0 to 3 and the help shop 4 to 7, where 3 and 7 cancel.
constexpr int kTagsPerShop = kBundles + 1;

constexpr std::array<int, kBundles> kBundleSizes{1, 3, 5};
// In the second balance.
constexpr std::array<std::array<Amount, kBundles>, kShops> kPrices{{
    {20'000, 55'000, 90'000},
    {10'000, 25'000, 40'000},
}};

}  // namespace

void BaseScene::setLotteryBuy() { lotteryBuyDialog = addShop(kTicketShop); }

void BaseScene::setHelpBuy() { helpBuyDialog = addShop(kHelpShop); }

// Builds either shop, hidden. Both report to clickBuyed, which has nothing but the tag to tell it
// what was tapped, so the numbering here and the decoding there must change together.
Node* BaseScene::addShop(int shop) {
  Node* dialog = contentLayer->add(hiddenDimmer(100), z::notices);
  Sprite* board = dialog->add(Sprite::create("Image/board2.png", kScreenCentre));
  const Vec2 middle = board->size().centre();
  const int firstTag = shop * kTagsPerShop;

  Menu* bundles = board->add(Menu::create(bind(&BaseScene::clickBuyed), middle + Vec2{0, 40}));
  for (int bundle = 0; bundle < kBundles; ++bundle) {
    // Tags count bundles from 0 but pictures from 1, so bundle 0 wears "Image/buy1".
    MenuItem* item = bundles->addItem(firstTag + bundle,
                                      plainButtonPictures(fmt::format("Image/buy{}", bundle + 1)));
    item->add(Label::create(fmt::format("{}원", kPrices.at(shop).at(bundle)),
                            {.size = 20, .box = {380, 25}, .outline = {kBlack, 3}},
                            item->size().centre() - Vec2{0, 13}));
  }
  bundles->alignVertically(10);

  // Cancel sits in a menu of its own, so aligning the bundles does not move it.
  addLoneItem(*board, firstTag + kBundles, buttonPictures("Image/cancel"), {middle.x, 50},
              bind(&BaseScene::clickBuyed))
      ->setScale(0.8);
  return dialog;
}

// Tag 6, for example, gives shop 1 and bundle 2: five helps for 40,000.
void BaseScene::clickBuyed(const Node& sender) {
  const int tag = tagOf(sender);
  // Anything outside 0 to 7 would index past the tables below.
  if (tag < 0 || tag >= kShops * kTagsPerShop) return;
  const int shop = tag / kTagsPerShop;
  const int bundle = tag % kTagsPerShop;
  (shop == kTicketShop ? lotteryBuyDialog : helpBuyDialog)->setVisible(false);
  // The dialog is already closed by now, so cancelling needs no more work.
  if (bundle == kBundles) return;

  const Amount price = kPrices.at(shop).at(bundle);
  if (Config::getTotalM() <= price) {
    showNoMoneyMsg();
    return;
  }
  Config::minusTotalM(price);
  if (shop == kTicketShop) {
    Config::addLotteryCount(kBundleSizes.at(bundle));
    setLotteryItemView();
  } else {
    Config::setHelpCount(Config::getHelpCount() + kBundleSizes.at(bundle));
    setHelpView();
  }
}

void BaseScene::showNoMoneyMsg() { showErrorMsg("돈이 부족해요. 조금더 열심히 일하세요!!"); }

// Shows one toast at a time, for 2.2 seconds. A message that comes while another is up is dropped,
// not queued.
void BaseScene::showErrorMsg(const std::string& text) {
  if (std::exchange(errorMsgShowing, true)) return;
  const TextStyle style{.size = 40, .box = {800, 50}, .color = kYellow, .outline = {kBlack, 3}};
  Label* toast = contentLayer->add(Label::create(text, style, {640, 200}), z::notices);
  toast->setOpacity(0);
  toast->run(sequence(fadeIn(0.7), delay(1), fadeOut(0.5),
                      call([this, toast] { finishErrorMsg(toast); })));
}

void BaseScene::finishErrorMsg(Node* label) {
  contentLayer->remove(label);
  // Lets the next message through. Without it the first toast would be the last.
  errorMsgShowing = false;
}
