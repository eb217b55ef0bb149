// The panel that opens the job, business and pet windows.

#include "Classes/BaseScene/BaseScene.h"

using namespace engine;

// The blocker, the three buttons and the close button share one callback, so the tag of the sender
// alone tells specUpClicked what to do.
void BaseScene::setSpecUPDialog() {
  const auto onTap = bind(&BaseScene::specUpClicked);
  specUpDialog = contentLayer->add(Layer::create(), z::panels);
  kRightSide.addPanel(*specUpDialog);
  kRightSide.addBlocker(*specUpDialog, kPanelBlockerY, onTap);

  Menu* menu = specUpDialog->add(Menu::create(onTap));
  const Vec2 top{kRightSide.x, kFirstPanelButtonY};
  const MenuItem* jobs = menu->addItem(RightPanelTag::Jobs, buttonPictures("Image/job"), top);
  // The height of the first button spaces all three. Were it 100, they would lie at 513.36, 393.36
  // and 273.36.
  const Vec2 step{0, -jobs->size().height - 20};
  menu->addItem(RightPanelTag::Businesses, buttonPictures("Image/business"), top + step);
  menu->addItem(RightPanelTag::Pets, buttonPictures("Image/pet"), top + step * 2);

  addLoneItem(*specUpDialog, RightPanelTag::Close, plainButtonPictures("Image/close"),
              kRightSide.cornerButton, onTap);
  isShowSpecUP(false);
}

// Also hears the back buttons of the three windows, which addCatalogueWindow binds to it with the
// tags CloseJobs, CloseBusinesses and ClosePets. A tag without a case does nothing.
void BaseScene::specUpClicked(const Node& sender) {
  switch (tagOf<RightPanelTag>(sender)) {
    case RightPanelTag::Jobs: isShowJob(true); break;
    case RightPanelTag::Businesses: isShowBusiness(true); break;
    case RightPanelTag::Pets: isShowPet(true); break;
    case RightPanelTag::Close: isShowSpecUP(false); break;
    case RightPanelTag::CloseJobs: isShowJob(false); break;
    case RightPanelTag::CloseBusinesses: isShowBusiness(false); break;
    case RightPanelTag::ClosePets: isShowPet(false); break;
  }
}
