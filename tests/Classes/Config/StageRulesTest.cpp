/*
 * Checks the rules that lead from stage to stage: experience, item times, interviews, lottery
 * prizes, and the lookup of scenes and transitions. Rules with chance are run hundreds or
 * thousands of times and their counts compared with a tolerance.
 */
#include <map>

#include "Classes/Stages/Stages.h"
#include "tests/support/GameTest.h"

namespace {

class StageRules : public GameTest {
 protected:
  StageRules() { launch(); }

  // Out of 700 interviews.
  static int passes(int job, int business, int pet) {
    Config::setJLevel(job);
    Config::setBLevel(business);
    Config::setPLevel(pet);
    int passed = 0;
    for (int attempt = 0; attempt < 700; ++attempt) passed += Config::isAlbaChange() ? 1 : 0;
    return passed;
  }
};

TEST_F(StageRules, ExperienceMayOvershootOnceAndItemsComeFasterWithTheJobLevel) {
  Config::setJLevel(10);
  Config::setExp(95);
  EXPECT_FALSE(Config::isAlbaUp());
  Config::addExp();
  Config::addExp();
  // Two gains of 5 take 95 past the 100 that is needed, and the surplus is kept.
  EXPECT_EQ(Config::getExp(), 105);
  EXPECT_TRUE(Config::isAlbaUp());

  // Half the level, rounded down, is taken from 3 seconds, and the result is never below 1. Level
  // 20 gives 3 - 10 = -7, which is logged before it is raised to 1.
  for (const auto& [level, seconds] : {std::pair{0, 3}, {1, 3}, {3, 2}, {4, 1}, {20, 1}}) {
    Config::setJLevel(level);
    EXPECT_EQ(Config::getItemTime(), seconds);
  }
  EXPECT_EQ(log.debugLines.back(), "itemTime : -7");
  EXPECT_EQ(Config::getBonusTime(), 15);

  // The targets and wages of all fifteen stages add up to those of the stage list.
  int experience = 0;
  int wages = 0;
  for (int stage = 0; stage < Config::kStages; ++stage) {
    experience += Config::getStageExp(stage);
    wages += Config::getJobPay(stage);
  }
  EXPECT_EQ(experience, 67'800);
  EXPECT_EQ(wages, 480'000);
}

TEST_F(StageRules, EachInterviewHasItsBarAndSomeASecondChance) {
  const struct {
    int stage;
    // Just enough; the first that is not 0 is then lowered by one.
    std::array<int, 3> levels;
    int luckyOf700;
  } cases[] = {
      {1, {2, 2, 1}, 0},       {2, {3, 99, 99}, 0},    {3, {4, 4, 3}, 0},
      {4, {6, 5, 5}, 0},       {5, {0, 6, 99}, 140},   {6, {8, 7, 7}, 0},
      {7, {9, 8, 8}, 0},       {8, {0, 0, 10}, 140},   {9, {12, 10, 10}, 140},
      {10, {14, 99, 99}, 100}, {11, {0, 13, 99}, 100}, {12, {17, 15, 15}, 0},
      {13, {17, 17, 17}, 0},   {14, {19, 19, 19}, 0},  {99, {19, 19, 19}, 0},
  };
  // A fixed start makes the counts below repeatable.
  engine::reseedRandom();
  EXPECT_EQ(passes(0, 0, 0), 700);
  for (auto [stage, levels, lucky] : cases) {
    Config::setStage(stage);
    EXPECT_EQ(passes(levels[0], levels[1], levels[2]), 700) << stage;
    // A zero cannot be lowered, so {0, 6, 99} becomes {0, 5, 99}. Levels of 99 stay high and show
    // that they do not make up for the missing one.
    --*std::ranges::find_if(levels, std::identity());
    // The tolerance is a fifth of the expected count: 140 allows 28 either way, and 0 allows not a
    // single pass.
    EXPECT_NEAR(passes(levels[0], levels[1], levels[2]), lucky, lucky / 5.0) << stage;
  }
}

TEST_F(StageRules, ThePrizeFollowsTheClockAndItsChances) {
  // Without a wait between them, two reads give the same prize, so the loop below moves on by a
  // second for each draw.
  EXPECT_EQ(Config::getLotterMoney(), Config::getLotterMoney());
  std::map<int, int> draws;
  for (int second = 0; second < 5000; ++second) {
    wait(1);
    ++draws[Config::getLotterMoney()];
  }
  for (const auto& [prize, in500] : {std::pair{0, 30},
                                     {5000, 100},
                                     {10'000, 100},
                                     {20'000, 218},
                                     {50'000, 30},
                                     {100'000, 20},
                                     {500'000, 2}}) {
    // The chances are given per 500 and there are 5000 draws. Three times the root of the expected
    // count is about three standard deviations: 20 allows roughly 13 either way.
    EXPECT_NEAR(draws[prize], 10 * in500, 3 * std::sqrt(10 * in500)) << prize;
  }
}

TEST_F(StageRules, IndicesOutOfRangeGiveTheLastStageOrNoTransition) {
  const auto isLastStage = [](int index) {
    return dynamic_cast<Stage15Scene*>(Config::getStageScene(index)->children().front().get()) !=
           nullptr;
  };
  EXPECT_FALSE(isLastStage(13));
  EXPECT_TRUE(isLastStage(14) && isLastStage(15) && isLastStage(-1));

  // Kinds run from 0 to 40, so both neighbours give no transition, and they must leave the
  // display's depth test off.
  EXPECT_FALSE(Config::createTransition(41, 1, nullptr));
  EXPECT_FALSE(engine::director().display().depthTest);
  EXPECT_FALSE(Config::createTransition(-1, 1, nullptr));
  EXPECT_EQ(Config::createTransition(40, 1, nullptr).value().kind, 40);
}

}  // namespace
