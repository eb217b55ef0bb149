#include <sndfile.h>

#include <set>

#include "Classes/App/Activity.h"
#include "engine/backend/Handle.h"
#include "tests/support/GameTest.h"

using engine::Rect;
using engine::backend::Bitmap;

namespace {

// Drawn on purpose with nothing in them.
const std::set<std::string> kBlankPictures{
    "Image/fakebtn.png",         "Image/jobname/default.png", "Image/treasure/default.png",
    "Image/profit2_default.png", "Image/touch2_default.png",
};

int visiblePixels(const Bitmap& bitmap, const Rect& crop) {
  int count = 0;
  for (auto y = static_cast<int>(crop.y); y < crop.y + crop.height; y += 2) {
    for (auto x = static_cast<int>(crop.x); x < crop.x + crop.width; x += 2) {
      count += engine::backend::alphaOf(bitmap.at(x, y)) > 0 ? 1 : 0;
    }
  }
  return count;
}

// Takes the game through everything that it can show, and notes each picture and crop on the way.
class Tour : public GameTest {
 protected:
  void visit(const Save& save, int stage = 1) {
    noteLoadedPictures();
    play(save, stage);
    watch();
  }

  void watch() {
    harness->afterFrame = [this, frame = 0]() mutable {
      // No cell but the die's shows for less than a tenth of a second.
      if (++frame % 5 != 0) return;
      for (const Seen& node : harness->view()) note(node.picture, node.crop);
    };
  }

  void note(std::string_view picture, const Rect& crop) {
    if (!picture.empty())
      crops[std::string(picture)].insert({crop.x, crop.y, crop.width, crop.height});
  }

  void noteLoadedPictures() {
    if (harness)
      std::erase_if(unused,
                    [](const std::string& path) { return engine::textures().contains(path); });
  }

  std::set<std::string> picturesOnDisk() const {
    std::set<std::string> paths;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(options.assets / "Image")) {
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(options.assets));
    }
    return paths;
  }

  void seeEveryJobHouseAndTreasure() {
    for (int job = 1; job < 25; ++job) {
      Save save = Save{.money = kRich}.withJobs(job, 10).owning(75).with("current_house", job + 1);
      for (int slot = 1; slot <= 5; ++slot)
        save.with(fmt::format("treasure{}_level", slot), job % 5);
      visit(save.with("current_bottom", job % 5));
      wait(1.5);
      openWindow("job");
      tapRow(jobTag(job));
      wait(8.5);
    }
  }

  void seeEveryEvolution() {
    for (const int level : {6, 14}) {
      Save save{.money = kRich};
      for (int pet = 1; pet <= 8; ++pet) save.with(petKey(pet), level);
      visit(save);
      openWindow("pet");
      for (int pet = 0; pet < 8; ++pet) {
        tapRow(petTag(pet));
        wait(12.3);
      }
    }
  }

  void seeEveryStage() {
    for (int stage = 1; stage <= 15; ++stage) {
      visit({}, stage);
      const stage::Definition& definition = Backstage::stageDefinition();
      for (const Rect& cell : definition.item.itemRects) note("Image/object.png", cell);
      for (const stage::Event& event : definition.events) {
        note(engine::textures().load(event.npc.picture)->path, event.npc.rect);
      }
      Config::setExp(Config::getStageExp(stage - 1));
      Backstage::spawnItemAt({640, 60});
      for (int taps = 0; taps < 5; ++taps, wait(0.5)) tap({640, 60});
      wait(2);
    }
  }

  void seeTheRest() {
    visit({.money = kRich, .tickets = 30});
    for (int rolls = 0; rolls < 30; ++rolls) {
      for (const char* button :
           {"Image/gamble_non.png", "Image/dice/payment1_non.png", "Image/dice/odd_number_non.png"})
        tap(button);
      wait(3.5);
      tap("Image/close.png");
    }
    activity::setFeverTime(2);
    activity::addMoney(99'999);
    Backstage::showHelpIcon();
    Backstage::start("help-shop");
    tap("Image/buy1.png");
    Backstage::placePickups({300, 300}, kCharacter);
    tap(kCharacter);
    // The first interview is passed, and the second failed.
    for (const char* show : {"flourish", "bonus-friend", "interview", "interview"}) {
      Backstage::start(show);
      wait(12);
    }
    quitToTitle();
    Backstage::start("prologue");
    wait(12);
    // No job change ever leads to the first job.
    engine::textures().load(Config::jobName.front());
  }

  std::set<std::string> unused = picturesOnDisk();
  std::map<std::string, std::set<std::array<double, 4>>> crops;
};

