/*
 * Drives the running engine through nodes, scene changes, its frame loop and calls from other
 * threads, and checks random draws and the terminal log without it. Most tests start the engine,
 * build a small scene, move time on with wait() or frames() and then look at what the nodes or a
 * shared diary show. FrameLoop differs: it hands the engine a clock of its own through the options
 * and lets Engine::run take the turns, so it must set those options before the engine starts.
 */
#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using SceneGraph = EngineTest;

// The 100 by 40 picture doubles to 200 by 80, and the quarter turn swaps its sides to 80 by 200.
// Centred on (300, 200), the box therefore begins at (300 - 40, 200 - 100) = (260, 100). An
// invisible sprite still has its box.
TEST_F(SceneGraph, BoxesFollowScaleAndRotationAndPictures) {
  startEngine();
  const auto sprite =
      Sprite::create(SpriteFrame::cut("Image/object.png", {5, 5, 100, 40}), {300, 200});
  sprite->setVisible(false);
  sprite->setScale(2);
  sprite->setRotation(90);
  EXPECT_THAT(sprite->boundingBox(), IsAt(260, 100));

  // A new texture alone keeps the size of the old cut; only a new frame brings the size of its
  // picture with it.
  sprite->setTexture(textures().load("Image/title_background.jpg"));
  EXPECT_EQ(sprite->size(), (Size{100, 40}));
  sprite->setFrame(SpriteFrame::whole("Image/title_background.jpg"));
  EXPECT_EQ(sprite->size(), kScreen);
}

TEST_F(SceneGraph, OnlyAMenuPassesItsOpacityOn) {
  Node* layer = runEmptyScene().add(Layer::create());
  Menu* menu = layer->add(Menu::create(nullptr));
  const MenuItem* item = menu->addItem(Pictures::of("Image/close.png", "Image/close.png"));
  // The layer's opacity must stop at the layer. The menu's reaches its item, so the item goes from
  // opaque straight to 20.
  layer->setOpacity(10);
  EXPECT_EQ(item->opacity(), kOpaque);
  menu->setOpacity(20);
  EXPECT_EQ(item->opacity(), 20);
}

// Writes its name into a diary that it shares by reference, so the diary has to outlive every
// scene that holds one. A test declares the diary before it starts the engine or makes a scene.
class Diarist : public Layer {
 public:
  Diarist(std::string name, std::vector<std::string>& diary)
      : name_(std::move(name)), diary_(diary) {}
  void onEnter() override {
    Layer::onEnter();
    diary_.push_back(name_ + " enters");
  }
  void onExit() override {
    diary_.push_back(name_ + " leaves");
    Layer::onExit();
  }

 private:
  std::string name_;
  std::vector<std::string>& diary_;
};

using Scenes = EngineTest;

TEST_F(SceneGraph, ANodeAddedElsewhereMovesThereAndGoesOnMoving) {
  Scene& scene = runEmptyScene();
  Node* from = scene.add(Layer::create());
  Node* to = scene.add(Layer::create());
  Node* moving = from->add(Layer::create());
  // The move starts under the first parent and has its whole second still to run when the node
  // changes hands.
  moving->run(moveBy(1, {100, 0}));
  to->add(from->children().front(), 3);
  EXPECT_TRUE(from->children().empty());
  ASSERT_EQ(to->children().size(), 1U);
  EXPECT_EQ(to->children().front().get(), moving);
  EXPECT_EQ(moving->parent(), to);
  // With the old parent gone from the scene, the move can finish only if the node and its action
  // no longer depend on it. One second then covers the full 100 points.
  scene.remove(from);
  wait(1);
  EXPECT_EQ(moving->parent(), to);
  EXPECT_THAT(moving->position(), IsAt(100, 0));
}

