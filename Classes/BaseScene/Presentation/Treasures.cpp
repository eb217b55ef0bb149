// Five slots round the house, each showing the treasure last bought for it. Treasure i goes into
// slot i % 5, and its tier, i / 5, is the slot's stored level.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kSlots = Config::kTreasureSlots;
using SlotPositions = std::array<Vec2, kSlots>;

constexpr SlotPositions kEmptySlots{
    {{321.28, 131.04}, {943.36, 161.28}, {834.56, 326.16}, {395.52, 231.12}, {289.28, 172.8}}};

constexpr std::array<SlotPositions, Config::kTiers> kPositionsByLevel{{
    {{{321.28, 158.4}, {943.36, 161.28}, {834.56, 326.16}, {421.12, 269.28}, {294.4, 203.04}}},
    {{{321.28, 217.44}, {947.2, 181.44}, {857.6, 274.32}, {441.6, 326.16}, {998.4, 349.2}}},
    {{{321.28, 187.92}, {947.2, 203.76}, {852.48, 308.16}, {437.76, 187.92}, {984.32, 342}}},
    {{{299.52, 300.96}, {943.36, 277.92}, {866.56, 328.32}, {431.36, 279.36}, {966.4, 144}}},
    {{{309.76, 171.36}, {956.16, 336.96}, {396.8, 259.2}, {833.28, 270}, {938.24, 158.4}}},
}};

Vec2 positionWhenBought(int treasure) {
  return kPositionsByLevel.at(treasure / kSlots).at(treasure % kSlots);
}

// Two treasures sit a little higher on a newly built screen.
Vec2 positionWhenRestored(int treasure) {
  if (treasure == 21) return {956.16, 349.92};
  if (treasure == 24) return {938.24, 165.6};
  return positionWhenBought(treasure);
}

}  // namespace

void BaseScene::addTreasureSlots() {
  for (int slot = 0; slot < kSlots; ++slot) {
    treasureSprites.at(slot) = contentLayer->add(
        Sprite::create("Image/treasure/default.png", kEmptySlots.at(slot)), z::figures);
  }
}

void BaseScene::setTreasure(int treasure) {
  if (treasure < 0 || treasure >= Config::kTreasures) return;
  showTreasure(treasure, positionWhenBought(treasure));
  settings().setInt(keys::treasureLevel(treasure % kSlots), treasure / kSlots);
}

void BaseScene::setTreasureUI() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const int level = settings().getInt(keys::treasureLevel(slot), Config::kNoTreasure);
    if (level < 0 || level >= Config::kTiers) continue;
    const int treasure = kSlots * level + slot;
    showTreasure(treasure, positionWhenRestored(treasure));
  }
}

void BaseScene::showTreasure(int treasure, Vec2 position) {
  const int slot = treasure % kSlots;
  const Sprite treasureTempSprite(Config::treasureFilePath.at(treasure));
  treasureTextures.at(slot) = treasureTempSprite.texture();

  Sprite& sprite = *treasureSprites.at(slot);
  sprite.setTexture(treasureTextures.at(slot));
  // The slot keeps the size of its empty picture, and is scaled to the treasure's own.
  const Size ownSize = treasureTempSprite.size();
  sprite.setScale({ownSize.width / sprite.size().width, ownSize.height / sprite.size().height});
  sprite.setPosition(position);
}
