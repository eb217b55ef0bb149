#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BaseScene/Presentation/JobLook.h"

using namespace engine;

namespace {

constexpr double kSecondsPerFrame = 0.2;
// One job's loop runs slower on a newly built screen than after a change into it.
constexpr int kSlowJob = 2;
constexpr double kSlowSecondsPerFrame = 0.25;

// How long the old job stays frozen: until the cut-scene has it out of sight.
double changeWait(JobChangeEffectKind kind) {
  switch (kind) {
    case JobChangeEffectKind::FittingRoom: return 2.5;
    case JobChangeEffectKind::Beam: return 6;
    case JobChangeEffectKind::Transform: return 4.5;
    case JobChangeEffectKind::Hole: break;
  }
  return 3;
}

}  // namespace

void BaseScene::setCharacter() {
  const JobLook costume{Config::getCurrentJob()};
  characterSprite =
      contentLayer->add(Sprite::create(costume.cell(0), kCharacterPosition), z::figures);
  characterSprite->setScale(costume.scale());
  characterSprite->run(
      costume.idleLoop(costume.job == kSlowJob ? kSlowSecondsPerFrame : kSecondsPerFrame));
}

void BaseScene::changeCharacter() {
  showJobName();
  if (characterSprite == nullptr) return;
  const JobLook costume{Config::getCurrentJob()};
  characterSprite->setScale(costume.scale());
  freezeCharacter();
  characterSprite->run(sequence(delay(changeWait(costume.changeEffect())),
                                call([this] { repeatForever(characterSprite); })));
}

void BaseScene::repeatForever(Node* node) {
  const JobLook costume{Config::getCurrentJob()};
  characterSprite->setScale(costume.scale());
  // At once, or the old job would show for one frame where the cut-scene ends with the wait.
  characterSprite->setFrame(costume.firstFrame());
  node->run(costume.idleLoop(kSecondsPerFrame));
}

void BaseScene::showJobName() {
  const Sprite jobNameTempSprite(Config::jobName.at(Config::getCurrentJob()));
  const Texture* jobNameTexture = jobNameTempSprite.texture();
  jobNameSprite->setTexture(jobNameTexture);
  jobNameSprite->setScale(0.7);
  jobNameSprite->run(sequence(show(), fadeIn(0.5), delay(0.6), fadeOut(0.5), hide()));
}

void BaseScene::freezeCharacter() {
  if (characterSprite != nullptr) characterSprite->stopAllActions();
}

void BaseScene::showCharacter(bool show) {
  if (characterSprite != nullptr) characterSprite->setVisible(show);
}
