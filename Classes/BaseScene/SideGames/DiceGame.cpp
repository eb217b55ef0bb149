// The dice game: a bet on odd or even, at one ticket a roll.

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/BigInteger.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr Vec2 kTableCentre{640, 418.68};

// The tags must differ from every DiceTag value, because bets and the other buttons share one
// callback, which finds a bet by its tag.
struct Bet {
  int tag;
  long long amount;
  Vec2 position;
};

// The order also picks the button picture: the first entry gets payment1, the last payment6.
constexpr std::array kBets{
    Bet{.tag = 1, .amount = 100'000, .position = {860.16, 468}},
    Bet{.tag = 2, .amount = 10'000'000, .position = {1059.84, 468}},
    Bet{.tag = 3, .amount = 100'000'000, .position = {860.16, 360}},
    Bet{.tag = 4, .amount = 10'000'000'000, .position = {1059.84, 360}},
    Bet{.tag = 7, .amount = 1'000'000'000'000, .position = {860.16, 252}},
    Bet{.tag = 9, .amount = 100'000'000'000'000, .position = {1059.84, 252}},
};

constexpr int kTicketsPerExchange = 25;
// What one exchange pays, by ground tier: 100,000 at tier 0.
constexpr std::array<long long, Config::kTiers> kExchangeSums{100'000, 10'000'000, 100'000'000,
                                                              10'000'000'000, 10'000'000'000'000};

constexpr int kResultsPerAd = 4;
constexpr int kLastDealerLook = 3;

constexpr const char* kGreeting = "お兄さ～ん、私と一勝負していかない？";
constexpr const char* kTooLittleMoney = "お兄さ～ん！お金が足りないよ";
constexpr const char* kChooseNow = "お兄さ～ん、早く選んでよ！";
constexpr const char* kTooFewTickets = "サイコロが足りないわね。";

struct Verdict {
  const char* result;
  const char* dealersLine;
};

// The order is fixed by the index worked out in setResultDice: two entries for a choice of odd,
// then two for even, each with the odd roll first.
constexpr std::array<Verdict, 4> kVerdicts{{
    // Chose odd, rolled odd.
    {"お兄さ～ん！もしかしてプロ？3倍よ！", "う～ん、結構やるじゃない？"},
    // Chose odd, rolled even.
    {"お兄さ～ん、ありがとう♡、負けてくれて♪", "また来てね♡"},
    // Chose even, rolled odd.
    {"お兄さ～ん、次はちゃんと選ぶのよ。とりあえずありがと。使わせてもらうわ^^", "もう一回？"},
    // Chose even, rolled even.
    {"わー！お兄さん、裏技使ってない？すごーい、3倍よ！", "絶対なんかやってるよね。お兄さんプロ？"},
}};

// Clamped so that a tier outside the table still finds a sum and a picture.
int exchangeTier() { return std::clamp(Config::getGroundTier(), 0, Config::kTiers - 1); }

Pictures exchangePictures() {
  return buttonPictures(fmt::format("Image/dice/exchange{}", exchangeTier() + 1));
}

// Six cells in two rows of three, at 0.025 seconds each, so one pass takes 0.15 seconds.
Animation tumbling() {
  constexpr Size kCell{341, 317};
  std::vector<Rect> cells;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      cells.push_back({column * kCell.width, row * kCell.height, kCell.width, kCell.height});
    }
  }
  return Animation::ofCells(textures().load("Image/dice/dice.png"), cells, 0.025);
}

}  // namespace

// The full-size background goes in first and carries the blocker tag, so that it takes the taps
// that miss the controls laid over it. The dialog is built once, stays hidden, and is then shown
// and hidden by isShowDiceGame.
void BaseScene::setDiceGameDialog() {
  diceGameDialog = contentLayer->add(Layer::create(), z::windows);
  diceBackgroundItem =
      addLoneItem(*diceGameDialog, kBlockerTag, unchangingPictures("Image/dice/background.png"),
                  kTableCentre, bind(&BaseScene::specUpClicked));
  addDealer();
  diceCloseButton = addLoneItem(*diceGameDialog, DiceTag::Close, plainButtonPictures("Image/close"),
                                {1216, 669.6}, bind(&BaseScene::selectDiceMenu));
  addBetMenus();
  addRollAndResultViews();
  isShowDiceGame(false);
}

