// The job, business and pet windows.

#include "Classes/BaseScene/BaseScene.h"

using namespace engine;

namespace {

constexpr int kJobWithSmallTitle = 16;
constexpr int kFirstTallBusinessTitle = 20;

}  // namespace

// Keeps each row's button and title, because the locks later change the button's pictures and hide
// the title together with the amounts.
void BaseScene::setJobDialog() {
  jobDialog = addCatalogueWindow(Config::kJobs, RightPanelTag::CloseJobs);
  jobList = jobDialog->list();
  for (int job = 0; job < Config::kJobs; ++job) {
    const CatalogueRow row = CatalogueRow::job(job);
    // The locks give all rows but the first their pictures.
    const ListWindow::Row added = addCatalogueRow(
        *jobDialog, row,
        {.pictures = job == 0 ? row.pictures() : unchangingPictures("Image/item.png"),
         .title = Config::getJobTitle(job),
         .titleSize = job == kJobWithSmallTitle ? 24.0 : 26.0,
         .amountShift = -25});
    jobButtons.at(job) = added.button;
    jobTitleLabels.at(job) = added.title;
  }
  // Has to follow the loop, since it reaches the buttons and labels of the jobs through the arrays
  // filled there. It looks only at whether a job is earned; marking the finished ones is left to
  // setJobButton.
  applyJobLocks();
}

// Neither the buttons nor the titles are kept here, unlike those of the jobs and pets, which are
// changed after a purchase.
void BaseScene::setBusinessDialog() {
  businessDialog = addCatalogueWindow(Config::kBusinesses, RightPanelTag::CloseBusinesses);
  for (int business = 0; business < Config::kBusinesses; ++business) {
    const CatalogueRow row = CatalogueRow::business(business);
    addCatalogueRow(*businessDialog, row,
                    {.pictures = row.pictures(),
                     .title = Config::getBusinessTitle(business),
                     .tallTitle = business >= kFirstTallBusinessTitle});
  }
}

void BaseScene::setPetDialog() {
  petDialog = addCatalogueWindow(Config::kPets, RightPanelTag::ClosePets);
  for (int pet = 0; pet < Config::kPets; ++pet) {
    const CatalogueRow row = CatalogueRow::pet(pet);
    // The title is asked for with the index of the pet's first form, the same argument
    // afterPetLevelUp uses when it renews the title and pictures through the pointers stored
    // below.
    const ListWindow::Row added = addCatalogueRow(
        *petDialog, row,
        {.pictures = row.pictures(), .title = Config::getPetTitle(Config::kPetForms * pet)});
    petButtons.at(pet) = added.button;
    petTitleLabels.at(pet) = added.title;
  }
}

// The back button, and the blocker that only the job window has, report to specUpClicked, so
// `backTag` must be one of the tags that close a window there. Taps on the rows go to
// rightButtonClicked instead.
ListWindow* BaseScene::addCatalogueWindow(int rows, RightPanelTag backTag) {
  const ListWindow::Shape shape{.side = kRightSide,
                                .rows = rows,
                                .backTag = static_cast<int>(backTag),
                                .withBlocker = backTag == RightPanelTag::CloseJobs};
  return contentLayer->add(std::make_shared<ListWindow>(shape, bind(&BaseScene::specUpClicked),
                                                        bind(&BaseScene::rightButtonClicked)),
                           z::windows);
}

ListWindow::Row BaseScene::addCatalogueRow(ListWindow& window, CatalogueRow row,
                                           const ListWindow::RowLook& rowLook) {
  const ListWindow::Row added = window.addRow(row.tag(), rowLook);
  // The members of RowLabels refer to the scene's own arrays, so the assignments below store the
  // new labels there. relabel looks them up again by the row's tag and must therefore come last.
  const RowLabels labels = labelsOf(row);
  labels.price = added.price;
  labels.gain = added.gain;
  labels.level = window.addLevelLabel(added);
  relabel(row);
  return added;
}

// The labels of all three kinds of row are found by tag, in two sets of arrays. Tags from
// kFirstExtTag on belong to the second set and count from zero there: the tag kFirstExtTag + 3 has
// index 3.
BaseScene::RowLabels BaseScene::labelsOf(CatalogueRow row) {
  const int tag = row.tag();
  if (const int ext = tag - CatalogueRow::kFirstExtTag; ext >= 0) {
    return {rightPriceLabelsExt.at(ext), rightGainLabelsExt.at(ext), rightLevelLabelsExt.at(ext)};
  }
  return {rightPriceLabels.at(tag), rightGainLabels.at(tag), rightLevelLabels.at(tag)};
}

// Writes the price, gain and level as they stand now, so after a purchase it has to run once the
// new level is stored. Only a job's level can read as the maximum; businesses and pets have no top
// level.
void BaseScene::relabel(CatalogueRow row) {
  const RowLabels labels = labelsOf(row);
  labels.price->setText(getUpgradeMoney(row.price()));
  labels.gain->setText(getGainMoney(row.gain()));
  const bool capped = row.kind == CatalogueRow::Kind::Job;
  labels.level->setText(capped ? getRightItemLevel(row.level())
                               : getRightItemLevel_noLimit(row.level()));
}
