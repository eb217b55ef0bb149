// Buying the next level of a job, a business or a pet.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BigInteger.h"

using namespace engine;

// Charges the price if the money covers it, and plays the sound that tells which it was.
bool BaseScene::tryToPay(Amount price) {
  const BigInteger priceMoney(std::to_string(price));
  const BigInteger heldMoney(Config::getTotalMoney());
  if (heldMoney >= priceMoney) {
    Config::playSpecUpgradeEffect();
    Config::minusTotalMoney(priceMoney.getNumber());
    return true;
  }
  Config::playNoMoneyEffect();
  return false;
}

void BaseScene::rightButtonClicked(const Node& sender, TouchPhase phase) {
  const std::optional<CatalogueRow> row = CatalogueRow::withTag(tagOf(sender));
  if (phase != TouchPhase::Ended || !row) return;
  if (row->isFinished()) {
    Config::playNoMoneyEffect();
    return;
  }
  if (!tryToPay(row->price())) return;

  row->levelUp();
  if (row->kind == CatalogueRow::Kind::Job) afterJobLevelUp(row->index);
  if (row->kind == CatalogueRow::Kind::Pet) afterPetLevelUp(row->index);
  // Last of the level reads, so that the spec level is left at this row's.
  relabel(*row);
  // The level is stored already. With the totals, the whole purchase is one transaction.
  Config::saveGameInfo();
}

void BaseScene::afterJobLevelUp(int job) {
  if (displayedJob < Config::getCurrentJob()) {
    displayedJob = Config::getCurrentJob();
    changeJobEffect();
    changeCharacter();
  }
  unlockNextJob(job);
  if (CatalogueRow::job(job).isFinished()) finishJobRow(job);
}

void BaseScene::afterPetLevelUp(int pet) {
  const int level = Config::getPLevel(pet);
  if (Config::petForm(level) == Config::petForm(level - 1)) return;
  petButtons.at(pet)->setPictures(CatalogueRow::pet(pet).pictures());
  petTitleLabels.at(pet)->setText(Config::getPetTitle(Config::kPetForms * pet));
  petEvolution(Config::kPetForms * pet);
}