void BaseScene::addDealer() {
  bunnySprite = diceGameDialog->add(Sprite::create(Config::bunnyFilePath.front(), {320, 418.68}));
  diceGameDialog->add(Sprite::create("Image/dice/2.png", {528, 604.8}));
  bunnyTalkLabel = diceGameDialog->add(
      Label::create(kGreeting, {.size = 20, .box = {190, 120}, .color = kBlack}, {537.6, 604.8}));
}

// The bets and the choice of odd or even cover the same area, so one menu is hidden while the
// other is in use. placeBet switches to the second, and closeDiceGame switches back.
void BaseScene::addBetMenus() {
  paymentMenu = diceGameDialog->add(Menu::create(bind(&BaseScene::selectDiceMenu)));
  exchangeButton = paymentMenu->addItem(DiceTag::Exchange, exchangePictures(), {960, 576});
  for (std::size_t i = 0; i < kBets.size(); ++i) {
    const Pictures pictures = buttonPictures(fmt::format("Image/dice/payment{}", i + 1));
    paymentButtons.at(i) = paymentMenu->addItem(kBets.at(i).tag, pictures, kBets.at(i).position);
  }

  oddEvenMenu = diceGameDialog->add(hidden(Menu::create(bind(&BaseScene::selectDiceMenu))));
  oddButton =
      oddEvenMenu->addItem(DiceTag::Odd, buttonPictures("Image/dice/odd_number"), {960, 518.4});
  evenButton =
      oddEvenMenu->addItem(DiceTag::Even, buttonPictures("Image/dice/even number"), {960, 302.4});
}

void BaseScene::addRollAndResultViews() {
  rollBackdrop = diceGameDialog->add(Sprite::create("Image/dice/background2.png", kTableCentre));
  rollingDice = diceGameDialog->add(Sprite::create("Image/dice/dice_default.png", kTableCentre));
  showRoll(false);

  resultFaceSprite =
      diceGameDialog->add(Sprite::create("Image/dice/result_default.png", {960, 504}));
  resultBubble = diceGameDialog->add(Sprite::create("Image/dice/chat.png", {960, 273.6}));
  resultLabel = diceGameDialog->add(Label::create("", {.size = 36, .box = {460, 180}}, {960, 252}));
  showResult(false);
}

void BaseScene::openDiceGame() {
  // The index is raised by wins and can go one past the last look, hence the cap. The picture is
  // set on opening, so a win shows in it the next time the dialog opens.
  const Sprite bunnyTempSprite(Config::bunnyFilePath.at(std::min(bunnyIndex, kLastDealerLook)));
  const Texture* bunnyTexture = bunnyTempSprite.texture();
  bunnySprite->setTexture(bunnyTexture);
  isShowDiceGame(true);
}

// Puts the table back to its starting state, which is also how the player gets to the next bet:
// after a result the bets stay hidden until the dialog closes. diceRolling is left alone, so new
// bets and rolls are refused until setResultDice clears it.
void BaseScene::closeDiceGame() {
  isShowDiceGame(false);
  bunnyTalkLabel->setText(kGreeting);
  paymentMenu->setVisible(true);
  oddEvenMenu->setEnabled(true);
  oddEvenMenu->setVisible(false);
  showRoll(false);
  showResult(false);
}

void BaseScene::isShowDiceGame(bool show) {
  diceGameDialog->setVisible(show);
  // The ground tier may have risen since the last opening, and the button's picture depends on it.
  if (show) exchangeButton->setPictures(exchangePictures());
}

void BaseScene::showRoll(bool show) {
  rollBackdrop->setVisible(show);
  rollingDice->setVisible(show);
}

void BaseScene::showResult(bool show) {
  resultFaceSprite->setVisible(show);
  resultBubble->setVisible(show);
  resultLabel->setVisible(show);
}

void BaseScene::selectDiceMenu(const Node& sender) {
  switch (tagOf<DiceTag>(sender)) {
    case DiceTag::Close: closeDiceGame(); break;
    case DiceTag::Odd: roll(true); break;
    case DiceTag::Even: roll(false); break;
    case DiceTag::Exchange: exchangeTickets(); break;
    default:
      // A tag that belongs to no bet, such as the blocker's, falls through without effect.
      if (const auto* bet = std::ranges::find(kBets, tagOf(sender), &Bet::tag);
          bet != kBets.end()) {
        placeBet(bet->amount);
      }
  }
}

