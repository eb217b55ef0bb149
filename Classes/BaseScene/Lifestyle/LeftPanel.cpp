// The panel that opens the five lifestyle windows.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Saturate.h"
#include "Classes/Config/Tiers.h"

using namespace engine;

namespace {

constexpr Amount kPayPerSpecLevel = 2000;

}  // namespace

// The layer has to be in its member before addTierButtons runs, which hangs its menu on it.
void BaseScene::setSpecUPDialog_Left() {
  const auto onTap = bind(&BaseScene::specUpLeftClicked);
  specUpLeftDialog = contentLayer->add(Layer::create(), z::panels);
  kLeftSide.addPanel(*specUpLeftDialog);
  kLeftSide.addBlocker(*specUpLeftDialog, kPanelBlockerY, onTap);
  addTierButtons();
  addLoneItem(*specUpLeftDialog, LeftPanelTag::Close, plainButtonPictures("Image/close"),
              kLeftSide.cornerButton, onTap);
  isShowSpecUpLeft(false);
}

// Reads the ground tier once, while the panel is being built. With ground tier 1, the buttons of
// tiers 0 and 1 can be tapped and those of tiers 2 to 4 are disabled.
void BaseScene::addTierButtons() {
  lifeTierMenu = specUpLeftDialog->add(Menu::create(bind(&BaseScene::specUpLeftClicked)));
  const int groundTier = Config::getGroundTier();
  for (int tier = 0; tier < Config::kTiers; ++tier) {
    const LifeTier& lifeTier = kLifeTiers.at(tier);
    Pictures lifeTierImages = buttonPictures(lifeTier.buttonStem);
    lifeTierImages.disabled = SpriteFrame::whole(lifeTier.buttonDisabledPicture);
    MenuItem* item = lifeTierButtons.at(tier) =
        lifeTierMenu->addItem(openTierTag(tier), lifeTierImages);
    // The first round has already stored the front button, so its height can be read in every
    // round. Were it 88, the step would be 100 and the buttons would lie at 513.36, 413.36, 313.36
    // and so on down.
    const double step = lifeTierButtons.front()->size().height + 12;
    item->setPosition({kLeftSide.x, kFirstPanelButtonY - tier * step});
    // A ground tier that makes no sense locks nothing.
    item->setEnabled(tier <= groundTier || groundTier < 0);
  }
}

// Hears this panel and also the back buttons of the tier windows, which addTierWindow binds to it
// with the tags from closeTierTag. A tag without a case does nothing.
void BaseScene::specUpLeftClicked(const Node& sender) {
  switch (tagOf<LeftPanelTag>(sender)) {
    case LeftPanelTag::Earth: isShowEarthTrelk(true); break;
    case LeftPanelTag::Bronze: isShowBronzeTrelk(true); break;
    case LeftPanelTag::Silver: isShowSilverTrelk(true); break;
    case LeftPanelTag::Gold: isShowLustrance(true); break;
    case LeftPanelTag::Platinum: isShowPlatinumTrelk(true); break;
    case LeftPanelTag::Close: isShowSpecUpLeft(false); break;
    case LeftPanelTag::CloseEarth: isShowEarthTrelk(false); break;
    case LeftPanelTag::CloseBronze: isShowBronzeTrelk(false); break;
    case LeftPanelTag::CloseSilver: isShowSilverTrelk(false); break;
    case LeftPanelTag::CloseGold: isShowLustrance(false); break;
    case LeftPanelTag::ClosePlatinum: isShowPlatinumTrelk(false); break;
    case LeftPanelTag::SpecLevel: buyBusinessSpecLevel(); break;
  }
}

void BaseScene::buyBusinessSpecLevel() {
  Config::playSpecUpgradeEffect();
  const int cost = Config::getBLevelMoney();
  // A negative cost is refused just like one that the money does not cover. std::cmp_greater
  // compares the values themselves, even if one type is signed and the other is not.
  if (cost < 0 || std::cmp_greater(cost, Config::getTotalM())) {
    showNoMoneyMsg();
    return;
  }
  showSpecUPCharater();
  Config::saveGameInfo();
  Config::minusTotalM(cost);
  // The sum is made in long long, so a level at the largest int does not overflow before
  // saturatedInt receives it.
  Config::setBLevel(saturatedInt(Config::getBLevel() + 1LL));
  // Level and cost are read again after the level has been set, so that the label does not show
  // the ones just paid for.
  setSpecLabel(bLevelSpecLabel, Config::getBLevel(), Config::getBLevelMoney());
  Config::raisePay(kPayPerSpecLevel);
}
