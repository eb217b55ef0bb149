// The state of the game, its rules and its tables. Everything is static, and belongs to the
// engine's main thread. Each section has a source file of its own.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Transition.h"

// A price or an income.
using Amount = unsigned long long;

class Config {
 public:
  Config() = delete;

  template <std::size_t N>
  using Texts = std::array<std::string, N>;

  static constexpr int kJobs = 25;
  static constexpr int kBusinesses = 25;
  static constexpr int kPets = 8;
  static constexpr int kPetForms = 3;
  static constexpr int kHouses = 25;
  static constexpr int kTreasures = 25;
  static constexpr int kTreasureSlots = 5;
  static constexpr int kNoTreasure = -1;
  static constexpr int kTiers = 5;
  static constexpr int kEntriesPerTier = 15;
  static constexpr int kStages = 15;
  static constexpr int kLinesPerJob = 5;
  static constexpr int kTopJobLevel = 20;

  // --- State.cpp ---

  // Back to what the process started with, saved or not. A new game resets only the saved totals,
  // with dataAllClear; this is for running several games in one process, as the tests do.
  static void forgetState() { state = {}; }

  // The total money is decimal digits without a sign, and so are the amounts. It stops at "0".
  static std::string getTotalMoney() { return state.totalMoney; }
  static void setTotalMoney(std::string money) { state.totalMoney = std::move(money); }
  static void addTotalMoney(const std::string& amount);
  static void minusTotalMoney(const std::string& amount);

  // The passive income per second, and the income per tap. Raising stops at the largest value
  // that the save can hold, lowering at 0.
  static Amount getPay() { return state.pay; }
  static void setPay(Amount amount) { state.pay = amount; }
  static void raisePay(Amount gain);
  static void lowerPay(Amount cut);
  static Amount getTouchPay() { return state.touchPay; }
  static void setTouchPay(Amount amount) { state.touchPay = amount; }
  static void raiseTouchPay(Amount gain);

  // The second balance. Adding wraps round; subtracting stops at 0.
  static Amount getTotalM() { return state.totalM; }
  static void setTotalM(Amount amount) { state.totalM = amount; }
  static void addTotalM(Amount amount) { state.totalM += amount; }
  static void minusTotalM(Amount amount);

  static float getFeverTime() { return state.feverTimeSec; }
  static void setFeverTime(float seconds) { state.feverTimeSec = seconds; }
  // Adds, whatever its name says.
  static void setFeverTimeSec(float seconds) { state.feverTimeSec += seconds; }
  // Raised by a grant, and lowered once the screen has started its fever show.
  static bool getFeverTimeOn() { return state.feverTimeOn; }
  static void setFeverTimeOn(bool on) { state.feverTimeOn = on; }

  static int getHelpCount() { return state.helpCount; }
  static void setHelpCount(int count) { state.helpCount = count; }
  // The dice tickets.
  static int getLotteryCount() { return state.lotteryCount; }
  static void setLotteryCount(int count) { state.lotteryCount = count; }
  static void addLotteryCount(int tickets);

  static int getStage() { return state.stage; }
  static void setStage(int index) { state.stage = index; }

  // Seconds of play, as decimal digits.
  static std::string getTotalTime() { return state.totalTime; }
  static void setTotalTime(std::string seconds) { state.totalTime = std::move(seconds); }
  static void addTotalTime(const std::string& amount);

  // --- Saving.cpp ---

  // Save and load the four totals: money, both incomes and tickets. All else that lasts is
  // stored at the moment it changes.
  static void saveGameInfo();
  static void setGameInfo();
  // A new game. The totals are reset in memory only.
  static void dataAllClear();
  // A stored int that cannot be negative or above `most`; if it is, it is logged and reads as the
  // fallback.
  static int storedCount(std::string_view key, int fallback,
                         int most = std::numeric_limits<int>::max());

  // --- Levels.cpp ---

  // The stored level of a catalogue row. Every such read also sets the spec level of its kind; an
  // index out of range reads that spec level, and writes nothing.
  static int getJLevel(int index);
  static int getBLevel(int index);
  static int getPLevel(int index);
  // Storing a job's level makes it the current job, unless that is a later one.
  static void setJLevel(int level, int index);
  static void setBLevel(int level, int index);
  static void setPLevel(int level, int index);
  static int getCurrentJob();
  static int petForm(int level);

