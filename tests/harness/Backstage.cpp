/*
 * Looks up the screen that is running, anew on each call, and works directly on its members and
 * callbacks. Because nothing is remembered between calls, a change of scene needs no reset here.
 * What is handed out still belongs to the screen and is good only while that screen lives.
 */
#include "tests/harness/Backstage.h"

#include <map>
#include <stdexcept>

#include "Classes/App/MainScene.h"
#include "Classes/Stages/StageScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Only the first child of the scene is looked at, so the screen has to be that child, and the
// scene must have one. No scene and a screen of another type end in the same error, which names
// what was needed.
template <typename Screen>
Screen& running(const char* name) {
  const Scene* scene = director().runningScene();
  auto* screen =
      scene != nullptr ? dynamic_cast<Screen*>(scene->children().front().get()) : nullptr;
  if (screen == nullptr) throw std::runtime_error(fmt::format("that needs {} to be running", name));
  return *screen;
}

MainScene& title() { return running<MainScene>("the title"); }

StageScene& stageScreen() { return running<StageScene>("a stage"); }

// The callbacks read the tag from a node, so a bare one stands in for the button. It lives until
// the call that uses it returns; a callback must not keep it.
std::shared_ptr<Node> senderWithTag(int tag) {
  auto sender = std::make_shared<Node>();
  sender->setTag(tag);
  return sender;
}

}  // namespace

void Backstage::start(std::string_view what) {
  // The entries look up their screen only when called, so the table can be built once, whatever is
  // running. An unknown name is refused before any screen is asked for.
  static const std::map<std::string_view, void (*)()> kShows{
      {"options", [] { stageScreen().optionDialog->setVisible(true); }},
      {"prologue", [] { title().setProlog(); }},
      {"coin-shower", [] { stageScreen().startMoneyItems(); }},
      {"flourish", [] { stageScreen().showSpecUPCharater(); }},
      {"ticket-shop", [] { stageScreen().lotteryBuyDialog->setVisible(true); }},
      {"help-shop", [] { stageScreen().helpBuyDialog->setVisible(true); }},
      {"scratch-card", [] { stageScreen().setLotteryVisiable(true); }},
      {"bonus-friend", [] { stageScreen().startBonusFriend(); }},
      {"interview", [] { stageScreen().showInterView(); }},
      {"ending", [] { stageScreen().showEndding(); }},
  };
  const auto show = kShows.find(what);
  if (show == kShows.end())
    throw std::runtime_error(fmt::format("there is no '{}' to start", what));
  show->second();
}

void Backstage::tapLeftPanel(int tag) { stageScreen().specUpLeftClicked(*senderWithTag(tag)); }

void Backstage::tapOffers(int tag) { stageScreen().introClicked(*senderWithTag(tag)); }

void Backstage::showTotalTime() { stageScreen().showTotalTime(); }

void Backstage::placePickups(Vec2 help, Vec2 bonus) {
  stageScreen().helpItem->setPosition(help);
  stageScreen().bonusItem->setPosition(bonus);
}

void Backstage::placeTicket(Vec2 at) { stageScreen().lotteryItem->setPosition(at); }

void Backstage::showHelpIcon() { stageScreen().helpIcon->setVisible(true); }

const stage::Definition& Backstage::stageDefinition() { return stageScreen().definition; }

// The screen's own list, not a copy: it changes as the stage plays.
const std::vector<Sprite*>& Backstage::stageItems() { return stageScreen().stageItems; }

const std::vector<Sprite*>& Backstage::hornets() { return stageScreen().stageItems2; }

// Without room it answers null and changes nothing. Otherwise it relies on setItem() putting the
// new item last. A stage may have no hornets, and back() must not be called on an empty list.
Sprite* Backstage::spawnItemAt(Vec2 position) {
  if (!stageScreen().hasRoomForItem()) return nullptr;
  stageScreen().setItem();
  stageItems().back()->setPosition(position);
  if (!hornets().empty()) hornets().back()->setPosition(position);
  return stageItems().back();
}

void Backstage::showTitleExtras() {
  // One add brings in everything that hangs below this node; the clouds are then set going one by
  // one.
  title().add(title().offstage, 2);
  for (Sprite* cloud : title().cloudSprites) MainScene::setCloudAction(cloud);
}

void Backstage::showTitlePopup() { title().isPopupShow(true); }

// Needs at least one cloud, as front() of an empty list is undefined.
void Backstage::recallFirstCloud() { MainScene::cloudCallF(title().cloudSprites.front()); }
