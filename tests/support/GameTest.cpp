/*
 * Plays the game through the harness as a player would and reads back what is shown. Most input
 * looks a node up by picture or text in the current view and taps the centre of its box, so a tap
 * on something not shown throws. The window and row helpers are built from such taps, with drags
 * and waits between them. A test starts by writing a save while the engine is stopped, launching
 * to the title and continuing into the stage; sounds and calls recorded on the way pile up until
 * they are taken.
 */
#include "tests/support/GameTest.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "engine/Label.h"

namespace {

bool matches(const Seen& node, std::string_view pictureOrText) {
  return node.picture == pictureOrText || node.text == pictureOrText;
}

}  // namespace

// Signs, points and separators go alike, so "-2.5" becomes "25", and a caption without digits
// becomes empty.
std::string digitsOf(std::string caption) {
  std::erase_if(caption, [](char c) { return c < '0' || c > '9'; });
  return caption;
}

void GameTest::launch(int stage) {
  // play() comes here with the engine already stopped, so stopEngine has to bear a second call in
  // a row.
  stopEngine();
  // All tests of a run share one process.
  Config::forgetState();
  // Stages count from 1 in the tests and from 0 in Config: launch(1) sets 0.
  Config::setStage(stage - 1);
  startEngine();
  harness->engine().launch();
}

void GameTest::continueGame() {
  tap("Image/btn_continue_non.png");
  frames(59);
}

void GameTest::play(const Save& save, int stage) {
  stopEngine();
  save.writeTo(options.save);
  launch(stage);
  continueGame();
  // Takes and drops the calls made while starting, so that a test sees just those it causes
  // itself. Sounds stay on record.
  calls();
}

void GameTest::restart() {
  launch();
  continueGame();
}

void GameTest::quitToTitle() {
  harness->back();
  tap("Image/button.png");
}

std::optional<Seen> GameTest::find(std::string_view pictureOrText) {
  const std::vector<Seen> nodes = harness->view();
  // The topmost node comes last in the view, so the search runs backwards and stops at its first
  // match.
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (matches(*node, pictureOrText)) return *node;
  }
  return std::nullopt;
}

int GameTest::count(std::string_view pictureOrText) {
  return static_cast<int>(std::ranges::count_if(
      harness->view(), [&](const Seen& node) { return matches(node, pictureOrText); }));
}

engine::Rect GameTest::inkOf(const engine::Node& node, std::optional<engine::Rect> within) {
  // Copies the pixels, as a span doesn't own them and two pictures must exist at once to be
  // compared.
  const auto shot = [this] {
    const std::span<const std::uint32_t> pixels = harness->shoot().pixels();
    return std::vector<std::uint32_t>(pixels.begin(), pixels.end());
  };
  const std::vector<std::uint32_t> shown = shot();
  auto& hidden = const_cast<engine::Node&>(node);
  hidden.setVisible(false);
  const std::vector<std::uint32_t> without = shot();
  // The node is left visible whatever it was before, so it should be showing when passed in.
  hidden.setVisible(true);
  const auto isWithin = [&within](double x, double y) {
    // Flooring the lower edges lets in pixels that the box covers only in part: x 10.4 with width
    // 5 takes columns 10 to 15.
    return !within || (x >= std::floor(within->x) && x < within->x + within->width &&
                       y >= std::floor(within->y) && y < within->y + within->height);
  };
  engine::Rect ink;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == without[i]) continue;
    const std::size_t column = i % 1280;
    const std::size_t row = i / 1280;
    const auto x = static_cast<double>(column);
    // Pixels run row by row from the top, while y grows upwards: index 1281 is column 1, row 1, so
    // y is 718.
    const double y = 719 - static_cast<double>(row);
    if (isWithin(x, y)) ink = ink.united({x, y, 1, 1});
  }
  return ink;
}

Seen GameTest::seen(std::string_view pictureOrText) {
  if (const std::optional<Seen> node = find(pictureOrText)) return *node;
  throw std::runtime_error(fmt::format("'{}' is not on screen", pictureOrText));
}

bool GameTest::waitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before each frame and once more at the end, so it must be repeatable
  // without side effects. With 0 seconds no frame runs.
  for (auto left = std::lround(seconds / Harness::kFrame); left > 0 && !condition(); --left)
    frames(1);
  return condition();
}

Texts GameTest::openWindow(std::string_view name) {
  const bool tier = std::ranges::find(kTierWindows, name) != kTierWindows.end();
  tap(tier ? "Image/buy_non.png" : "Image/upgrade_non.png");
  tap(fmt::format("Image/{}_non.png", name));
  return sounds();
}

void GameTest::closeWindow() {
  tap("Image/list_back_non.png");
  tap("Image/close.png");
}

// In every window the tags rise from the top down.
Seen GameTest::scrollTo(int tag) {
  for (int drags = 0; drags < 20; ++drags) {
    std::vector<Seen> rows = harness->view();
    // Rows are told from other buttons by their height of at least 80.
    std::erase_if(rows,
                  [](const Seen& node) { return node.kind != "button" || node.box.height < 80; });
    for (const Seen& row : rows) {
      if (row.node->tag() == tag) return row;
    }
    const engine::Vec2 middle{rows.at(0).box.centre().x, 350};
    // With row 20 first and tag 24 wanted, the drag goes up from y 250 to 450 and brings higher
    // tags into view; otherwise it goes down.
    const engine::Vec2 reach{0, rows[0].node->tag() < tag ? 100.0 : -100.0};
    harness->drag(middle - reach, middle + reach, 0.5);
    wait(0.6);
  }
  throw std::runtime_error(fmt::format("cannot scroll to the row with tag {}", tag));
}

void GameTest::tapRow(int tag, int times) {
  // The place is looked up once, so the row must stay put between the taps.
  const engine::Vec2 place = scrollTo(tag).box.centre();
  while (times-- > 0) tap(place);
}

Texts GameTest::rowTexts(int tag) {
  Texts texts;
  for (const auto& child : scrollTo(tag).node->children()) {
    // A visible child that isn't a Label makes the cast throw std::bad_cast.
    if (child->visible()) texts.push_back(dynamic_cast<const engine::Label&>(*child).text());
  }
  return texts;
}

Texts GameTest::take(Happening::Kind kind) {
  Texts names;
  // Collects and removes in one go; happenings of other kinds stay for a later call.
  std::erase_if(harness->record().happenings, [&](const Happening& happening) {
    if (happening.kind != kind) return false;
    names.push_back(
        happening.arguments.empty()
            ? happening.name
            : fmt::format("{}({})", happening.name, fmt::join(happening.arguments, ", ")));
    return true;
  });
  return names;
}