  // The spec levels, which live in memory only.
  static int getJLevel() { return state.jLevel; }
  static int getBLevel() { return state.bLevel; }
  static int getPLevel() { return state.pLevel; }
  static void setJLevel(int level) { state.jLevel = level; }
  static void setBLevel(int level) { state.bLevel = level; }
  static void setPLevel(int level) { state.pLevel = level; }

  static void setLifePurchase(int tier, int slot);
  static bool getLifePurchase(int tier, int slot);
  static bool earthLifeAllBuy() { return lifeAllBuy(0); }
  static bool bronzeLifeAllBuy() { return lifeAllBuy(1); }
  static bool silverLifeAllBuy() { return lifeAllBuy(2); }
  static bool goldLifeAllBuy() { return lifeAllBuy(3); }
  // As stored, which a damaged save may put outside the five tiers.
  static int getGroundTier();

  // --- Prices.cpp ---

  // What a row's next level costs, and what it adds to its income.
  static Amount getJLevelMoney(int job);
  static Amount getJGainMoney(int job);
  static Amount getBLevelMoney(int business);
  static Amount getBGainMoney(int business);
  static Amount getPLevelMoney(int pet);
  static Amount getPGainMoney(int pet);

  // Houses and lifestyle items alternate, ten to a tier.
  static Amount getLifeStyleMoney(int index) { return lifeDefault.at(index); }
  static Amount getLifeStyleGainMoney(int index) { return lifeGainMoneyDefault.at(index); }
  static Amount getTreasureMoney(int treasure) { return treasureDefault.at(treasure); }

  // What raising a spec level costs.
  static int getJLevelMoney() { return specUpCost(state.jLevel); }
  static int getBLevelMoney() { return specUpCost(state.bLevel); }
  static int getPLevelMoney() { return specUpCost(state.pLevel); }

  // --- StageRules.cpp ---

  static int getStageExp(int index) { return expScores.at(index); }
  static int getJobPay(int index) { return jobPay.at(index); }
  static int getExp() { return state.exp; }
  static void setExp(int experience) { state.exp = experience; }
  // One collected item's worth, while the stage's target is not reached: the job spec level J.
  // The label over the item says twice that. Both are the game's rules; keep them apart.
  static void addExp();
  static bool isAlbaUp() { return state.exp >= getStageExp(state.stage); }
  // Whether the interview at the end of the current stage is passed.
  static bool isAlbaChange();
  // Seconds between stage items.
  static int getItemTime();
  static int getBonusTime() { return 15; }
  // Draws a scratch card's prize.
  static int getLotterMoney();

  // --- Sound.cpp ---

  static constexpr double kMusicVolume = 0.65;

  static bool isSoundOn();
  static void playCoinEffect();
  static void playBonusEffect();
  static void playLotteryEffect();
  static void playMoneyDropEffect();
  static void playHELPEffect();
  static void playSpecBtnEffect();
  static void playSpecUpgradeEffect();
  static void playNoMoneyEffect();
  static void playDiceEffect();
  static void playEvolutionEffect();
  static void playChageBtnEffect();
  static void playMoneyEffect();

  static void playObjEffect1() { playObjEffect(1); }
  static void playObjEffect2() { playObjEffect(2); }
  static void playObjEffect3() { playObjEffect(3); }
  static void playObjEffect4() { playObjEffect(4); }
  static void playObjEffect5() { playObjEffect(5); }
  static void playObjEffect6() { playObjEffect(6); }
  static void playObjEffect7() { playObjEffect(7); }
  static void playObjEffect8() { playObjEffect(8); }
  static void playObjEffect9() { playObjEffect(9); }
  static void playObjEffect10() { playObjEffect(10); }
  static void playObjEffect11() { playObjEffect(11); }
  static void playObjEffect12() { playObjEffect(12); }
  static void playObjEffect13() { playObjEffect(13); }
  static void playObjEffect14() { playObjEffect(14); }
  static void playObjEffect15() { playObjEffect(15); }

