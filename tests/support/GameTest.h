// The fixture of the scenario tests, which play the game and read what the player would see.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "Classes/App/GameApplication.h"
#include "Classes/Config/Config.h"
#include "Classes/Config/Tiers.h"
#include "tests/harness/Backstage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Save.h"

using Texts = std::vector<std::string>;

class GameTest : public EngineTest {
 protected:
  static constexpr engine::Vec2 kCharacter{640, 350};

  // As a new process would, on whatever the save holds: up to the title.
  void launch(int stage = 1);
  // From the title into the stage, whose screen is then exactly one second old.
  void continueGame();
  void play(const Save& save = {}, int stage = 1);
  void restart();
  void quitToTitle();

  // The topmost node with this picture or text.
  std::optional<Seen> find(std::string_view pictureOrText);
  bool shows(std::string_view pictureOrText) { return find(pictureOrText).has_value(); }
  int count(std::string_view pictureOrText);
  // These throw if it is not shown.
  Seen seen(std::string_view pictureOrText);
  engine::Vec2 placeOf(std::string_view pictureOrText) { return seen(pictureOrText).box.centre(); }
  // What changes on screen, or in that part of it, when the node is hidden: the pixels it paints.
  engine::Rect inkOf(const engine::Node& node, std::optional<engine::Rect> within = {});
  void tap(std::string_view pictureOrText) { tap(placeOf(pictureOrText)); }
  void tap(engine::Vec2 at) { harness->tap(at); }
  // Answers whether the condition came true within the time.
  bool waitUntil(const std::function<bool()>& condition, double seconds);

  // "job", "business" or "pet", or a tier: "earth", "copper", "silver", "gold" or "platinum".
  // Answers with the sounds of opening it.
  Texts openWindow(std::string_view name);
  void closeWindow();
  // Drags the open window until the row with this tag is well in view.
  Seen scrollTo(int tag);
  void tapRow(int tag, int times = 1);
  // Those that show, of price, gain, title and level.
  Texts rowTexts(int tag);

  // Since last asked. A call is written like "goToMarket(2)".
  Texts sounds() { return take(Happening::Kind::Sound); }
  Texts calls() { return take(Happening::Kind::Call); }
  static std::string money() { return Config::getTotalMoney(); }
  // What is on disk right now.
  std::string saved(const std::string& key) { return Sql(options.save).valueOf(key); }

 private:
  Texts take(Happening::Kind kind);

  GameApplication application_;
};

// "+ 1,500" is 1500.
std::string digitsOf(std::string caption);

// The tags of the rows, from indices that count from 0.
constexpr int jobTag(int job) { return job < 20 ? job : job + 27; }
constexpr int businessTag(int business) { return business + (business < 20 ? 20 : 32); }
constexpr int petTag(int pet) { return pet < 7 ? pet + 40 : 57; }

// The names that openWindow takes for the tiers: those of their buttons' pictures.
inline constexpr std::array kTierWindows = [] {
  std::array<std::string_view, Config::kTiers> names;
  for (int tier = 0; tier < Config::kTiers; ++tier) {
    names.at(tier) = kLifeTiers.at(tier).buttonStem.substr(std::string_view("Image/").size());
  }
  return names;
}();
