// The four cut-scenes in which the character turns into a new job. While one plays the job list
// is disabled, so the current job cannot change under it.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BaseScene/Presentation/JobLook.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

using Kind = JobChangeEffectKind;

// The first picture of each list also dresses the prop when it is built.
const std::vector<std::string_view> kFittingRoomPictures{"Image/job_change/fitting_room_1.png",
                                                         "Image/job_change/fitting_room_2.png"};
const std::vector<std::string_view> kBeamPictures{"Image/job_change/job_change_beam1.png",
                                                  "Image/job_change/job_change_beam2.png"};

JobLook newJob() { return {Config::getCurrentJob()}; }

}  // namespace

// Makes the props once, for use in each cut-scene. They wait above the screen, hidden or scaled to
// nothing, and must exist before changeJobEffect runs.
void BaseScene::addJobChangeProps() {
  Layer& layer = *contentLayer;
  jobChangeHole = layer.add(Sprite::create("Image/job_change/hole.png", {640, 159.84}), z::windows);
  jobChangeHole->setScale(0);
  fittingRoomSprite =
      layer.add(Sprite::create(kFittingRoomPictures.front(), kAboveScreen), z::effects);
  fittingRoomSprite->setScale(1.2);
  jobChangeBeam = layer.add(Sprite::create(kBeamPictures.front(), kAboveScreen), z::effects);

  const auto addHidden = [&layer](std::string_view picture, Vec2 position, int z) {
    return layer.add(hidden(Sprite::create(picture, position)), z);
  };
  jobChangeStandIn = addHidden("Image/pet_big_default.png", kCharacterPosition, z::effects);
  jobChangeBackdrop = addHidden("Image/job_change/job_change_bg.jpg", kScreenCentre, z::ground);
  jobChangeFlash = addHidden("Image/job_change/job_change_effect.png", kScreenCentre, z::ground);
  transformSprite = addHidden("Image/job_change/transform.png", kScreenCentre, z::effects);
}

// Expects Config to hold the new job already, since that job decides which cut-scene plays. The
// list stays disabled until endJobEffect, so each path has to reach it.
void BaseScene::changeJobEffect() {
  const JobLook next = newJob();
  jobList->setEnabled(false);
  freezeCharacter();
  switch (next.changeEffect()) {
    case Kind::FittingRoom: playFittingRoom(); break;
    case Kind::Beam: playBeam(next.job); break;
    case Kind::Transform: playTransform(next.job); break;
    case Kind::Hole: playHole(next.job); break;
  }
}

// The room comes down for two seconds, stands for one and leaves for two. The character's own wait
// of 2.5 seconds ends in the middle of the stand, so the change happens behind the room.
void BaseScene::playFittingRoom() {
  fittingRoomSprite->run(sequence(call([this] { repeatForeverEffect(fittingRoomSprite); }),
                                  moveTo(2, {640, 324}), delay(1), moveTo(2, kAboveScreen),
                                  call([this] { endJobEffect(); })));
}

void BaseScene::playBeam(int job) {
  prepareStandIn(JobLook{job - 1}.firstFrame(), 1.4);
  jobChangeBeam->run(sequence(call([this] { repeatForeverEffect(jobChangeBeam); }),
                              moveTo(2, {640, 439.2}),
                              call([this] { setDummyCharacterPosition(); }), delay(2),
                              moveTo(2, kAboveScreen), call([this] { endJobEffect(); })));
}

void BaseScene::playTransform(int job) {
  // Integer division gives each run of kJobChangeEffectKinds jobs one picture, numbered from 1.
  const Texture* standInTexture = textures().load(
      fmt::format("Image/job_change/job_change{}.png", job / kJobChangeEffectKinds + 1));
  prepareStandIn({standInTexture, {0, 0, 347, 262}}, 1);
  standInTakesOver(true);
  jobChangeBackdrop->setVisible(true);
  jobChangeFlash->setVisible(true);
  // The blink ends by showing the flash, in the very frame in which the spin ends by hiding it.
  jobChangeFlash->run(sequence(blink(4, 15), hide()));
  // Starts as the spin ends at 4 seconds and is fully visible from 4.5 to 4.7, covering the
  // character's change at 4.5.
  transformSprite->run(sequence(delay(4), show(), fadeIn(0.5), delay(0.2), fadeOut(0.5), hide()));
  jobChangeStandIn->run(sequence(moveTo(1, {640, 489.6}), rotateBy(1, 360), rotateBy(0.8, 360),
                                 rotateBy(0.5, 360), rotateBy(0.5, 360), rotateBy(0.2, 360),
                                 call([this] { setDummyCharacterPosition(); }),
                                 call([this] { endJobEffect(); })));
}

void BaseScene::playHole(int job) {
  prepareStandIn(JobLook{job - 1}.firstFrame(), 1.5);
  standInTakesOver(true);
  jobChangeHole->run(sequence(scaleTo(1, 1), delay(2), scaleTo(1, 0)));
  // The turning point falls below the screen, where the swap to the new job's frame is not seen.
  jobChangeStandIn->run(
      sequence(delay(1), moveTo(1, kBelowScreen), call([this] { setDummyCharacterPosition(); }),
               moveTo(1, {640, 540}), moveTo(1, {640, 360}), call([this] { endJobEffect(); })));
}

void BaseScene::prepareStandIn(const SpriteFrame& frame, double scale) {
  jobChangeStandIn->setFrame(frame);
  jobChangeStandIn->setPosition(kCharacterPosition);
  jobChangeStandIn->setScale(scale);
}

// Switches both together, so the old and the new figure are not seen side by side.
void BaseScene::standInTakesOver(bool takesOver) {
  jobChangeStandIn->setVisible(takesOver);
  showCharacter(!takesOver);
}

// Flips the prop's pictures as a second action beside its move. Placed inside the moving sequence,
// the endless loop would keep the later steps from being reached.
void BaseScene::repeatForeverEffect(Node* node) {
  const bool beam = newJob().changeEffect() == Kind::Beam;
  const Animation effectAnimation =
      Animation::ofPictures(beam ? kBeamPictures : kFittingRoomPictures, 0.2);
  const Action effectAnimAction = animate(effectAnimation);
  // Qualified because the member function repeatForever hides the engine's.
  node->run(engine::repeatForever(effectAnimAction));
}

// The turning point of a cut-scene.
void BaseScene::setDummyCharacterPosition() {
  switch (newJob().changeEffect()) {
    case Kind::Beam:
      standInTakesOver(true);
      // The new look is put on at y 936, at the top of the rise, before the half-second drop back.
      jobChangeStandIn->run(sequence(moveTo(1.5, {640, 936}),
                                     call([this] { beamAniCharacterChange(); }),
                                     moveTo(0.5, kCharacterPosition)));
      break;
    case Kind::Transform:
      jobChangeBackdrop->setVisible(false);
      jobChangeFlash->setVisible(false);
      break;
    case Kind::Hole: jobChangeStandIn->setFrame(newJob().firstFrame()); break;
    case Kind::FittingRoom: break;
  }
}

void BaseScene::beamAniCharacterChange() {
  if (newJob().changeEffect() == Kind::Beam) jobChangeStandIn->setFrame(newJob().firstFrame());
}

void BaseScene::endJobEffect() {
  jobList->setEnabled(true);
  fittingRoomSprite->stopAllActions();
  jobChangeBeam->stopAllActions();
  standInTakesOver(false);
}
