/*
 * Sends presses, moves, releases and keys through the test harness and checks which node answers.
 * Callbacks and the screen's own listener append tags to one list, taps, which is read and emptied
 * after a gesture; the tag -1 means that the touch fell through to the screen. Menus, buttons and
 * a scrolling list are laid over that listener, so a test can tell a touch that was swallowed
 * (nothing noted) from one that was passed on. The last test maps window pixels to design units
 * without a scene.
 */
#include "engine/ScrollView.h"
#include "engine/Widgets.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kScreenTag = -1;

// Notes taps that reach it, as a screen's own listener does.
class Listener : public Layer {
 public:
  // Keeps a reference, so the list must outlive the listener.
  explicit Listener(std::vector<int>& taps) : taps_(taps) { listenForTouches(); }
  // Taking the touch here is what brings its end to onTouchEnded.
  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  void onTouchEnded(const Touch& /*touch*/) override { taps_.push_back(kScreenTag); }

 private:
  std::vector<int>& taps_;
};

class Touches : public EngineTest {
 protected:
  static Pictures square() {
    // The first picture is shown at rest and the second while pressed. Centred on {300, 300}, such
    // a square covers 250 to 350 both ways.
    return {SpriteFrame::cut("Image/object.png", {0, 0, 100, 100}),
            SpriteFrame::cut("Image/ui.png", {0, 0, 100, 100})};
  }

  Menu* addMenu(Node& parent, int z = 0) {
    return parent.add(Menu::create([this](const Node& item) { taps.push_back(tagOf(item)); }), z);
  }

  std::vector<int> tapAt(Vec2 point) {
    harness->tap(point);
    // Empties the list, so that the next tap is judged on its own.
    return std::exchange(taps, {});
  }

  std::vector<int> taps;
  Node& screen = *runEmptyScene().add(std::make_shared<Listener>(taps));
};

TEST_F(Touches, GoToTheTopmostNodeThatTakesThem) {
  const Vec2 spot{300, 300};
  Node* panel = screen.add(Layer::create(), 1);
  addMenu(*panel)->addItem(1, square(), spot);
  MenuItem* earlier = addMenu(screen)->addItem(2, square(), spot);
  MenuItem* later = addMenu(screen)->addItem(3, square(), spot);
  // Lies on top of the rest but does not listen, so it must not keep touches from what is beneath.
  screen.add(ColorLayer::create(kBlack, kOpaque), 9);

  EXPECT_THAT(tapAt(spot), ElementsAre(1));
  panel->setEnabled(false);
  EXPECT_THAT(tapAt(spot), ElementsAre(3));
  panel->setEnabled(true);
  panel->setVisible(false);
  // With the panel hidden and the later of two menus of equal z disabled, the earlier one is next
  // in line.
  later->setEnabled(false);
  EXPECT_THAT(tapAt(spot), ElementsAre(2));
  earlier->setVisible(false);
  EXPECT_THAT(tapAt(spot), ElementsAre(kScreenTag));
  screen.add(Button::create(square(), spot));
  EXPECT_THAT(tapAt(spot), IsEmpty()) << "a button without a callback still swallows";
}

