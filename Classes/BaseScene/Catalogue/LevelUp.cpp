// Buying the next level of a job, a business or a pet.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BigInteger.h"

using namespace engine;

// Plays the sound that tells whether the money covers the price.
bool BaseScene::canPay(Amount price) {
  const BigInteger priceMoney(std::to_string(price));
  const BigInteger heldMoney(Config::getTotalMoney());
  if (heldMoney >= priceMoney) {
    Config::playSpecUpgradeEffect();
    return true;
  }
  Config::playNoMoneyEffect();
  return false;
}

void BaseScene::pay(Amount price) {
  const BigInteger minusMoney(std::to_string(price));
  Config::minusTotalMoney(minusMoney.getNumber());
}

void BaseScene::rightButtonClicked(const Node& sender, TouchPhase phase) {
  const std::optional<CatalogueRow> row = CatalogueRow::withTag(tagOf(sender));
  if (phase != TouchPhase::Ended || !row) return;
  if (row->isFinished()) {
    Config::playNoMoneyEffect();
    return;
  }
  if (!canPay(row->price())) return;

  row->raiseIncome();
  // The level is not stored yet, so this is the price just compared.
  pay(row->price());
  row->storeNextLevel();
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
