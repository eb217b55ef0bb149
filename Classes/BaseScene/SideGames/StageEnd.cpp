// The interview that decides whether the next stage opens, and the ending after the last one.
// Nothing in play starts the interview.

#include "Classes/BaseScene/BaseScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Counted from the second business level on: level 1 adds nothing to the job's wage, level 3 adds
// 4000.
constexpr long long kPayPerBusinessLevel = 2000;

// A caption that is yet to pop up.
Label* addCaption(Node& overlay, const char* text, double size, Size box, Vec2 position) {
  const TextStyle style{.size = size,
                        .box = box,
                        .color = kYellow,
                        .outline = {kBlack, 3},
                        .shadow = Shadow{.color = kGrey, .offset = {3, -3}, .blur = 2}};
  Label* caption = overlay.add(Label::create(text, style, position));
  // At scale 0 the caption is in place but can't be seen. The caller has to run one of the pops
  // below, which bring it up to size.
  caption->setScale(0);
  return caption;
}

Action syllablePop(double after) {
  return sequence(delay(after), scaleTo(0.2, 1.5), scaleTo(0.1, 1));
}

Action announcementPop(double after) {
  return sequence(delay(after), scaleTo(0.3, 1.5), scaleTo(0.2, 1));
}

// Shared by the interview's picture and captions so that they disappear together, 6.5 seconds in.
// The outcome is timed to follow.
Action makeWayForOutcome() { return sequence(delay(6), fadeOut(0.5)); }

Sprite* addInterviewPicture(Node& overlay) {
  const Animation talking =
      Animation::ofPictures({"Image/interview_1.png", "Image/interview_2.png",
                             "Image/interview_3.png", "Image/interview_4.png"},
                            0.15);
  Sprite* picture = overlay.add(Sprite::create(talking.frames.front(), {640, 420}));
  picture->setOpacity(0);
  // Two actions run side by side: the endless talking and the fade-in. The outcome's fade-out is
  // added later by showInterView.
  picture->run(repeatForever(animate(talking)));
  picture->run(fadeIn(0.4));
  return picture;
}

void addProgressCaptions(Node& overlay) {
  struct Syllable {
    const char* text;
    double x;
    double popsAt;
  };
  for (const auto& [text, x, popsAt] :
       {Syllable{"면", 490, 1.0}, {"접", 640, 1.7}, {"중", 790, 2.5}}) {
    Label* caption = addCaption(overlay, text, 100, {110, 120}, {x, 230});
    // The pop changes the scale and the other action the opacity, so both can run at once.
    caption->run(syllablePop(popsAt));
    caption->run(makeWayForOutcome());
  }
}

void addOutcome(Node& overlay, bool passed) {
  Sprite* picture = overlay.add(passed ? Sprite::create("Image/alba_success.png", {640, 440})
                                       : Sprite::create("Image/alba_fail.png", {640, 420}));
  picture->setOpacity(0);
  // Begins half a second after the interview has faded out.
  picture->run(sequence(delay(7), fadeIn(0.5)));

  const auto syllables =
      passed ? std::array{"면", "접", "성", "공"} : std::array{"면", "접", "실", "패"};
  // The syllables start at 7.5, 8, 8.5 and 9 seconds, and the last one settles at 9.3.
  for (int i = 0; i < std::ssize(syllables); ++i) {
    addCaption(overlay, syllables.at(i), 100, {120, 120}, {490 + 100.0 * i, 220})
        ->run(syllablePop(7.5 + 0.5 * i));
  }
}

void advanceToNextStage() {
  // The stage is set before the scene is replaced, because the new scene is made for the current
  // stage. The game is saved in between, when experience, pay and time have all been changed.
  const int next = Config::getStage() + 1;
  Config::setStage(next);
  Config::setExp(0);
  // The new job's wage replaces the passive income.
  Config::setPay(Config::getJobPay(next) + kPayPerBusinessLevel * (Config::getBLevel() - 1LL));
  Config::addTotalTime("3600");
  Config::saveGameInfo();
  director().replaceScene(Config::wipeToCurrentStage());
  callHost("showFullAD");
}

}  // namespace

void BaseScene::showInterView() {
  // Touch stays off through the whole show. A failed interview turns it on again in
  // finishInterView, and the ending does so in finishEndding.
  touchEnabled = false;
  Node* overlay = contentLayer->add(ColorLayer::create(kBlack, 0), z::interview);
  overlay->run(fadeTo(0.4, 200));
  Sprite* picture = addInterviewPicture(*overlay);
  addProgressCaptions(*overlay);

  // Decided once, at the start, and handed on, so the pictures and the consequences can't
  // disagree.
  const bool passed = Config::isAlbaChange();
  // Ends after 6 + 0.5 + 4.5 = 11 seconds, which leaves the finished outcome on view for 1.7
  // seconds.
  picture->run(sequence(makeWayForOutcome(), delay(4.5),
                        call([this, overlay, passed] { finishInterView(overlay, passed); })));
  addOutcome(*overlay, passed);
}

void BaseScene::finishInterView(Node* node, bool passed) {
  // Passing at the last stage has no next stage to open, so it falls through to the ending. The
  // early return leaves the overlay up for the change of scene.
  if (passed && Config::getStage() < Config::kStages - 1) {
    advanceToNextStage();
    return;
  }
  node->removeAllChildren();
  contentLayer->remove(node);
  if (passed) {
    showEndding();
  } else {
    touchEnabled = true;
    // Failing costs half of the experience, and the bar is redrawn to match.
    Config::setExp(Config::getExp() / 2);
    setExpBar();
  }
}

void BaseScene::showEndding() {
  constexpr Size kBox{1100, 200};
  Node* overlay = contentLayer->add(ColorLayer::create(kBlack, 0), z::topmost);
  overlay->run(fadeTo(0.7, 180));
  // The first line pops at 1.2 seconds. The second follows at 1.7 and also closes the ending, 4
  // seconds after it has settled, at 6.2.
  addCaption(*overlay, "차기작: 달봉이의 창업", 100, kBox, {640, 510})->run(announcementPop(1.2));
  addCaption(*overlay, "Commnig Soon..", 80, kBox, {640, 280})
      ->run(sequence(announcementPop(1.7), delay(4),
                     call([this, overlay] { finishEndding(overlay); })));
}

void BaseScene::finishEndding(Node* node) {
  touchEnabled = true;
  contentLayer->remove(node);
}
