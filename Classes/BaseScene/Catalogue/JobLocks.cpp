// Jobs open one after the other. Every fifth is a gate, which also needs a whole lifestyle tier,
// and which opens the next tier in turn.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Config/Tiers.h"

using namespace engine;

namespace {

constexpr int kUnlockLevel = 10;
constexpr int kJobsPerTier = 5;

// The platinum tier gates no job.
constexpr int kGates = Config::kTiers - 1;

bool isGate(int job) { return job % kJobsPerTier == 0; }

int tierOpenedBy(int gate) { return gate / kJobsPerTier; }

// For any job but the first.
bool isEarned(int job) {
  if (isGate(job) && !kLifeTiers.at(tierOpenedBy(job) - 1).allBought()) return false;
  return Config::getJLevel(job - 1) >= kUnlockLevel;
}

bool isEarnedAndUnfinished(int job) {
  return isEarned(job) && !CatalogueRow::job(job).isFinished();
}

}  // namespace

void BaseScene::applyJobLocks() {
  for (int job = 1; job < Config::kJobs; ++job) {
    if (isEarned(job)) {
      unlockJobRow(job);
    } else {
      lockJobRow(job);
    }
  }
}

void BaseScene::setJobButton() {
  for (int job = 0; job < Config::kJobs; ++job) {
    if (CatalogueRow::job(job).isFinished()) finishJobRow(job);
  }
}

// After the lifestyle entry with the tag `item` has been bought.
void BaseScene::jobButtonUnLock(int item) {
  if (item < 0 || item >= kGates * Config::kEntriesPerTier) return;
  const int gate = (item / Config::kEntriesPerTier + 1) * kJobsPerTier;
  if (isEarned(gate)) {
    unlockJobRow(gate);
    bottomUpgrade(tierOpenedBy(gate));
  } else {
    lockJobRow(gate);
  }
}

// After a level of `job` has been bought.
void BaseScene::unlockNextJob(int job) {
  const int next = job + 1;
  if (next == Config::kJobs) return;
  if (!isGate(next)) {
    if (Config::getJLevel(job) == kUnlockLevel) unlockJobRow(next);
  } else if (isEarnedAndUnfinished(next)) {
    unlockJobRow(next);
    bottomUpgrade(tierOpenedBy(next));
  }
}

void BaseScene::raiseGroundIfLastGateIsOpen() {
  if (isEarnedAndUnfinished(kGates * kJobsPerTier)) bottomUpgrade(kGates);
}

void BaseScene::unlockJobRow(int job) {
  jobButtons.at(job)->setPictures(CatalogueRow::job(job).pictures());
  jobButtons.at(job)->setEnabled(true);
  showJobLabels(job, true);
}

void BaseScene::lockJobRow(int job) {
  const std::string lock = isGate(job) ? fmt::format("Image/job_lock{}.png", tierOpenedBy(job) + 1)
                                       : "Image/job_lock.png";
  jobButtons.at(job)->setNormalPicture(SpriteFrame::whole(lock));
  jobButtons.at(job)->setEnabled(false);
  showJobLabels(job, false);
}

void BaseScene::finishJobRow(int job) {
  jobButtons.at(job)->setEnabled(false);
  jobButtons.at(job)->setNormalPicture(CatalogueRow::job(job).pictures().pressed);
}

void BaseScene::showJobLabels(int job, bool show) {
  const RowLabels labels = labelsOf(CatalogueRow::job(job));
  for (Label* label : {jobTitleLabels.at(job), labels.price, labels.gain, labels.level}) {
    label->setVisible(show);
  }
}
