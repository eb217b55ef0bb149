// The life of a stage item: spawned, tapped, collected, removed. Its tag counts its taps.

#include "Classes/Stages/StageScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr long long kItemsAtJobSpecLevelZero = 4;
constexpr long long kItemsPerJobSpecLevel = 2;

}  // namespace

// The two ticks take turns: each tries to place an item and then arms the other. The chain goes on
// when there was no room, so new items appear once some have been collected.
void StageScene::tick1() {
  setItem();
  armItemTimer("tick2", [this] { tick2(); });
}

void StageScene::tick2() {
  setItem();
  armItemTimer("tick1", [this] { tick1(); });
}

void StageScene::armItemTimer(std::string_view name, std::function<void()> tick) {
  reseedRandom();
  // At job level 0 the wait is 3 or 4 seconds, and from level 4 on it is 1 or 2.
  scheduleOnce(name, randomBelow(2) + Config::getItemTime(), std::move(tick));
}

void StageScene::setItem() {
  if (hasRoomForItem()) spawnItem();
}

// Four items stand at once, and two more for each job spec level. Hornets are not counted.
bool StageScene::hasRoomForItem() const {
  const long long cap = kItemsPerJobSpecLevel * Config::getJLevel() + kItemsAtJobSpecLevelZero;
  return std::ssize(stageItems) < cap && !bonusFriendWalking;
}

Sprite* StageScene::spawnItem() {
  const stage::ItemRules& rules = definition.item;
  const double x = randomBelow(rules.field.width) + rules.field.x;
  const double y = randomBelow(rules.field.height) + rules.field.y;
  Sprite* item = contentLayer->add(Sprite::create({objectTexture, rules.itemRects.front()}, {x, y}),
                                   z::ground);
  item->setTag(kUntapped);
  item->run(sequence(scaleTo(0.2, 1.5), scaleTo(0.2, 1)));
  stageItems.push_back(item);
  return item;
}

// Walks `stageItems` from the oldest item to the newest. An item that is not yet due only changes
// its cell and ends the walk, whatever the overlap rule says.
void StageScene::tapItems(Vec2 location) {
  const stage::ItemRules& rules = definition.item;
  const auto nextHit = [&](auto from) {
    return std::find_if(from, stageItems.end(),
                        [&](const Sprite* item) { return item->boundingBox().contains(location); });
  };
  auto stageItemsCursor = nextHit(stageItems.begin());
  while (stageItemsCursor != stageItems.end()) {
    Sprite* item = *stageItemsCursor;
    rules.playSound();
    showClickImpact(location);

    // The tag holds the taps so far. With four entries in `frameAfterTap`, tags 0 to 3 each show a
    // cell and the fifth tap falls through to the collection.
    if (const int taps = tagOf(*item); taps < std::ssize(rules.frameAfterTap)) {
      item->setTag(taps + 1);
      item->setFrame({objectTexture, rules.itemRects.at(rules.frameAfterTap.at(taps))});
      item->run(rules.tapAnimation());
      return;
    }
    // Taken out of the list before its farewell animation, so the item can't be tapped again and
    // its place is free at once. `erase` invalidates the old cursor, hence the search goes on from
    // the iterator it returns.
    stageItemsCursor = nextHit(stageItems.erase(stageItemsCursor));
    collectItem(item);
    if (rules.overlap == stage::Overlap::FirstOnly) return;
  }
}

void StageScene::collectItem(Sprite* item) {
  item->run(sequence(definition.item.removalAnimation(item->position()), removal(item)));
  startItemLabel(item->position());
}

Action StageScene::removal(Node* item) {
  return call([this, item] { removeItem(item); });
}

// Runs when the removal animation has ended. The event check comes last so that it sees the
// experience after `setExpBar()`.
void StageScene::removeItem(Node* item) {
  removeItems(item);
  setExpBar();
  offerDueEvent();
}