TEST_F(Scenes, EnterAndLeaveOnceEachHoweverTheyChange) {
  std::vector<std::string> diary;
  const auto sceneOf = [&](const char* name) {
    auto scene = std::make_shared<Scene>();
    scene->add(std::make_shared<Diarist>(name, diary));
    return scene;
  };
  startEngine();
  director().pushScene(sceneOf("a"));
  director().pushScene({.kind = 8, .seconds = 1, .scene = sceneOf("b")});
  wait(2);
  // A weak pointer, since a shared one would itself keep the replaced scene alive and the check
  // below could never pass.
  const std::weak_ptr<Node> replaced = director().runningScene()->weak_from_this();
  // The scene is replaced from within one of its own actions, so the change must cope with the
  // scene that is still being run.
  director().runningScene()->run(
      call([&] { director().replaceScene({.kind = 19, .seconds = 1, .scene = sceneOf("c")}); }));
  // Half of the one-second transition: the old scene has to be released by now, not only when the
  // transition is over.
  wait(0.5);
  EXPECT_TRUE(replaced.expired());
  // The first scene was pushed over, not replaced, so it comes back and enters a second time.
  // Stopping the engine then makes it leave.
  director().popScene();
  frames(1);
  stopEngine();
  EXPECT_THAT(diary, ElementsAre("a enters", "a leaves", "b enters", "b leaves", "c enters",
                                 "c leaves", "a enters", "a leaves"));
}

TEST_F(Scenes, ClosingTheWindowLetsTheRunningSceneLeave) {
  std::vector<std::string> diary;
  startEngine();
  auto scene = std::make_shared<Scene>();
  scene->add(std::make_shared<Diarist>("a", diary));
  director().pushScene(scene);
  frames(1);
  // Sending does not run a frame by itself; the next frame acts on the Quit. The diary is checked
  // before stopEngine(), so the leaving is due to the closed window alone.
  harness->engine().send({InputEvent::Kind::Quit});
  frames(1);
  EXPECT_THAT(diary, ElementsAre("a enters", "a leaves"));
  EXPECT_TRUE(harness->ended());
  stopEngine();
}

// The frame loop on a clock of the test's own, which only sleeping and waiting move on.
class FrameLoop : public EngineTest {
 protected:
  using Clock = std::chrono::steady_clock;

  // Waits for input as a window does, and shows nothing.
  class QuietView : public View {
   public:
    explicit QuietView(FrameLoop& loop) : View("quiet"), loop_(loop) {}
    void waitForInput(std::chrono::milliseconds longest) override {
      // The clock moves first, so that onWait sees the time at the end of the wait and can act on
      // it.
      loop_.now += longest;
      if (loop_.onWait) loop_.onWait();
    }

   private:
    FrameLoop& loop_;
  };

  FrameLoop() {
    options.steadyClock = [this] { return now; };
    // A due time already past leaves the clock where it is, as a real sleep would; the clock never
    // runs backwards.
    options.sleepUntil = [this](Clock::time_point due) { now = std::max(now, due); };
  }

  // A scene that counts the frames that play time, and how much.
  Scene& start() {
    Scene& scene = runEmptyScene();
    director().setView(std::make_unique<QuietView>(*this));
    // Runs on every frame of the scene. A frame of zero seconds adds nothing to either count.
    scene.run([this](Target /*target*/, double seconds) {
      frames += seconds > 0 ? 1 : 0;
      played += seconds;
      return std::optional<double>();
    });
    return scene;
  }