// No money moves yet.
void BaseScene::placeBet(long long amount) {
  if (diceRolling) return;
  // Checks for a ticket but leaves it to roll() to spend it. The bet must be smaller than the
  // player's money: someone with exactly 100,000 cannot bet 100,000. The comparison uses
  // BigInteger because the total may outgrow the built-in types.
  if (Config::getLotteryCount() < 1) {
    bunnyTalkLabel->setText(kTooFewTickets);
  } else if (BigInteger(toString(amount)) >= BigInteger(Config::getTotalMoney())) {
    bunnyTalkLabel->setText(kTooLittleMoney);
  } else {
    betMoney = amount;
    paymentMenu->setVisible(false);
    oddEvenMenu->setVisible(true);
    bunnyTalkLabel->setText(kChooseNow);
  }
}

void BaseScene::roll(bool odd) {
  // Sets the flag and tests its old value in one step, so a second tap during a roll costs no
  // further ticket.
  if (std::exchange(diceRolling, true)) return;
  choseOdd = odd;
  oddEvenMenu->setEnabled(false);
  Config::addLotteryCount(-1);
  setLotteryItemView();

  showRoll(true);
  rollingDice->setScale(1.4);
  // The result waits for the whole sequence: 0.2 seconds of fading in, 20 passes of 0.15 seconds,
  // and 0.2 of fading out, 3.4 in all.
  rollingDice->run(sequence(fadeIn(0.2), repeat(animate(tumbling()), 20), fadeOut(0.2),
                            call([this] { setResultDice(); })));
  Config::playDiceEffect();
}

void BaseScene::exchangeTickets() {
  // Exactly 25 tickets are enough.
  if (Config::getLotteryCount() < kTicketsPerExchange) {
    bunnyTalkLabel->setText(kTooFewTickets);
    return;
  }
  Config::addLotteryCount(-kTicketsPerExchange);
  setLotteryItemView();
  Config::addTotalMoney(toString(kExchangeSums.at(exchangeTier())));
}

// Ends the roll: the die is drawn here, after the animation, and the choice stored by roll() and
// the stake stored by placeBet() decide what happens to the money.
void BaseScene::setResultDice() {
  diceRolling = false;
  oddEvenMenu->setVisible(false);
  showRoll(false);
  showResult(true);
  showFullAD();

  const int die = randomBelow(6) + 1;
  log::debug("########## dice = {}", die);
  const bool odd = die % 2 == 1;
  // Any face of the right parity will do.
  const int face = 2 * randomBelow(3) + (odd ? 0 : 1);
  // An odd roll gives index 0, 2 or 4 and an even one 1, 3 or 5, so the face on show can differ
  // from the die logged above.
  resultFaceSprite->setTexture(textures().load(Config::diceFilePath.at(face)));
  // Choosing even and rolling odd gives 2 + 0, the third verdict.
  const Verdict& verdict = kVerdicts.at((choseOdd ? 0 : 2) + (odd ? 0 : 1));
  resultLabel->setText(verdict.result);
  bunnyTalkLabel->setText(verdict.dealersLine);

  if (choseOdd == odd) {
    // The stake was not taken beforehand, so adding twice the bet leaves the player with the
    // promised three times: a bet of 100,000 adds 200,000.
    const BigInteger winMoney(toString(2 * betMoney));
    Config::addTotalMoney(winMoney.getNumber());
    if (bunnyIndex <= kLastDealerLook) ++bunnyIndex;
  } else {
    // The stake is only taken now, and the player may have spent it while the die rolled.
    const BigInteger minusMoney(toString(betMoney));
    Config::minusTotalMoney(minusMoney.getNumber());
  }
}

void BaseScene::showFullAD() {
  // Counts results across sessions through the settings. The stored number goes 0, 1, 2, 3; the
  // result that finds 3 is the fourth, so it asks for the ad and starts again from 0.
  const int results = settings().getInt(keys::adCount, 0);
  const bool due = results >= kResultsPerAd - 1;
  settings().setInt(keys::adCount, due ? 0 : results + 1);
  if (due) callHost("showFullAD");
}
