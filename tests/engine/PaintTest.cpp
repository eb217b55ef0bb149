/*
 * Draws scenes into a bitmap and checks its pixels: order, clipping, blending, text, the cache of
 * decoded pictures and the transitions between scenes. The fixture writes its own flag picture to
 * a temporary folder and clears to blue, so a blue pixel means that nothing was drawn there. Tests
 * change the scene or let time pass, then sample single points or measure the rectangle of all
 * that was inked. Design coordinates count upwards from the bottom while bitmap rows count
 * downwards, so the helpers turn y over.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iterator>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/backend/Typesetter.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::backend;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Painting : public EngineTest {
 protected:
  // The only picture is 100 pixels square: red on the left, and green in its upper right quarter.
  Painting() {
    // Rows count from the top. The lower right quarter stays fully transparent, which the blending
    // tests rely on.
    Bitmap flag(100, 100);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x)
        flag.at(x, y) = x < 50 ? pixelOf(kRed) : y < 50 ? pixelOf(kGreen) : 0;
    }
    flag.savePng(folder / "flag.png");
    // The assets folder is set, and the flag written, before the scene starts to run.
    options.assets = folder / "";
    scene = &runEmptyScene();
    director().display().clearColor = kBlue;
  }

  std::uint32_t at(Vec2 point) {
    // Takes a new shot at each call, so changes made since the last one are seen. On a screen 720
    // high, y = 0 is row 719.
    return harness->shoot().at(static_cast<int>(point.x), 719 - static_cast<int>(point.y));
  }

  // The rectangle round all that is not the clear colour.
  Rect inked() {
    const Bitmap& shot = harness->shoot();
    Rect ink;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        // Adding 0.0 makes the column a double, since braces do not allow an int to be narrowed.
        // United with the empty rectangle, the first pixel must give just itself and not stretch
        // to the origin.
        if (shot.at(x, y) != pixelOf(kBlue)) ink = ink.united({x + 0.0, 719.0 - y, 1, 1});
      }
    }
    return ink;
  }

  Rect inkOf(const std::string& text, const TextStyle& style) {
    // Clears the scene first, so that the ink measured is that of this label alone.
    scene->removeAllChildren();
    scene->add(Label::create(text, style, kScreenCentre));
    return inked();
  }

  Scene* scene;
};

TEST_F(Painting, DrawsByZThenOrderWithCropsTurnsMirrorsAndClips) {
  Sprite* flag = scene->add(Sprite::create("flag.png", {200, 200}), 1);
  // The green crop covers 125 to 175 across and the flag 150 to 250. Though added later, the crop
  // has the lower z, so the flag wins where they overlap at 160.
  scene->add(Sprite::create(SpriteFrame::cut("flag.png", {50, 0, 50, 50}), {150, 200}));
  EXPECT_EQ(at({160, 200}), pixelOf(kRed));
  EXPECT_EQ(at({140, 200}), pixelOf(kGreen));
  EXPECT_EQ(at({225, 225}), pixelOf(kGreen));
  EXPECT_EQ(at({225, 175}), pixelOf(kBlue));
  // Turns clockwise: the red left half goes to the top and the green quarter to the lower right.
  flag->setRotation(90);
  EXPECT_EQ(at({225, 225}), pixelOf(kRed));
  EXPECT_EQ(at({225, 175}), pixelOf(kGreen));
  flag->setRotation(0);
  flag->setScale({-1, 1});
  EXPECT_EQ(at({225, 225}), pixelOf(kRed));
  EXPECT_EQ(at({175, 225}), pixelOf(kGreen));
  EXPECT_EQ(at({175, 175}), pixelOf(kBlue));
  flag->setScale({1, -1});
  EXPECT_EQ(at({175, 225}), pixelOf(kRed));
  EXPECT_EQ(at({225, 175}), pixelOf(kGreen));
  EXPECT_EQ(at({225, 225}), pixelOf(kBlue));
  flag->setScale(1);

  scene->removeAllChildren();
  Sprite* clipped = scene->add(ScrollView::create({100, 40}, {100, 100}, {600, 300}))
                        ->container()
                        .add(Sprite::create("flag.png", {50, 50}));
  // The view spans 550 to 650 and 280 to 320. It shows the top 40 of the content, where the flag
  // has no clear part, so the whole view is inked.
  EXPECT_EQ(inked(), (Rect{550, 280, 100, 40}));
  clipped->setScale(2.5);
  EXPECT_EQ(inked(), (Rect{550, 280, 100, 40})) << "scaled, and still cut to the view";
  scene->add(ColorLayer::create(kBlack, 128));
  // Black at 128 of 255 leaves 127 of the blue.
  EXPECT_NEAR(colorOf(at({10, 10})).blue, 127, 1);
}

TEST_F(Painting, PicturesBlendWithWhatLiesBeneathWithoutDarkFringes) {
  // Where the green quarter meets the clear one, stretched three times.
  Sprite* flag = scene->add(Sprite::create("flag.png", {640, 360}));
  flag->setScale(3);
  // At three times its size the flag's green meets the clear quarter at y = 360. As green gives
  // way to blue their sum should stay near 255; a dip would be the black of the clear pixels
  // showing.
  for (double y = 350; y <= 370; ++y) {
    const Color seen = colorOf(at({715, y}));
    EXPECT_GE(seen.green + seen.blue, 245) << y;
  }
  flag->setOpacity(128);
  EXPECT_NEAR(colorOf(at({715, 400})).green, 128, 2);
  EXPECT_NEAR(colorOf(at({715, 400})).blue, 127, 2);
}

TEST_F(Painting, RepaintsOnlyWhatChangedAndLeavesNoTrace) {
  Sprite* big = scene->add(Sprite::create("flag.png", {300, 300}));
  big->setScale(3.3);
  Sprite* mover = scene->add(Sprite::create("flag.png", {100, 280}));
  Label* label = scene->add(
      Label::create("1", {.size = 40, .box = {20, 20}, .outline = {kBlack, 3}}, {330, 330}));
  harness->shoot();
  // Sets the text that is already there, which must not count as a change.
  label->setText("1");
  // At y = 900 the flag lies wholly above the screen, so moving it alters no pixel and the second
  // shot needs no painting.
  scene->add(Sprite::create("flag.png", {200, 900}))->run(moveBy(9, {500, 0}));
  wait(1);
  harness->shoot();
  EXPECT_EQ(harness->camera().framesPainted(), 1);

  mover->run(sequence(moveBy(0.1, {250, 37}), rotateBy(0.1, 50), scaleTo(0.1, 0.3), hide()));
  // The actions take 18 frames, so the last of the 20 show the picture hidden, when the place it
  // left must be repainted too.
  for (int frame = 0; frame < 20; ++frame) {
    frames(1);
    label->setText(std::to_string(frame * frame * frame));
    // A camera with no earlier frame paints the whole scene, and so gives the picture that the
    // partly repainted one must equal pixel for pixel.
    Camera fresh;
    ASSERT_TRUE(
        std::ranges::equal(harness->shoot().pixels(), fresh.shoot(director().compose()).pixels()))
        << frame;
  }
}

TEST_F(Painting, AMissingOrBrokenPictureIsLoudAndReportedOnce) {
  // The signature and header of a PNG take 33 bytes, so 40 keep the stated size but lose the image
  // data.
  writeFile(folder / "cut.png", readFile(folder / "flag.png").substr(0, 40));
  for (const char* path : {"absent.png", "cut.png"}) {
    // Two sprites in turn use the same path, and still only one problem is reported.
    for (const double x : {200, 500}) {
      scene->removeAllChildren();
      const Rect box = scene->add(Sprite::create(path, {x, 200}))->boundingBox();
      EXPECT_EQ(at({box.x + 8, box.y + box.height - 8}), pixelOf({255, 0, 255}));
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path)));
  }
  harness->record().happenings.clear();
}

TEST_F(Painting, APictureThatGrowsBeforeItIsDrawnShowsAsBroken) {
  // The box is settled from the size of the file as it stands now, while the pixels are first
  // needed by the shot, after the file has been replaced.
  const Rect box = scene->add(Sprite::create("flag.png", {200, 200}))->boundingBox();
  // Taller only, which the decoder itself would not notice.
  Bitmap(100, 300).savePng(folder / "flag.png");
  EXPECT_EQ(at({box.x + 8, box.y + box.height - 8}), pixelOf({255, 0, 255}));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("flag.png")));
}

std::ptrdiff_t threadsInProcess() {
  // On Linux this folder holds one entry for each thread of the process.
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return std::distance(begin(tasks), end(tasks));
}

TEST_F(Painting, ManyLargeNewPicturesDecodeOnAFewThreadsAndAllShow) {
  constexpr int kPictures = 24;
  constexpr int kSide = 500;
  for (int number = 0; number < kPictures; ++number) {
    Bitmap picture(kSide, kSide);
    // Each picture has its own red, up to 230, so one shown in place of another would be noticed.
    std::ranges::fill(picture.pixels(), pixelOf({static_cast<std::uint8_t>(10 * number), 0, 0}));
    picture.savePng(folder / fmt::format("large{}.png", number));
  }
  // Once the fonts have loaded, whose threads come and go.
  scene->add(Label::create("国", {.size = 20, .box = {40, 40}}, kScreenCentre));
  harness->shoot();
  scene->removeAllChildren();
  // Counted after a first shot, so that threads which stay on from it are included and are not
  // taken for new ones.
  const std::ptrdiff_t before = threadsInProcess();

  for (int number = 0; number < kPictures; ++number) {
    // A tenth of 500 is 50 wide, so the 24 pictures stand side by side from 15 to 1215.
    scene->add(Sprite::create(fmt::format("large{}.png", number), {40.0 + 50 * number, 360}))
        ->setScale(0.1);
  }
  std::atomic<bool> painted = false;
  std::atomic<std::ptrdiff_t> most = 0;
  std::thread counter([&] {
    while (!painted) most = std::max<std::ptrdiff_t>(most, threadsInProcess());
  });
  harness->shoot();
  // Ends the counting loop; without it the join below would wait for good.
  painted = true;
  counter.join();
  // The counter itself is one more.
  EXPECT_LE(most, before + 1);
  for (int number = 0; number < kPictures; ++number)
    EXPECT_EQ(colorOf(at({40.0 + 50 * number, 360})).red, 10 * number) << number;
}

// Room for new pictures is made from what is no longer shown: a label on screen keeps its layout.
TEST_F(Painting, PicturesThatNeedRoomLeaveTheTextsOnScreenAlone) {
  constexpr int kPictures = 8;
  constexpr int kSide = 1500;
  // The test needs a budget too small for two such pictures. Were it larger, nothing would have to
  // give way and the test would prove nothing.
  ASSERT_GT(kSide * kSide * 2, Camera::pixelBudget());
  for (int number = 0; number < kPictures; ++number) {
    Bitmap picture(kSide, kSide);
    std::ranges::fill(picture.pixels(), pixelOf({static_cast<std::uint8_t>(20 * number), 0, 0}));
    picture.savePng(folder / fmt::format("huge{}.png", number));
  }
  scene->add(Label::create("国", {.size = 20, .box = {40, 40}}, {40, 40}));
  for (int number = 0; number < kPictures; ++number) {
    Node* const picture =
        scene->add(Sprite::create(fmt::format("huge{}.png", number), kScreenCentre));
    picture->setScale(0.2);
    harness->shoot();
    EXPECT_EQ(colorOf(at(kScreenCentre)).red, 20 * number) << number;
    // Once removed, the picture is no longer shown and its room can go to the next one.
    scene->remove(picture);
  }
  // The label has been drawn in all eight shots but laid out only in the first.
  EXPECT_EQ(harness->camera().textsLaidOut(), 1);
}

// What a screen asks to have decoded ahead takes its room in the cache at once and keeps it as if
// shown, and shows whole once it is drawn. A picture dropped to make room is read anew, so each of
// these flags is given another colour of the same size once it has been drawn.
TEST_F(Painting, PicturesDecodedAheadTakeTheirRoomAndShowWhenDrawn) {
  // Writes a square of one colour and loads it by name, without adding it to the scene.
  const auto plain = [this](const std::string& name, int side, Color color) {
    Bitmap picture(side, side);
    std::ranges::fill(picture.pixels(), pixelOf(color));
    picture.savePng(folder / name);
    return textures().load(name);
  };
  // Gives the colour that the flag shows now and then overwrites its file, so each call returns
  // what the call before it wrote, provided that the cache had dropped the flag in between. A flag
  // still in the cache would show its former colour.
  const auto showFlag = [&](Color next) {
    scene->removeAllChildren();
    scene->add(Sprite::create("flag.png", {100, 100}));
    const std::uint32_t shown = at({80, 100});
    scene->removeAllChildren();
    plain("flag.png", 100, next);
    return shown;
  };
  EXPECT_EQ(showFlag(kGreen), pixelOf(kRed));
  // The two pictures alone exceed the budget for which the test above checks, so the flag, which
  // is no longer shown, has to go.
  director().decodeAhead({plain("sky.png", 1500, kBlue), plain("hill.png", 1500, kRed)});
  harness->shoot();
  EXPECT_EQ(showFlag(kBlue), pixelOf(kGreen));
  // The two pictures have still not been drawn. That the flag is read anew once more shows that
  // they kept their room and the flag gave way.
  harness->shoot();
  EXPECT_EQ(showFlag(kRed), pixelOf(kBlue));

  scene->add(Sprite::create("hill.png", {1000, 360}))->setScale(0.1);
  EXPECT_EQ(at({1000, 360}), pixelOf(kRed));
}

// Scaled up, the edge of a picture's transparent quarter mixes only the colours on either side.
TEST_F(Painting, TranslucentPicturesScaleWithoutDarkFringes) {
  scene->add(Sprite::create("flag.png", kScreenCentre))->setScale(4);
  for (double across = -20; across <= 20; ++across) {
    // At four times its size the clear quarter covers 640 to 840 and 160 to 360. One line of
    // samples crosses its upper edge, the other its left edge.
    const Color belowGreen = colorOf(at({740, 360 + across}));
    const Color besideRed = colorOf(at({640 + across, 260}));
    EXPECT_GE(belowGreen.green + belowGreen.blue, 250) << across;
    EXPECT_GE(besideRed.red + besideRed.blue, 250) << across;
  }
}

TEST_F(Painting, LabelsWrapAndAlignInTheirBox) {
  // Five glyphs of 40 make 200 and fit in 210, so ten of them fill two lines.
  const TextStyle boxed{.size = 40, .box = {210, 100}};
  for (const char* text : {"国国国国国国国国国国", "한국어한글 한국어한글"}) {
    const Rect ink = inkOf(text, boxed);
    EXPECT_NEAR(ink.width, 190, 15) << text;
    EXPECT_NEAR(ink.height, 48 + 36, 5) << text << ": two lines, 1.2 sizes apart";
    EXPECT_NEAR(ink.centre().x, 640, 4) << text;
    EXPECT_NEAR(ink.centre().y, 360, 3) << text;
  }
  // A box 400 wide about the centre at 640 runs from 440 to 840.
  EXPECT_NEAR(inkOf("国", {.size = 40, .box = {400, 50}, .align = Align::Left}).x, 440, 5);
  const Rect right = inkOf("国", {.size = 40, .box = {400, 50}, .align = Align::Right});
  EXPECT_NEAR(right.x + right.width, 840, 5);
  EXPECT_LE(inkOf("12345678901234567890", boxed).width, 210) << "a word longer than the box";
  // A zero-width space takes no room and leaves no ink, even when it is the whole text.
  EXPECT_EQ(inkOf("移\u200B\u200B動", boxed), inkOf("移動", boxed));
  EXPECT_TRUE(inkOf("\u200B", boxed).empty());
}

TEST_F(Painting, ALabelKeptToOneLineIsSetSmallerOnlyWhereItWouldNotFit) {
  const TextStyle unbounded{.size = 40, .box = {600, 60}, .align = Align::Right};
  TextStyle kept = unbounded;
  kept.fitWidth = 300;
  const Rect own = inkOf("12,345", unbounded);
  // A text that already fits is left exactly as it was.
  EXPECT_EQ(inkOf("12,345", kept), own);

  const std::string longer = "12,345,678,901,234,567,890";
  const Rect smaller = inkOf(longer, kept);
  // The unbounded copy gives the natural width, from which follows how far the text has to shrink
  // to fit 300.
  const double scale = 300 / inkOf(longer, unbounded).width;
  EXPECT_LT(scale, 0.7);
  EXPECT_GT(smaller.width, 285);
  EXPECT_LE(smaller.width, 300);
  EXPECT_NEAR(smaller.height, own.height * scale, 2);
  EXPECT_NEAR(smaller.x + smaller.width, own.x + own.width, 2) << "aligned in its box as before";
  EXPECT_NEAR(smaller.centre().y, own.centre().y, 2);
  kept.outline = {kRed, 8};
  // An outline of 8 adds 8 to the full-size width, half on each side, so it must shrink by the
  // same factor as the glyphs.
  EXPECT_NEAR(inkOf(longer, kept).width, smaller.width + 8 * scale, 1.5) << "a smaller copy";
  kept.outline = {};

  // However long, it is cut short to the one line at the smallest size, ending in an ellipsis.
  std::string numbers;
  while (numbers.size() < 200'000) numbers += "1,234,567,890,";
  const Rect shortened = inkOf(numbers.substr(0, 1000), kept);
  EXPECT_LE(shortened.width, 302);
  EXPECT_NEAR(shortened.height, own.height / 4, 2) << "at the smallest size, 10 pixels";
  // A text 200 times as long gives the same ink, as both are cut at the same place.
  EXPECT_EQ(inkOf(numbers, kept), shortened);
}

// Ten lines of 60 fill the screen: beyond them a text is cut, and an ellipsis ends its last line.
TEST_F(Painting, ATextLongerThanAScreenfulEndsInAnEllipsis) {
  const TextStyle narrow{.size = 60, .box = {210, 100}};
  // The rows above the last line, and those of the last line.
  const auto rows = [this, &narrow](const std::string& text) {
    inkOf(text, narrow);
    const auto pixels = harness->shoot().pixels();
    // Lines are 72 apart, so the tenth begins at about row 648; row 640 parts it from the nine
    // above.
    const auto lastLine = pixels.begin() + 640 * 1280;
    return std::pair{std::vector(pixels.begin(), lastLine), std::vector(lastLine, pixels.end())};
  };
  std::string screenful;
  // Three glyphs of 60 fit in the width of 210, so thirty make exactly ten lines, and one more is
  // too many.
  for (int line = 0; line < 10; ++line) screenful += "国国国";
  const auto [above, last] = rows(screenful);
  const auto [aboveCut, lastCut] = rows(screenful + "国");
  EXPECT_EQ(above, aboveCut);
  EXPECT_NE(last, lastCut);
}

TEST(Typesetting, AsksForNoMoreThanAScreenfulWhateverTheText) {
  const TextStyle style{.size = 40, .box = {210, 100}, .outline = {kBlack, 2}};
  std::string paragraphs;
  for (int line = 0; line < 1000; ++line) paragraphs += "国\n";
  std::string words;
  for (int word = 0; word < 20'000; ++word) words += "ab ";
  Typesetter typesetter;
  // One word with no place to break, a thousand short paragraphs, and one long paragraph of small
  // words.
  for (const std::string& text : {std::string(200'000, '9'), paragraphs, words}) {
    const Bitmap bitmap = typesetter.typeset({text, style}).bitmap;
    // Measures the bitmap itself and not what shows on the screen, where anything too large would
    // be hidden by the edge.
    EXPECT_LE(bitmap.width(), style.box.width + style.size) << text.substr(0, 10);
    EXPECT_LE(bitmap.height(), kScreen.height + style.size) << text.substr(0, 10);
    // The text must fill the screen too: cutting it much sooner would also keep within the limits
    // above.
    EXPECT_GE(bitmap.height(), kScreen.height - 2 * style.size) << text.substr(0, 10);
  }
}

TEST_F(Painting, OutlinesAndShadowsSurroundTheGlyphsWithoutDarkFringes) {
  TextStyle style{.size = 60, .box = {200, 100}};
  const Rect plain = inkOf("国", style);
  style.outline = {kRed, 6};
  const Rect outlined = inkOf("国", style);
  // Half of the outline's 6 lies on each side of the glyph, so the pixel just left of the plain
  // ink is red.
  EXPECT_NEAR(outlined.width, plain.width + 6, 1);
  EXPECT_EQ(at({plain.x - 1, 360}), pixelOf(kRed));
  style.shadow = Shadow{kGrey, {6, -6}, 0};
  // An unblurred shadow moved 6 right and 6 down widens the ink by 6 each way and lowers its
  // bottom edge by 6.
  EXPECT_EQ(inkOf("国", style),
            (Rect{outlined.x, outlined.y - 6, outlined.width + 6, outlined.height + 6}));

  director().display().clearColor = kWhite;
  scene->removeAllChildren();
  // White on white: a fringe round the glyphs would be the only thing darker than the background.
  scene
      ->add(Label::create("白い字", {.size = 60, .box = {200, 100}, .outline = {kWhite, 2}},
                          kScreenCentre))
      ->setScale(1.5);
  EXPECT_GE(colorOf(std::ranges::min(harness->shoot().pixels())).blue, 250);
}

// From a red scene to a green one.
class Transitions : public Painting {
 protected:
  void begin(int kind) {
    const auto sceneIn = [](Color color) {
      auto colored = std::make_shared<Scene>();
      colored->add(ColorLayer::create(color, kOpaque));
      // A landmark, to tell a scene that moves from one that is uncovered.
      colored->add(Sprite::create("flag.png", {400, 250}));
      return colored;
    };
    director().pushScene(sceneIn(kRed));
    director().pushScene({kind, 1, sceneIn(kGreen)});
    // Makes the changes at once, so the next shot shows the very start of the transition. It lasts
    // one second, so the seconds waited are also the share of the way gone.
    director().applySceneChanges();
  }
};

TEST_F(Transitions, AllBeginOnTheOldSceneEndOnTheNewAndDifferOnTheWay) {
  std::set<std::vector<std::uint32_t>> middles;
  for (int kind = 0; kind < Transition::kKinds; ++kind) {
    SCOPED_TRACE(kind);
    begin(kind);
    EXPECT_EQ(at({700, 400}), pixelOf(kRed));
    std::vector<std::uint32_t> samples;
    // Looks at 0.3 and again at 0.65, so kinds that look alike at one moment can still differ at
    // the other.
    for (const double seconds : {0.3, 0.35}) {
      wait(seconds);
      const Bitmap& shot = harness->shoot();
      // As 97 does not divide the width of 1280, the samples wander across the columns instead of
      // staying in a few.
      for (std::size_t i = 0; i < shot.pixels().size(); i += 97)
        samples.push_back(shot.pixels()[i]);
    }
    // The insertion fails if an earlier kind gave exactly the same samples.
    EXPECT_TRUE(middles.insert(samples).second);
    wait(0.35);
    EXPECT_EQ(at({700, 400}), pixelOf(kGreen));
  }
}

TEST_F(Transitions, RunInTheirOwnDirection) {
  const Vec2 left{100, 400};
  const Vec2 right{1180, 400};
  const Vec2 top{600, 690};
  const Vec2 bottom{600, 30};
  // At 0.4 the early point must already show the green scene and the late one still the red. Kind
  // 5, for example, opens at the centre before it reaches the left, and kind 6 the other way
  // round.
  const struct {
    int kind;
    Vec2 early;
    Vec2 late;
  } cases[] = {
      {1, left, right},
      {2, right, left},
      {3, left, right},
      {4, top, bottom},
      {5, kScreenCentre, left},
      {6, left, kScreenCentre},
      {8, right, left},
      {9, left, right},
      {10, {30, 30}, {1250, 690}},
      {11, {1250, 690}, {30, 30}},
      {12, bottom, top},
      {13, top, bottom},
      {15, {1180, 690}, {1180, 400}},
      {16, {100, 30}, bottom},
      {31, {853, 360}, {200, 360}},
      {33, left, right},
      {34, right, left},
      {35, top, bottom},
      {36, bottom, top},
      {37, left, right},
      {38, right, left},
      {39, top, bottom},
      {40, bottom, top},
  };
  for (const auto& [kind, early, late] : cases) {
    begin(kind);
    wait(0.4);
    EXPECT_GT(colorOf(at(early)).green, 128) << kind;
    EXPECT_GT(colorOf(at(late)).red, 128) << kind;
  }

  // Halfway through a page turn, the back of the page lies over its front, in shade.
  begin(8);
  wait(0.5);
  EXPECT_EQ(at({100, 400}), pixelOf(kRed));
  // 191 is three quarters of the full red, the shade on the back of the page.
  EXPECT_NEAR(colorOf(at({560, 400})).red, 191, 8);
}

// A quarter of the way, the old scene has turned 45 degrees, its near side larger than its far one;
// a zooming flip has also shrunk it by a quarter.
TEST_F(Transitions, FlipsTurnTheirOwnSideTowardsTheViewerAndZoomWhereTheySaySo) {
  // Shown points must still lie on the red scene, and bare ones on the black round it. Kinds 25 to
  // 30 repeat the bare points of 19 to 24 and add one on the near side, which is bare only because
  // the scene has shrunk.
  const struct {
    int kind;
    std::vector<Vec2> shown;
    std::vector<Vec2> bare;
  } cases[] = {
      {19, {{300, 400}}, {{1180, 400}}},
      {20, {{980, 400}}, {{100, 400}}},
      {21, {{600, 540}}, {{600, 100}}},
      {22, {{600, 180}}, {{600, 620}}},
      {23, {{200, 100}, {1120, 650}}, {{1180, 100}}},
      {24, {{1080, 620}, {160, 70}}, {{100, 620}}},
      {25, {{300, 400}}, {{1180, 400}, {150, 400}}},
      {26, {{980, 400}}, {{100, 400}, {1130, 400}}},
      {27, {{600, 540}}, {{600, 100}, {600, 650}}},
      {28, {{600, 180}}, {{600, 620}, {600, 70}}},
      {29, {{200, 100}, {1000, 600}}, {{1180, 100}, {120, 650}}},
      {30, {{1080, 620}, {280, 120}}, {{100, 620}, {1160, 70}}},
  };
  for (const auto& [kind, shown, bare] : cases) {
    begin(kind);
    wait(0.25);
    for (const Vec2 point : shown) EXPECT_GT(colorOf(at(point)).red, 128) << kind;
    for (const Vec2 point : bare) EXPECT_EQ(at(point), pixelOf(kBlack)) << kind;
  }
}

TEST_F(Transitions, FadesGoThroughTheirOwnColour) {
  const struct {
    int kind;
    Color halfway;
  } cases[] = {{7, {128, 128, 0}}, {17, kBlack}, {18, kWhite}};
  // Kind 7 mixes the two scenes directly, half red and half green; 17 and 18 have nothing but
  // black or white at the middle.
  for (const auto& [kind, halfway] : cases) {
    begin(kind);
    wait(0.5);
    const Color seen = colorOf(at({700, 400}));
    EXPECT_NEAR(seen.red, halfway.red, 2) << kind;
    EXPECT_NEAR(seen.green, halfway.green, 2) << kind;
    EXPECT_NEAR(seen.blue, halfway.blue, 2) << kind;
  }
}

TEST_F(Transitions, TheWipeLeavesBothScenesInPlace) {
  const auto flags = [] {
    auto flagged = std::make_shared<Scene>();
    for (const Vec2 place : {Vec2{100, 100}, {1100, 200}, {1150, 600}, {300, 650}})
      flagged->add(Sprite::create("flag.png", place));
    return flagged;
  };
  director().pushScene(flags());
  // Both scenes look the same, so a wipe that moves neither leaves the picture unchanged
  // throughout.
  director().pushScene({1, 1, flags()});
  for (int step = 0; step < 5; ++step) {
    wait(0.18);
    // Each point lies four pixels inside the red half of a flag, next to an edge or to its middle,
    // so that even a small shift would change its colour.
    for (const Vec2 red : {Vec2{54, 54}, {1096, 246}, {1104, 646}, {296, 604}})
      EXPECT_EQ(at(red), pixelOf(kRed)) << step;
  }
}

}  // namespace