  static void PlayBgm1() { playBgm(); }
  static void PlayBgm2() { playBgm(); }
  static void PlayBgm3() { playBgm(); }
  static void PlayBgm4() { playBgm(); }
  static void stopBgm();
  static void pauseBgm();
  static void resumeBgm();

  static void preLoadEffect();
  static void unLoadEffect();
  static void soundEnd();

  // --- Transitions.cpp ---

  static constexpr int kRadialWipe = 1;

  // Nothing for a kind outside 0 to 40.
  static std::optional<engine::Transition> createTransition(int kind, double seconds,
                                                            std::shared_ptr<engine::Scene> scene);
  // A new screen for that stage index; the last stage's for an index out of range. Defined beside
  // the stages, in Stages/StageFactory.cpp.
  static std::shared_ptr<engine::Scene> getStageScene(int index);
  // The wipe into a new screen of the current stage.
  static engine::Transition wipeToCurrentStage();

  // --- Texts.cpp and SpeechLines.cpp ---

  static const Texts<6> diceFilePath;
  static const Texts<4> bunnyFilePath;
  static const Texts<26> houseFilePath;
  static const Texts<25> treasureFilePath;
  static const Texts<25> jobName;
  static const Texts<125> dripArray;
  static const Texts<15> stageTitles;
  static const Texts<15> earthTitles;
  static const Texts<15> bronzeTitles;
  static const Texts<15> silverTitles;
  static const Texts<15> goldTitles;
  static const Texts<15> platinumTitles;
  static const Texts<25> jobTitles;
  static const Texts<25> businessTitles;
  static const Texts<24> petTitles;
  static const Texts<25> treasureGainTitle;
  static const Texts<24> petImage_First;
  static const Texts<24> petImage_Second;

  static std::string getStageTitle(int index) { return stageTitles.at(index); }
  static std::string getEarthTitle(int slot) { return earthTitles.at(slot); }
  static std::string getBronzeTitle(int slot) { return bronzeTitles.at(slot); }
  static std::string getSilverTitle(int slot) { return silverTitles.at(slot); }
  static std::string getGoldTitle(int slot) { return goldTitles.at(slot); }
  static std::string getPlatinumTitle(int slot) { return platinumTitles.at(slot); }
  static std::string getJobTitle(int job) { return jobTitles.at(job); }
  static std::string getBusinessTitle(int business) { return businessTitles.at(business); }
  // Given the index of a pet's first form, the name of the form that it has reached.
  static std::string getPetTitle(int firstForm);

  // --- Tables.cpp ---

  // Not 0 for the jobs whose character sheet has the large cells.
  static const std::array<int, kJobs> character_size;
  // The base prices and incomes of the catalogues.
  static const std::array<Amount, kJobs> touchUpgradeDefault;
  static const std::array<Amount, kBusinesses> upgradeDefault;
  static const std::array<Amount, kBusinesses> gainMoneyDefault;
  static const std::array<Amount, kTreasures> treasureDefault;
  static const std::array<Amount, kPets> petUpgradeDefault;
  static const std::array<Amount, kPets> petGainMoneyDefault;
  static const std::array<Amount, 50> lifeDefault;
  static const std::array<Amount, 50> lifeGainMoneyDefault;

 private:
  // The largest incomes that the save can hold: the income per second is stored as a double, and
  // this is the largest double below 2^64; the income per tap is stored as an int.
  static constexpr Amount kTopPay = 0xFFFF'FFFF'FFFF'F800;
  static constexpr Amount kTopTouchPay = std::numeric_limits<int>::max();

  static bool lifeAllBuy(int tier);
  static int specUpCost(int level);
  static void playObjEffect(int number);
  static void playBgm();

  static const std::array<int, kStages> expScores;
  static const std::array<int, kStages> jobPay;

  // The values that live in memory, as a new process has them.
  struct State {
    std::string totalMoney = "0";
    Amount pay = 0;
    Amount touchPay = 0;
    int lotteryCount = 0;
    Amount totalM = 0;
    float feverTimeSec = 0;
    bool feverTimeOn = false;
    int helpCount = 0;
    int stage = 0;
    int exp = 0;
    std::string totalTime = "0";
    int jLevel = 1;
    int bLevel = 1;
    int pLevel = 1;
  };
  static State state;
};

inline Config::State Config::state;