// A picture that the game asks for in vain fails this test like any other. That no picture is left
// over shows that the tour is complete.
TEST_F(Tour, EveryPictureLoadsAndEveryCropHoldsArt) {
  seeEveryJobHouseAndTreasure();
  seeEveryEvolution();
  seeEveryStage();
  seeTheRest();
  noteLoadedPictures();
  EXPECT_THAT(unused, testing::IsEmpty());

  for (const std::string& path : picturesOnDisk()) {
    const Bitmap bitmap = Bitmap::load(options.assets / path).value();
    const Rect whole{0, 0, bitmap.width() + 0.0, bitmap.height() + 0.0};
    EXPECT_EQ(engine::textures().load(path)->size, whole.size()) << path;
    for (const auto& [x, y, width, height] : crops[path]) {
      const Rect crop{x, y, width, height};
      ASSERT_EQ(crop.intersection(whole), crop) << path;
      EXPECT_EQ(visiblePixels(bitmap, crop) == 0, kBlankPictures.contains(path))
          << path << ' ' << testing::PrintToString(crop);
    }
  }
}

Bitmap picture(const std::string& path) {
  std::optional<Bitmap> bitmap = Bitmap::load(LUSTRANCE_BUILD "/assets/" + path);
  if (!bitmap) throw std::runtime_error("cannot load " + path);
  return *std::move(bitmap);
}

std::pair<int, int> sizeOf(const std::string& path) {
  const Bitmap bitmap = picture(path);
  return {bitmap.width(), bitmap.height()};
}

std::vector<std::string> numbered(std::string_view pattern, int last, int first = 1) {
  std::vector<std::string> paths;
  for (int n = first; n <= last; ++n) paths.push_back(fmt::format(fmt::runtime(pattern), n));
  return paths;
}

// The game swaps these pictures for each other in place, or lays one over another.
TEST(Pictures, ThatStandInForEachOtherShareTheirSize) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> families{
      {"Image/default_house.png", numbered("Image/house/{}.png", 25)},
      {"Image/default_bottom.png",
       {"Image/bottom_earth.png", "Image/bottom_bronze.png", "Image/bottom_silver.png",
        "Image/bottom_gold.png", "Image/bottom_platinum.png"}},
      {"Image/jobname/default.png", numbered("Image/jobname/{}.png", 25)},
      {"Image/treasure/default.png", numbered("Image/treasure/{}.png", 25)},
      {"Image/profit2_default.png", {"Image/profit2.png"}},
      {"Image/touch2_default.png", {"Image/touch2.png"}},
      {"Image/help.png", {"Image/help_lock.png"}},
      {"Image/fevertime/video_disabled.png",
       {"Image/fevertime/video1_non.png", "Image/fevertime/video2_non.png",
        "Image/fevertime/video3_non.png", "Image/fevertime/app_non.png"}},
      {"Image/fevertime/review_disabled.png", {"Image/fevertime/review_non.png"}},
  };
  for (const auto& [model, members] : families) {
    for (const std::string& member : members) EXPECT_EQ(sizeOf(member), sizeOf(model)) << member;
  }
}

// The rows of the catalogues and the lifestyle tiers, in every state, that the game writes its
// labels on.
std::vector<std::string> labelledRows() {
  std::vector<std::string> rows = numbered("Image/job{}_non.png", 25);
  for (auto stem : {"job{}_select", "business{}_non", "business{}_select"})
    std::ranges::move(numbered(fmt::format("Image/{}.png", stem), 25), std::back_inserter(rows));
  for (auto stem : {"pet{}_non", "pet{}_select"})
    std::ranges::move(numbered(fmt::format("Image/{}.png", stem), 24), std::back_inserter(rows));
  for (auto [folder, stem] : {std::pair{"earth_life", "earthlife"},
                              {"bronze_life", "bronze"},
                              {"silver_life", "silver"},
                              {"gold_life", "gold"},
                              {"platinum_life", "platinum"}}) {
    for (auto state : {"non", "select", "disabled"})
      std::ranges::move(numbered(fmt::format("Image/{}/{}{{}}_{}.png", folder, stem, state), 15),
                        std::back_inserter(rows));
  }
  rows.emplace_back("Image/item.png");
  return rows;
}

