// The show in which a pet flickers, faster and faster, into its next form.

#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kWidePet = 1;

// Shows the outgoing and the incoming form in turn, each held for the same number of frames, and
// ends on the result. At 0.1 seconds a frame the first exchange takes 10 + 10 frames, two seconds,
// and the last ones 0.2 seconds each.
Animation flickerOf(int pet, const Config::Texts<24>& pictures) {
  const Rect crop{0, 0, pet == kWidePet ? 403.0 : 287.0, 308};
  std::array<const Texture*, 3> evolutionTextures{};
  for (int i = 0; i < std::ssize(evolutionTextures); ++i) {
    // A pet has three pictures in a row in the table, starting at kPetForms * pet.
    evolutionTextures.at(i) = textures().load(pictures.at(Config::kPetForms * pet + i));
  }
  const auto [outgoing, incoming, result] = evolutionTextures;

  Animation animation{.secondsPerFrame = 0.1};
  for (const int held : {10, 8, 5, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}) {
    animation.frames.insert(animation.frames.end(), held, {outgoing, crop});
    animation.frames.insert(animation.frames.end(), held, {incoming, crop});
  }
  animation.frames.push_back({result, crop});
  return animation;
}

}  // namespace

void BaseScene::setPetEvolutionDialog() {
  petEvolutionDialog = contentLayer->add(Layer::create(), z::windows);
  evolutionBlockerMenu = petEvolutionDialog->add(Menu::create(nullptr));
  evolutionBlockerItem =
      evolutionBlockerMenu->addItem(unchangingPictures("Image/pet/pet_bg.png"), kScreenCentre);
  evolutionPetSprite = petEvolutionDialog->add(Sprite::create("Image/pet_default.png", {640, 468}));
  const TextStyle style{.size = 40, .box = {800, 300}, .align = Align::Left, .color = kBlack};
  evolutionLabel = petEvolutionDialog->add(Label::create("", style, {665.6, 201.6}));
  isShowPetEvolution(false);
}

// `value` is the index of the pet's first title, kPetForms * pet, and not the pet's number. The
// form comes from the stored level, so the new level has to be stored before the call. It must be
// at least 1, as the old name is read one place before the new one; afterPetLevelUp calls this
// only when the form has changed.
void BaseScene::petEvolution(int value) {
  const int pet = value / Config::kPetForms;
  const int form = Config::petForm(Config::getPLevel(pet));
  const std::string& oldName = Config::petTitles.at(value + form - 1);
  const std::string& newName = Config::petTitles.at(value + form);
  isShowPetEvolution(true);
  evolutionLabel->setText("……エッ！？\n" + oldName + "の姿が……！");
  // Only kept for later: the label shows the question while the pet still flickers.
  evolutionComment = "おめでとうございます！ " + oldName + " は\n" + newName + " に進化しました！";

  const Animation evolutionAnimation =
      flickerOf(pet, form == 1 ? Config::petImage_First : Config::petImage_Second);
  const Action evolutionAnimAction = animate(evolutionAnimation);
  // Ends a show that is still running. Its pending close would otherwise hide the new show too
  // early.
  evolutionPetSprite->stopAllActions();
  evolutionPetSprite->run(sequence(evolutionAnimAction, call([this] { setResultComment(); }),
                                   delay(4.5), call([this] { closeEvolutionDialog(); })));

  Config::playEvolutionEffect();
  if (Config::isSoundOn()) audio().setMusicVolume(0);
}

// Undoes what petEvolution did to the screen and to the music. With the sound off, neither of them
// touches the volume.
void BaseScene::closeEvolutionDialog() {
  isShowPetEvolution(false);
  if (Config::isSoundOn()) audio().setMusicVolume(Config::kMusicVolume);
}