  // Runs the loop for this long on the test's clock, and answers how much of it was played.
  double runFor(Clock::duration length) {
    frames = 0;
    played = 0;
    const Clock::time_point end = now + length;
    // A loop that never slept would never see the end.
    int turns = 0;
    // The condition also counts the turns and gives up after 10,000, so a broken loop fails the
    // test instead of hanging it.
    harness->engine().run([&] { return now >= end || ++turns > 10'000; });
    return played;
  }

  Clock::time_point now{std::chrono::hours(1)};
  std::function<void()> onWait;
  // Hides the frames(n) that the other tests call, so in this fixture the name means the count.
  int frames = 0;
  double played = 0;
};

TEST_F(FrameLoop, SleepsBetweenFramesAndMakesUpNoTimeAsleepOrPaused) {
  Scene& scene = start();
  EXPECT_NEAR(runFor(1s), 1, 1e-6);
  EXPECT_EQ(frames, 60);

  // The process stands still for a second, and then the app is paused for half of one.
  scene.scheduleOnce("asleep", 0.1, [this] { now += 1s; });
  scene.scheduleOnce("paused", 0.2, [this] {
    director().stopAnimation();
    // The resume comes from another thread, as the activity's does.
    onWait = [this, resume = now + 500ms] {
      // Waits that end before the half second is up change nothing. After it, the thread is joined
      // at once, so the call to resume has been handed over before the loop goes on.
      if (now < resume) return;
      std::thread([] { mainThread::run([] { director().startAnimation(); }); }).join();
    };
  });
  // Of the second asleep only a quarter counts, and none of the pause.
  EXPECT_NEAR(runFor(2s), 2 - 0.75 - 0.5, 1.5 / 60);
  // Half a second plays normally in about 30 frames, and one more frame carries the quarter second
  // that is kept of the sleep. That makes 0.75 seconds played, but only some 31 frames.
  EXPECT_NEAR(frames, 60 * (2 - 1 - 0.5), 2);
}

struct BrokenScreen : Layer, ScreenFactory<BrokenScreen> {
  bool init() override { return false; }
};

struct BrokenApplication : Application {
  bool onLaunch() override {
    director().pushScene(BrokenScreen::createScene());
    return true;
  }
  void onEnterBackground() override {}
  void onEnterForeground() override {}
  ContextAttributes contextAttributes() const override { return {}; }
};

// onLaunch has no answer but true here, so the failed init() must come out of launch() as an
// exception.
TEST_F(Scenes, AFirstScreenThatFailsToBuildIsAnError) {
  BrokenApplication application;
  startEngine();
  EXPECT_THROW(harness->engine().launch(), std::runtime_error);
}

TEST_F(Scenes, CallsFromOtherThreadsWaitForAFrameEvenWhileStopped) {
  runEmptyScene();
  director().stopAnimation();
  std::vector<std::thread::id> ranOn;
  const auto task = [&] { ranOn.push_back(std::this_thread::get_id()); };
  // Joined before the check, so the task has certainly been handed over and is merely waiting. On
  // the main thread the same call runs at once, which is why the count is 1 before the frame and 2
  // after it.
  std::thread([&] { mainThread::run(task); }).join();
  EXPECT_EQ(ranOn.size(), 0);
  mainThread::run(task);
  EXPECT_EQ(ranOn.size(), 1);
  frames(1);
  EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id()));
}

TEST(Random, DrawsAsTheSystemDoesAndBelowALimitOfNoneGivesNothing) {
  constexpr std::array kLimits{1, 6, 100, 1230, 0, -50, 7};
  std::srand(7);
  std::vector<int> expected;
  for (const int limit : kLimits) {
    // Drawn for the limits 0 and -50 too: a randomBelow that skipped its draw there would shift
    // the sequence, and the last limit, 7, would get another number.
    const int draw = std::rand();
    expected.push_back(limit > 0 ? draw % limit : 0);
  }
  std::srand(7);
  std::vector<int> drawn;
  for (const int limit : kLimits) drawn.push_back(randomBelow(limit));
  EXPECT_EQ(drawn, expected);
}

TEST(Log, DebugLinesReachTheTerminalOnlyWhenAskedFor) {
  constexpr const char* kVariable = "LUSTRANCE_TEST_DEBUG";
  for (const bool asked : {false, true}) {
    // The plain pass has to come first, as the variable stays set until the loop is over. Each
    // pass makes its own sink after the variable is settled.
    if (asked) setenv(kVariable, "1", 1);
    const log::Sink sink = log::terminal("lustrance", kVariable);
    testing::internal::CaptureStderr();
    sink(log::Level::Debug, "a debug line");
    sink(log::Level::Problem, "a problem");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(asked ? "lustrance: a debug line\n" : "") + "lustrance: a problem\n");
  }
  unsetenv(kVariable);
}

}  // namespace
