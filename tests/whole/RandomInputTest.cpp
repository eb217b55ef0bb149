/*
 * Feeds the game seeded random input and checks after each one that the money is still a
 * well-formed number and the lottery count isn't negative. Taps, drags, pauses, grants and the
 * choice of saves draw from one generator seeded with the test's parameter. Adding, dropping or
 * reordering a draw therefore changes everything a seed does from there on.
 */
#include <climits>
#include <random>

#include "Classes/App/Activity.h"
#include "tests/support/GameTest.h"

using engine::Vec2;

namespace {

// 30 runs of 3,500 inputs: each stage on a poor and on a rich save. The parameter is the seed, and
// is part of the test's name.
constexpr int kRuns = 30;
constexpr int kInputsPerRun = 3500;

class RandomInput : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // Gives 0 to limit - 1; the limit must be above 0.
  int below(int limit) { return static_cast<int>(random_() % limit); }
  // From -10 to 1289 and from -10 to 729, so some points fall just outside the 1280 by 720 screen.
  Vec2 anywhere() { return {below(1300) - 10.0, below(740) - 10.0}; }

  template <typename T>
  T oneOf(std::initializer_list<T> values) {
    return std::data(values)[below(static_cast<int>(values.size()))];
  }

  Save richSave() {
    Save save{.money = kRich,
              .pay = oneOf({1e3, 1.8e19}),
              .touchPay = oneOf({5, INT_MAX}),
              .tickets = 60};
    // 1 to 25 jobs at level 9 or 10, and 0 to 75 lifestyle entries.
    save.withJobs(1 + below(25), 9 + below(2)).owning(below(76));
    for (int pet = 1; pet <= 8; ++pet) save.with(petKey(pet), oneOf({0, 5, 13, 60, INT_MAX}));
    return save.with(businessKey(25), oneOf({0, 70, INT_MAX}))
        .with(jobKey(25), oneOf({0, 19, INT_MAX}));
  }

  // Blind taps would seldom get far, so most are aimed at something that can be pressed or caught.
  Vec2 somethingTappable() {
    std::vector<Seen> nodes = harness->view();
    std::erase_if(nodes, [](const Seen& node) {
      // These two pictures stay in although their nodes need not listen for touches themselves.
      return !node.node->listensForTouches() && node.picture != "Image/object.png" &&
             node.picture != "Image/dice.png";
    });
    return nodes.empty() ? anywhere() : nodes[random_() % nodes.size()].box.centre();
  }

  void grant() {
    switch (below(3)) {
      case 0: activity::addMoney(oneOf({INT_MIN, -1, 50'000, INT_MAX})); break;
      case 1: activity::setFeverTime(oneOf({-4.0F, 0.0F, 0.3F, 12.0F, NAN})); break;
      default: activity::addLottery();
    }
  }

  void startSomething() {
    // Nothing is started over the title, where a relaunch leaves the game.
    if (shows("Image/title_background.jpg")) return;
    Backstage::start(oneOf({"options", "coin-shower", "flourish", "ticket-shop", "help-shop",
                            "scratch-card", "bonus-friend", "interview", "ending"}));
  }

  void oneInput() {
    // Out of 1000: 600 aimed taps, 250 blind ones, 100 drags, 5 back presses, 20 pauses in
    // mid-touch and 25 grants.
    const int roll = below(1000);
    if (roll < 600) {
      tap(somethingTappable());
    } else if (roll < 850) {
      tap(anywhere());
    } else if (roll < 950) {
      const Vec2 from = somethingTappable();
      harness->drag(from, anywhere(), below(30) / 100.0);
    } else if (roll < 955) {
      harness->back();
    } else if (roll < 975) {
      harness->press(somethingTappable());
      // The pause falls between press and release, so the touch ends while the game is paused.
      harness->setPaused(true);
      harness->release(anywhere());
      harness->setPaused(false);
    } else {
      grant();
    }
  }

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomInput, BreaksNothing) {
  const int seed = GetParam();
  // Seeds pair up on a stage: 0 and 1 play stage 1, 28 and 29 stage 15. The even one of each pair
  // gets the default save.
  const int stage = seed / 2 + 1;
  const auto freshSave = [&] { return seed % 2 == 0 ? Save{} : richSave(); };
  options.clock += seed;
  for (int input = 0; input < kInputsPerRun; ++input) {
    // True at input 0 as well, which starts the game; 3500 inputs make 5 saves per run.
    if (input % 700 == 0) play(freshSave(), stage);
    if (harness->ended()) launch(stage);
    if (below(150) == 0) startSomething();
    // The draw stands first so that it is made whether or not the scene is changing.
    if (below(25) == 0 || engine::director().changingScene()) wait(1);
    oneInput();

    const std::string total = money();
    // Digits alone, without a leading zero: "0" and "1500" pass, while "", "-5", "007" and "1e9"
    // fail.
    ASSERT_TRUE(!total.empty() && total == digitsOf(total) &&
                (total == "0" || total.front() != '0'))
        << "seed " << seed << ", input " << input << ": money " << total;
    ASSERT_GE(Config::getLotteryCount(), 0) << "seed " << seed << ", input " << input;
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomInput, testing::Range(0, kRuns));

}  // namespace
