// A stage's two events: someone turns up with a line, and the player picks one of two answers.

#include "Classes/Config/Keys.h"
#include "Classes/Config/Saturate.h"
#include "Classes/Stages/StageScene.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The later event wins, even if the earlier one was never answered. The marks are truncated
// doubles, so three of them fall one short of a round number.
std::optional<int> dueEvent() {
  const double target = Config::getStageExp(Config::getStage());
  if (Config::getExp() >= static_cast<int>(target * 0.7)) return 1;
  if (Config::getExp() >= static_cast<int>(target * 0.3)) return 0;
  return std::nullopt;
}

// The tag is the index of the answer in the event's `answers`; `eventMenuClicked` reads it back to
// find the reaction and the effect.
void addChoice(Menu& menu, int tag, const std::string& text) {
  MenuItem* button = menu.addItem(tag, plainButtonPictures("Image/choicebutton"));
  button->add(Label::create(text, {.size = 30, .box = {350, 100}, .outline = {kWhite, 2}},
                            button->size().centre()));
}

}  // namespace

// Shows the due event only if no other view is open and its saved flag still says open, which is
// the default for a flag never written. Once the second event is due the first is no longer
// considered, even when the second has been answered.
void StageScene::offerDueEvent() {
  const std::optional<int> index = dueEvent();
  if (!index || !eventViewEnabled) return;
  if (!settings().getBool(keys::eventOpen(definition.number, *index), true)) return;
  const stage::Event& event = definition.events.at(*index);
  showEventView(SpriteFrame::cut(event.npc.picture, event.npc.rect), event.line,
                event.answers[0].choice, event.answers[1].choice, *index);
}

void StageScene::showEventView(const SpriteFrame& portrait, const std::string& line,
                               const std::string& choiceA, const std::string& choiceB, int index) {
  // Items keep being collected behind the view and each removal asks for a due event, so without
  // this a second view could open on top. `removeEventView` lifts the lock.
  eventViewEnabled = false;
  Node* layer = contentLayer->add(ColorLayer::create(kBlack, 0), z::topmost);
  layer->run(fadeTo(0.4, 180));
  layer->add(Sprite::create(portrait, {400, 380}))->setScale(0.9);

  Sprite* bubble = layer->add(Sprite::create("Image/chat.png", {640, 250}));
  Label* label = bubble->add(Label::create(
      line, {.size = 35, .box = {800, 200}, .outline = {kBlack, 2}}, bubble->size().centre()));

  // The layer and the label are captured as plain pointers, so both must stay in the scene until
  // the answer has been handled. They leave together in `removeEventView`.
  const auto onChoice = [this, layer, label, index](const Node& item) {
    eventMenuClicked(item, layer, label, index);
  };
  Menu* choices = layer->add(Menu::create(onChoice, {820, 500}));
  addChoice(*choices, 0, choiceA);
  addChoice(*choices, 1, choiceB);
  choices->alignVertically(30);
  // The choices start at zero size and reach full size three seconds after the view opens.
  choices->setScale(0);
  choices->run(sequence(delay(2), scaleTo(1, 1)));
}

void StageScene::eventMenuClicked(const Node& item, Node* layer, Label* label, int index) {
  // Only the first click counts. The flag stays down until the view is removed, so clicks during
  // the three seconds of reaction and fade-out cannot apply an effect again.
  if (!std::exchange(eventClickEnabled, false)) return;
  const stage::Answer& answer = definition.events.at(index).answers.at(tagOf(item));
  label->setText(answer.reaction);
  applyEffect(answer);
  // Saved on the answer and not on showing, so an event left unanswered can be offered again.
  settings().setBool(keys::eventOpen(definition.number, index), false);
  layer->run(sequence(delay(2.5), fadeOut(0.5), call([this, layer] { removeEventView(layer); })));
}

// The sign of the amount picks the direction and the setters receive its magnitude: -1000 on the
// income becomes `lowerPay(1000)`. Spec levels take the signed change instead, and their label is
// redrawn from the values after it.
void StageScene::applyEffect(const stage::Answer& answer) {
  // Widened before `std::abs` and the additions below, so neither can overflow an `int`.
  const long long change = answer.amount;
  const Amount magnitude = std::abs(change);
  switch (answer.effect) {
    case stage::Effect::Balance:
      (change > 0 ? Config::addTotalM : Config::minusTotalM)(magnitude);
      break;
    case stage::Effect::Income:
      (change > 0 ? Config::raisePay : Config::lowerPay)(magnitude);
      break;
    case stage::Effect::JobLevel:
      Config::setJLevel(saturatedInt(Config::getJLevel() + change));
      setSpecLabel(jLevelSpecLabel, Config::getJLevel(), Config::getJLevelMoney());
      break;
    case stage::Effect::PetLevel:
      Config::setPLevel(saturatedInt(Config::getPLevel() + change));
      setSpecLabel(pLevelSpecLabel, Config::getPLevel(), Config::getPLevelMoney());
      break;
    case stage::Effect::None: break;
  }
}

void StageScene::removeEventView(Node* layer) {
  contentLayer->remove(layer);
  eventClickEnabled = true;
  eventViewEnabled = true;
}