TEST_F(Touches, AnItemShowsPressedAndFiresOnlyIfTheTouchEndsOnIt) {
  MenuItem* item = addMenu(screen)->addItem(1, square(), {300, 300});
  const auto picture = [&] { return harness->view().at(0).picture; };
  harness->press({300, 300});
  EXPECT_EQ(picture(), "Image/ui.png");
  harness->move({400, 300});
  EXPECT_EQ(picture(), "Image/object.png");
  harness->release({400, 300});
  EXPECT_THAT(taps, IsEmpty());

  harness->press({300, 300});
  harness->move({400, 300});
  // No move brings the finger back first: the place of the release decides, and 349 is just inside
  // the edge at 350.
  harness->release({349, 300});
  EXPECT_THAT(std::exchange(taps, {}), ElementsAre(1));

  harness->press({300, 300});
  item->parent()->setVisible(false);
  harness->release({300, 300});
  EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Touches, AMenuStacksItsItemsAndScalesAboutTheCentreOfItsSpan) {
  Menu* menu = addMenu(screen);
  const MenuItem* first = menu->addItem(1, square());
  const MenuItem* second = menu->addItem(2, square());
  menu->setPosition({820, 500});
  // Items 100 high with a gap of 30 have centres 130 apart, 65 above and below 500.
  menu->alignVertically(30);
  EXPECT_THAT(first->screenBox().centre(), IsAt(820, 565));
  EXPECT_THAT(second->screenBox().centre(), IsAt(820, 435));
  menu->setScale(0.5);
  // The menu scales about a point half a screen from its position, {820 + 640, 500 + 360}. Halfway
  // from there to the second item's {820, 435} lies {1140, 647.5}.
  EXPECT_THAT(tapAt({1140, 647.5}), ElementsAre(2));
  menu->setScale(0);
  EXPECT_THAT(first->screenBox().centre(), IsAt(1460, 860));
}

TEST_F(Touches, ADoubleTapChangesTheSceneOnce) {
  int pushes = 0;
  const auto push = [&](const Node& /*item*/) {
    auto next = std::make_shared<Scene>();
    addMenu(*next)->addItem(7, square(), {300, 300});
    director().pushScene({.kind = 1, .seconds = 1, .scene = next});
    ++pushes;
  };
  screen.add(Menu::create(push))->addItem(square(), {300, 300});
  // The events go to the engine with no frame between them, so the second tap comes before the
  // pushed scene has been stepped.
  for (const auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release,
                          InputEvent::Kind::Press, InputEvent::Kind::Release}) {
    harness->engine().send({kind, {300, 300}});
  }
  wait(0.9);
  EXPECT_EQ(pushes, 1);
  EXPECT_THAT(tapAt({300, 300}), IsEmpty()) << "the transition is still playing";
  wait(0.1);
  EXPECT_THAT(tapAt({300, 300}), ElementsAre(7));

  director().popScene();
  frames(1);
  EXPECT_THAT(tapAt({900, 300}), ElementsAre(kScreenTag)) << "one listener, not two";
}

// Hears the back key, as a screen does.
class KeyListener : public Layer {
 public:
  explicit KeyListener(std::function<void()> heard) : heard_(std::move(heard)) { listenForKeys(); }
  void onKeyReleased(Key key) override {
    if (key == Key::Back) heard_();
  }

 private:
  std::function<void()> heard_;
};

TEST_F(Touches, TheBackKeyReachesOnlyTheRunningSceneAndPopsItOnce) {
  int beneath = 0;
  int above = 0;
  screen.add(std::make_shared<KeyListener>([&] { ++beneath; }));
  auto next = std::make_shared<Scene>();
  next->add(Layer::create())->add(std::make_shared<KeyListener>([&] {
    ++above;
    director().popScene();
  }));
  director().pushScene(next);
  frames(1);
  // Both releases arrive before the next frame. The first asks for the pop; the second must reach
  // neither the leaving scene nor the one beneath.
  for (int press = 0; press < 2; ++press) {
    harness->engine().send({.kind = InputEvent::Kind::KeyReleased, .key = Key::Back});
  }
  frames(1);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(beneath, 0);
  harness->back();
  EXPECT_EQ(beneath, 1);
}

// Shows y 200 to 450 of ten rows, each 100 high.
class Scrolling : public Touches {
 protected:
  Scrolling() {
    for (int row = 0; row < 10; ++row) {
      // Row 0 is the topmost, and at rest its centre is at y = 400 on the screen; row 2 is cut in
      // half by the lower edge at 200.
      Button* button = list->container().add(Button::create(square(), {50, 950.0 - 100 * row}));
      rows.push_back(button);
      button->setCallback([this, row](const Node& /*sender*/, TouchPhase phase) {
        if (phase == TouchPhase::Ended) taps.push_back(row);
      });
    }
  }

