/*
 * Runs actions and timers on a node in a scene that is stepped sixty frames to the second, then
 * checks where the node stands and how often callbacks came. The callbacks of a test share one
 * counter, calls, so its total tells which of them ran and how many times. Actions are built by
 * nesting small ones in sequence, spawn and repeat; counting() placed last marks the moment a
 * chain ends.
 */
#include "engine/Sprite.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Actions : public EngineTest {
 protected:
  Action counting() {
    return call([this] { ++calls; });
  }

  Scene& scene = runEmptyScene();
  Node* node = scene.add(std::make_shared<Node>());
  int calls = 0;
};

TEST_F(Actions, ALongTimelineOfOddStepsHoldsToTheFrame) {
  // A round lasts 0.025 seconds, one and a half frames, so 400 rounds end on frame 600 only if the
  // time one step leaves over passes to the next.
  node->run(sequence(repeat(sequence(delay(0.007), moveBy(0.018, {1, 0})), 400), counting()));
  Node* other = scene.add(std::make_shared<Node>());
  other->run(sequence(repeat(spawn(delay(0.007), moveBy(0.025, {1, 0})), 400), counting()));
  frames(599);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(node->position(), IsAt(400, 0));
  EXPECT_THAT(other->position(), IsAt(400, 0));
}

TEST_F(Actions, MovesOnOneNodeAddUp) {
  node->run(moveTo(1, {100, 0}));
  wait(0.25);
  node->run(sequence(moveBy(0.1, {0, 6}), moveBy(0.2, {0, -12}), moveBy(0.1, {0, 6})));
  // At 0.35 seconds the first move has given 35 across, and the second its full 6 up.
  wait(0.1);
  EXPECT_THAT(node->position(), IsAt(35, 6));
  wait(1);
  EXPECT_THAT(node->position(), IsAt(100, 0));
}

TEST_F(Actions, StartFromTheStateInWhichTheyFindTheNode) {
  node->setOpacity(100);
  node->setRotation(40);
  node->setScale({2, 3});
  node->run(sequence(spawn(fadeOut(1), rotateTo(1, 320), scaleTo(1, 1),
                           bezierTo(1, {0, 200}, {0, 200}, {80, 0}), delay(2)),
                     counting()));
  wait(0.25);
  // With both control points at height 200, y is 600t(1 - t) and x is 80 times t cubed: 112.5 and
  // 1.25 at t = 0.25.
  EXPECT_THAT(node->position(), IsAt(1.25, 112.5));
  wait(0.25);
  EXPECT_NEAR(node->opacity(), 50, 1e-6);
  EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 1e-6) << "the short way leads through 0";
  EXPECT_THAT(node->scale(), IsAt(1.5, 2));
  EXPECT_THAT(node->position(), IsAt(10, 150));
  wait(1.4);
  EXPECT_EQ(calls, 0) << "a spawn lasts as long as its longest part";
  wait(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Actions, ABlinkHidesFirstAndEndsAsItBegan) {
  for (const bool before : {true, false}) {
    node->setVisible(before);
    // Two blinks in a second make four quarters, hidden, shown, hidden, shown; the samples at 0.2,
    // 0.4, 0.6 and 0.8 fall one in each.
    node->run(blink(1, 2));
    std::vector<bool> states;
    for (int step = 0; step < 5; ++step) {
      wait(0.2);
      states.push_back(node->visible());
    }
    EXPECT_THAT(states, ElementsAre(false, true, false, true, before));
  }
}

TEST_F(Actions, AnAnimationKeepsItsLastFrame) {
  Sprite* sprite = scene.add(Sprite::create("Image/object.png", {}));
  sprite->run(animate(
      Animation::ofCells(sprite->texture(), {{0, 0, 1, 1}, {0, 0, 2, 2}, {0, 0, 3, 3}}, 0.2)));
  std::vector<double> widths;
  for (const double seconds : {0.1, 0.1, 0.2, 5.0}) {
    wait(seconds);
    widths.push_back(sprite->size().width);
  }
  EXPECT_THAT(widths, ElementsAre(1, 2, 3, 3));
}

TEST_F(Actions, ACallbackMayEndWhatCalledIt) {
  const std::vector<std::function<void()>> endings{[&] { node->stopAllActions(); },
                                                   [&] { scene.remove(node); }};
  for (const auto& ending : endings) {
    // A frame outlasts both delays, so the second action falls due in the very frame in which the
    // first ends it.
    node->run(repeatForever(sequence(delay(0.001), spawn(call(ending), counting()), counting())));
    node->run(sequence(delay(0.01), counting()));
    wait(1);
  }
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(scene.children().empty());
}

TEST_F(Actions, WhatTakesNoTimeAndStartsAgainRunsOnceAFrame) {
  node->run(repeatForever(counting()));
  // Stops itself before long, should it be let run again within the frame.
  std::function<void()> again = [&] {
    if (++calls < 1000) node->scheduleOnce("again", 0, again);
  };
  node->scheduleOnce("again", 0, again);
  std::function<void()> rerun = [&] {
    if (++calls < 1000) node->run(call(rerun));
  };
  node->run(call(rerun));
  frames(3);
  // Three callbacks that renew themselves, once each in three frames.
  EXPECT_EQ(calls, 9);
}

using Timers = Actions;

TEST_F(Timers, DoNotDriftAndAreNotScheduledTwice) {
  node->schedule("tick", 0.11, [&] { ++calls; });
  wait(1);
  node->schedule("tick", 0.11, [&] { calls += 1000; });
  // 1000 ticks of 0.11 fill the 110 seconds; a timer restarted after the first second would reach
  // only 999.
  wait(109);
  EXPECT_EQ(calls, 1000);
}

TEST_F(Timers, MayUnscheduleAndRearmThemselves) {
  // Sixteen ticks fall due within the first frame; unscheduling from the first cancels the others.
  node->schedule("fast", 0.001, [&] {
    ++calls;
    node->unschedule("fast");
  });
  std::function<void()> again = [&] {
    calls += 10;
    node->scheduleOnce("again", 1, again);
  };
  node->scheduleOnce("again", 1, again);
  wait(3);
  EXPECT_EQ(calls, 31);
}

TEST_F(Timers, AndActionsWaitWhileTheirNodeIsOutsideTheRunningScene) {
  const auto loose = std::make_shared<Node>();
  loose->run(counting());
  node->scheduleOnce("later", 1, [&] { calls += 10; });
  frames(59);
  director().pushScene(std::make_shared<Scene>());
  wait(5);
  EXPECT_EQ(calls, 0) << "not even in the frame in which the scene left";

  director().popScene();
  scene.add(loose);
  frames(1);
  EXPECT_EQ(calls, 11) << "the last sixtieth of a second, and the action";
}

}  // namespace
