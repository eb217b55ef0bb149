// The five lifestyle windows, and buying their 75 entries, once each.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Tiers.h"

using namespace engine;

namespace {

// What an entry's tag says. Entries come in threes, through all the tiers.
struct Entry {
  enum Kind { House, Item, Treasure };

  int tag;

  int tier() const { return tag / Config::kEntriesPerTier; }
  int slot() const { return tag % Config::kEntriesPerTier; }
  Kind kind() const { return static_cast<Kind>(tag % 3); }
  // The number of its group of three, which is also that of the house and of the treasure.
  int group() const { return tag / 3; }

  Amount price() const {
    return kind() == Treasure ? Config::getTreasureMoney(group())
                              : Config::getLifeStyleMoney(2 * group() + kind());
  }
  // A treasure adds nothing itself: it raises the later gains of its business.
  Amount gain() const {
    return kind() == Treasure ? 0 : Config::getLifeStyleGainMoney(2 * group() + kind());
  }
  std::string pictureStem() const {
    return fmt::format("{}{}", kLifeTiers.at(tier()).entryStem, slot() + 1);
  }
};

}  // namespace

Node* BaseScene::addTierWindow(int tier) {
  const ListWindow::Shape shape{kLeftSide, Config::kEntriesPerTier,
                                static_cast<int>(closeTierTag(tier))};
  ListWindow* window =
      contentLayer->add(std::make_shared<ListWindow>(shape, bind(&BaseScene::specUpLeftClicked),
                                                     bind(&BaseScene::leftButtonClicked)),
                        z::windows);

  for (int slot = 0; slot < Config::kEntriesPerTier; ++slot) {
    const Entry entry{tier * Config::kEntriesPerTier + slot};
    const ListWindow::Row row =
        window->addRow(entry.tag, {.pictures = unchangingPictures("Image/item.png"),
                                   .title = kLifeTiers.at(tier).title(slot)});
    lifeButtons.at(entry.tag) = row.button;
    row.price->setText(getUpgradeMoney(entry.price()));
    row.gain->setText(entry.kind() == Entry::Treasure ? Config::treasureGainTitle.at(entry.group())
                                                      : getGainMoney(entry.gain()));
    if (Config::getLifePurchase(tier, slot)) {
      markOwned(entry.tag);
    } else {
      row.button->setPictures(buttonPictures(entry.pictureStem()));
    }
  }
  return window;
}

// The disabled button is all that keeps an entry from being bought twice.
void BaseScene::markOwned(int tag) {
  lifeButtons.at(tag)->setNormalPicture(
      SpriteFrame::whole(Entry{tag}.pictureStem() + "_disabled.png"));
  lifeButtons.at(tag)->setEnabled(false);
}

void BaseScene::leftButtonClicked(const Node& sender, TouchPhase phase) {
  const Entry entry{tagOf(sender)};
  if (phase != TouchPhase::Ended || entry.tag < 0 || entry.tag >= std::ssize(lifeButtons)) return;
  if (!canPay(entry.price())) return;

  Config::setLifePurchase(entry.tier(), entry.slot());
  Config::raisePay(entry.gain());
  pay(entry.price());
  markOwned(entry.tag);
  if (entry.kind() == Entry::House) houseUpgrade(entry.group());
  if (entry.kind() == Entry::Treasure) setTreasure(entry.group());
  jobButtonUnLock(entry.tag);
  // The ownership is stored already. With the totals, the whole purchase is one transaction.
  Config::saveGameInfo();
}