  // At the top of the list the container stands at 250 - 1000 = -750, which counts as 0 here; the
  // far end is 750.
  double scrolled() const { return list->container().position().y + 750; }

  static std::string pictureOf(const Node& node) {
    return std::get<SpriteFrame>(*node.look()).texture->path;
  }

  Node* panel = screen.add(Layer::create());
  ScrollView* list = panel->add(ScrollView::create({100, 250}, {100, 1000}, {300, 325}));
  std::vector<Button*> rows;
};

TEST_F(Scrolling, ADragFollowsTheFingerAndIsNoTap) {
  harness->drag({300, 400}, {303, 404}, 0.1);
  EXPECT_THAT(std::exchange(taps, {}), ElementsAre(0)) << "a shaky tap is still a tap";

  harness->press({300, 360});
  EXPECT_EQ(pictureOf(*rows[0]), "Image/ui.png");
  harness->move({300, 400});
  EXPECT_EQ(pictureOf(*rows[0]), "Image/object.png") << "the row has let go of the touch";
  // Holding still lets the speed die away, so the release starts no coasting and exactly 40
  // remains.
  wait(0.5);
  harness->release({300, 400});
  wait(1);
  EXPECT_DOUBLE_EQ(scrolled(), 40);

  // Pulls down by 140 with only 40 to give, so the list stops at its top.
  harness->drag({300, 440}, {300, 300}, 0.5);
  wait(1);
  harness->drag({300, 440}, {300, 400}, 0.5);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_THAT(taps, IsEmpty()) << "not even at the end of the list, where nothing moves";
}

TEST_F(Scrolling, AFlickCoastsAndATouchCatchesIt) {
  harness->drag({300, 250}, {300, 400}, 0.1);
  wait(0.1);
  // The finger itself covered 150; what is beyond that is coasting.
  EXPECT_GT(scrolled(), 200);
  // This touch stops the list and is used up by doing so, hence no row answers.
  EXPECT_THAT(tapAt({300, 300}), IsEmpty());
  const double caught = scrolled();
  wait(1);
  EXPECT_EQ(scrolled(), caught);

  harness->drag({300, 210}, {300, 700}, 0.1);
  wait(2);
  // At the far end row 9 covers 200 to 300 on the screen.
  EXPECT_THAT(tapAt({300, 210}), ElementsAre(9));
}

TEST_F(Scrolling, ClippedRowsAndDisabledListsTakeNoTouch) {
  EXPECT_THAT(tapAt({300, 205}), ElementsAre(2));
  // Row 2 reaches down to 150, but below 200 it is clipped and the touch passes to the screen.
  EXPECT_THAT(tapAt({300, 195}), ElementsAre(kScreenTag));
  EXPECT_EQ(harness->view().back().box, (Rect{250, 200, 100, 50}));

  const std::vector<std::function<void(bool)>> switches{
      [&](bool on) { list->setEnabled(on); },
      [&](bool on) { panel->setEnabled(on); },
      [&](bool on) { panel->setVisible(on); },
  };
  for (const auto& turn : switches) {
    turn(false);
    harness->drag({300, 250}, {300, 400}, 0.1);
    EXPECT_EQ(scrolled(), 0);
    // One tag from the end of the drag and one from the tap, since neither was taken by the list.
    EXPECT_THAT(tapAt({300, 400}), ElementsAre(kScreenTag, kScreenTag));
    turn(true);
  }
}

TEST(Views, MapPixelsOfAnyShapeBackToDesignUnits) {
  View view("stretched");
  view.setFrameSize({800, 800});
  // Each axis is stretched by itself and y is turned over: 200 * 1280 / 800 = 320 and (800 - 600)
  // * 720 / 800 = 180.
  EXPECT_THAT(view.toDesign({200, 600}), IsAt(320, 180));
}

}  // namespace