TEST(Pictures, FitTheLayoutsThatHoldThem) {
  // Catalogue and lifestyle rows leave room for the labels beside their icon.
  std::vector<std::string> rows = labelledRows();
  std::ranges::move(numbered("Image/job_lock{}.png", 5, 2), std::back_inserter(rows));
  rows.emplace_back("Image/job_lock.png");
  for (const std::string& row : rows) {
    const auto [width, height] = sizeOf(row);
    EXPECT_EQ(height, 90) << row;
    EXPECT_THAT(width, testing::AllOf(testing::Ge(420), testing::Le(460))) << row;
  }

  // Both list panels are 480 wide and stand at y 375; the touch blocker stands at y 432 over
  // them and must still reach down to their lower edge.
  const auto [panelWidth, panelHeight] = sizeOf("Image/upgrade_list.png");
  EXPECT_EQ(sizeOf("Image/business_list.png"), std::pair(panelWidth, panelHeight));
  EXPECT_EQ(panelWidth, 480);
  const auto [blockerWidth, blockerHeight] = sizeOf("Image/fakebtn.png");
  EXPECT_GE(blockerWidth, panelWidth);
  EXPECT_LE(432 - blockerHeight / 2.0, 375 - panelHeight / 2.0);

  // The five tier buttons, 12 apart from y 513.36 down, stay on the panel.
  const int tierHeight = sizeOf("Image/earth_non.png").second;
  EXPECT_GE(513.36 - 4 * (tierHeight + 12) - tierHeight / 2.0, 375 - panelHeight / 2.0);
}

// How much lighter the lighter of two colours is, from 1 to 21, as the web's guidelines for
// accessible text count it.
double contrastBetween(engine::Color one, engine::Color other) {
  const auto luminance = [](engine::Color color) {
    const auto linear = [](std::uint8_t channel) {
      const double value = channel / 255.0;
      return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
  };
  const double ratio = (luminance(one) + 0.05) / (luminance(other) + 0.05);
  return std::max(ratio, 1 / ratio);
}

// Where the game writes on a row, 440 by 90, the picture is of one dark colour, so that every
// label reads as well at any length: the white price along the top right, a white title of up to
// nine characters across the middle, and the white gain and the yellow level along the bottom. A
// lifestyle row marks its kind at the bottom left, where its gain, with no level beside it, never
// reaches.
TEST(Pictures, LeaveTheRowsPlainAndDarkWhereTheGameWritesOnThem) {
  constexpr engine::Color kLevelYellow{255, 255, 0};
  const std::array plain{Rect{100, 7, 312, 24}, Rect{78, 32, 334, 26}, Rect{140, 60, 272, 22}};
  const Rect level{84, 60, 56, 22};
  for (const std::string& row : labelledRows()) {
    const Bitmap bitmap = picture(row);
    const bool levelled = row.find("_life/") == std::string::npos;
    for (const Rect& area : plain) {
      const bool bottom = &area == &plain.back();
      const Rect& checked = levelled && bottom ? area.united(level) : area;
      std::set<std::uint32_t> colours;
      for (auto y = static_cast<int>(checked.y); y < checked.y + checked.height; ++y) {
        for (auto x = static_cast<int>(checked.x); x < checked.x + checked.width; ++x)
          colours.insert(bitmap.at(x, y));
      }
      const std::string where = fmt::format("{} from {}, {}", row, checked.x, checked.y);
      EXPECT_EQ(colours.size(), 1) << where;
      const engine::Color under = engine::backend::colorOf(*colours.begin());
      EXPECT_GE(contrastBetween(levelled && bottom ? kLevelYellow : engine::kWhite, under), 4.5)
          << where;
    }
  }
}

// The sky of the first stage is the view's clear colour, seen through the scenery; the character
// stands in the middle of the default house.
TEST(Pictures, LeaveClearWhatLiesBeneathThem) {
  const auto clear = [](const Bitmap& bitmap, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (engine::backend::alphaOf(bitmap.at(x, y)) != 0) return false;
      }
    }
    return true;
  };
  for (const std::string& blank : kBlankPictures) {
    const Bitmap bitmap = picture(blank);
    EXPECT_TRUE(clear(bitmap, 0, 0, bitmap.width(), bitmap.height())) << blank;
  }
  const Bitmap sky = picture("Image/game_bg.png");
  EXPECT_TRUE(clear(sky, 400, 150, 880, 250));
  const Bitmap house = picture("Image/default_house.png");
  EXPECT_TRUE(clear(house, house.width() / 3, 0, house.width() * 2 / 3, house.height()));
}

TEST(Sounds, AreAudibleShortAndUnclippedAndTheMusicLoopsSeamlessly) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LUSTRANCE_BUILD "/assets/Sound")) {
    SCOPED_TRACE(entry.path());
    ++files;
    SF_INFO info{};
    const engine::backend::Handle<SNDFILE, sf_close> file(
        sf_open(entry.path().c_str(), SFM_READ, &info));
    ASSERT_EQ(info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    std::vector<float> samples(info.frames * info.channels);
    sf_readf_float(file.get(), samples.data(), info.frames);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.1), testing::Lt(0.99)));
    const bool music = entry.path().filename() == "bgm1.ogg";
    const auto seconds = info.frames / info.samplerate;
    EXPECT_TRUE(music ? seconds >= 30 : seconds < 13);
    if (music) {
      EXPECT_NEAR(samples.front(), samples[samples.size() - info.channels], 0.03);
    }
  }
  EXPECT_EQ(files, 28);
}

}  // namespace
