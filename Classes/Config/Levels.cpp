/*
 * Reads and writes progress kept in the settings: catalogue levels, lifestyle purchases, the
 * current job and the ground tier. A row's level is fetched afresh on each read and left in the
 * matching spec level in state, while the setters write only to the settings. Levels and the
 * current job come through storedCount, so a damaged value falls back to 0.
 */
#include "Classes/Config/Config.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"

using engine::settings;

namespace {

constexpr int kSecondFormLevel = 7;
constexpr int kThirdFormLevel = 15;

bool within(int index, int count) { return index >= 0 && index < count; }

// Checked before a key is built, because slot 15 would otherwise form a key for an entry 16.
bool isLifeEntry(int tier, int slot) {
  return within(tier, Config::kTiers) && within(slot, Config::kEntriesPerTier);
}

}  // namespace

int Config::getJLevel(int index) {
  if (within(index, kJobs)) state.jLevel = storedCount(keys::jobLevel(index), 0);
  return state.jLevel;
}

int Config::getBLevel(int index) {
  if (within(index, kBusinesses)) state.bLevel = storedCount(keys::businessLevel(index), 0);
  return state.bLevel;
}

int Config::getPLevel(int index) {
  if (within(index, kPets)) state.pLevel = storedCount(keys::petLevel(index), 0);
  return state.pLevel;
}

void Config::setJLevel(int level, int index) {
  if (!within(index, kJobs)) return;
  settings().setInt(keys::jobLevel(index), level);
  if (getCurrentJob() < index) settings().setInt(keys::currentJob, index);
}

void Config::setBLevel(int level, int index) {
  if (within(index, kBusinesses)) settings().setInt(keys::businessLevel(index), level);
}

void Config::setPLevel(int level, int index) {
  if (within(index, kPets)) settings().setInt(keys::petLevel(index), level);
}

int Config::getCurrentJob() { return storedCount(keys::currentJob, 0, kJobs - 1); }

int Config::petForm(int level) {
  // Levels up to 6 give form 0, 7 to 14 form 1, and 15 upwards form 2. The higher limit is tested
  // first, since level 15 passes both.
  if (level >= kThirdFormLevel) return 2;
  return level >= kSecondFormLevel ? 1 : 0;
}

void Config::setLifePurchase(int tier, int slot) {
  if (isLifeEntry(tier, slot)) settings().setBool(keys::lifeOwned(tier, slot), true);
}

bool Config::getLifePurchase(int tier, int slot) {
  return isLifeEntry(tier, slot) && settings().getBool(keys::lifeOwned(tier, slot), false);
}

bool Config::lifeAllBuy(int tier) {
  for (int slot = 0; slot < kEntriesPerTier; ++slot) {
    if (!getLifePurchase(tier, slot)) return false;
  }
  return true;
}

int Config::getGroundTier() { return settings().getInt(keys::currentBottom, 0); }
