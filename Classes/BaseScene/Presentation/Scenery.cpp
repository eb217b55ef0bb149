// The sky, the house and the ground.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BaseScene/Presentation/JobLook.h"
#include "Classes/Config/Keys.h"
#include "Classes/Config/Tiers.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr std::string_view kDefaultHouse = "Image/default_house.png";

// The house's number, counted from 1; 0 before any is bought.
int houseNumber() { return settings().getInt(keys::currentHouse, 0); }

std::string_view housePicture(int number) {
  // Houses are numbered from 1 but stored from 0, so house 1 is entry 0. A number outside the list
  // makes at() throw, which is why the callers check the range first.
  return number == 0 ? kDefaultHouse : Config::houseFilePath.at(number - 1);
}

}  // namespace

// The sky, the character, the house and the ground take most of the decoding of a new screen.
std::vector<const Texture*> BaseScene::largestPictures() {
  // Cell 0 serves just to reach the texture of the current job's whole sheet.
  std::vector<const Texture*> pictures{textures().load("Image/game_bg.png"),
                                       JobLook{Config::getCurrentJob()}.cell(0).texture};
  // A stored number out of range is skipped here, so the list can be shorter than four pictures.
  if (const int number = houseNumber(); number >= 0 && number <= Config::kHouses)
    pictures.push_back(textures().load(housePicture(number)));
  if (const int tier = Config::getGroundTier(); tier >= 0 && tier < Config::kTiers)
    pictures.push_back(textures().load(kLifeTiers.at(tier).groundPicture));
  return pictures;
}

void BaseScene::addScenery() {
  contentLayer->add(Sprite::create("Image/game_bg.png", kScreenCentre), z::background);
  incomingHouseSprite = contentLayer->add(Sprite::create(kDefaultHouse, kAboveScreen), z::houses);
  houseSprite = contentLayer->add(Sprite::create(kDefaultHouse, kScreenCentre), z::houses);
  groundSprite =
      contentLayer->add(Sprite::create("Image/default_bottom.png", {640, 105.984}), z::ground);
  // These two replace the default pictures with the stored ones, so the sprites must exist by now.
  setHouse();
  setBottom();
}

void BaseScene::setHouse() {
  const int number = houseNumber();
  if (number < 0 || number > Config::kHouses) return;
  const Sprite houseTempSprite(housePicture(number));
  const Texture* houseTexture = houseTempSprite.texture();
  houseSprite->setTexture(houseTexture);
  // The house that is likely to come next.
  textures().load(Config::houseFilePath.at(number));
}

void BaseScene::houseUpgrade(int house) {
  // The argument counts from 0 and the setting from 1: buying house 0 stores 1. It is stored
  // before the slide because setHouse, run when the slide ends, reads the number back.
  settings().setInt(keys::currentHouse, house + 1);
  const Sprite nextHouseTempSprite(Config::houseFilePath.at(house));
  const Texture* nextHouseTexture = nextHouseTempSprite.texture();
  incomingHouseSprite->setTexture(nextHouseTexture);

  // Both slides last one second and both end in this call. Running it twice does no harm, and
  // whichever slide ends last leaves both sprites in their resting places.
  const Action settle = call([this] { setHousePosition(); });
  houseSprite->run(sequence(moveTo(1, kBelowScreen), settle));
  incomingHouseSprite->run(sequence(moveTo(1, kScreenCentre), settle));
}

// The two sprites do not swap roles. The main one takes over the new picture and jumps back to the
// centre, while the incoming one returns above the screen, ready for the next purchase.
void BaseScene::setHousePosition() {
  setHouse();
  houseSprite->setPosition(kScreenCentre);
  incomingHouseSprite->setPosition(kAboveScreen);
}

void BaseScene::setBottom() {
  const int tier = Config::getGroundTier();
  // An unknown tier leaves the ground picture as it is.
  if (tier < 0 || tier >= Config::kTiers) return;
  const Sprite groundTempSprite(kLifeTiers.at(tier).groundPicture);
  const Texture* groundTexture = groundTempSprite.texture();
  groundSprite->setTexture(groundTexture);
  // The earth tier's button is open from the start, and the panel keeps it so.
  if (tier > 0) lifeTierButtons.at(tier)->setEnabled(true);
}

void BaseScene::bottomUpgrade(int tier) {
  // The ground can only rise: with tier 2 in place, a call for tier 1 or 2 changes nothing.
  if (Config::getGroundTier() >= tier) return;
  // setBottom takes no argument and asks Config for the tier, so the new one has to be stored
  // first.
  settings().setInt(keys::currentBottom, tier);
  setBottom();
}
