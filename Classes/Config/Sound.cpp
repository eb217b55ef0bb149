/*
 * Plays the game's effects and music through the engine's audio. Starting an effect or the music
 * first reads the sound setting, which defaults to on, so a change takes effect at the next call.
 * Changing the setting does not itself silence music that is already playing; that takes stopBgm.
 * Preloading and unloading share one list of paths, so the two stay matched.
 */
#include <vector>

#include "Classes/Config/Config.h"
#include "Classes/Config/Keys.h"
#include "engine/Engine.h"

using engine::audio;

namespace {

constexpr const char* kBonus = "Sound/bonus_item.ogg";
constexpr const char* kHelp = "Sound/brother_help.ogg";
constexpr const char* kChangeButton = "Sound/change_click.ogg";
constexpr const char* kCoin = "Sound/coins.ogg";
constexpr const char* kLottery = "Sound/lottery_item.ogg";
constexpr const char* kMoneyDrop = "Sound/money_drop.ogg";
constexpr const char* kSpecButton = "Sound/spec_click.ogg";
constexpr const char* kUpgrade = "Sound/upgrade.ogg";
constexpr const char* kMoney = "Sound/click.ogg";

std::string itemSound(int stageNumber) { return fmt::format("Sound/obj_{}.ogg", stageNumber); }

std::vector<std::string> preloadedEffects() {
  std::vector<std::string> paths{kBonus,     kHelp,       kChangeButton, kCoin, kLottery,
                                 kMoneyDrop, kSpecButton, kUpgrade,      kMoney};
  // Item sounds count from 1, one for each stage: obj_1 to obj_15. They must cover the numbers
  // that playObjEffect1 to playObjEffect15 pass in.
  for (int number = 1; number <= Config::kStages; ++number) paths.push_back(itemSound(number));
  return paths;
}

void playEffect(const std::string& path) {
  if (!Config::isSoundOn()) return;
  audio().playEffect(path);
  // Set again with each effect, so a volume set elsewhere does not outlast the next one played.
  audio().setEffectsVolume(1);
}

}  // namespace

bool Config::isSoundOn() { return engine::settings().getBool(keys::isSound, true); }

void Config::playCoinEffect() { playEffect(kCoin); }
void Config::playBonusEffect() { playEffect(kBonus); }
void Config::playLotteryEffect() { playEffect(kLottery); }
void Config::playMoneyDropEffect() { playEffect(kMoneyDrop); }
void Config::playHELPEffect() { playEffect(kHelp); }
void Config::playSpecBtnEffect() { playEffect(kSpecButton); }
void Config::playSpecUpgradeEffect() { playEffect(kUpgrade); }
// This path and the next two are not in preloadedEffects, so preLoadEffect and unLoadEffect pass
// them by.
void Config::playNoMoneyEffect() { playEffect("Sound/incorrect.ogg"); }
void Config::playDiceEffect() { playEffect("Sound/dice.ogg"); }
void Config::playEvolutionEffect() { playEffect("Sound/evolution.ogg"); }
void Config::playChageBtnEffect() { playEffect(kChangeButton); }
void Config::playMoneyEffect() { playEffect(kMoney); }
void Config::playObjEffect(int number) { playEffect(itemSound(number)); }

// PlayBgm1 to PlayBgm4 all end here and start the same track.
void Config::playBgm() {
  if (!isSoundOn()) return;
  audio().playMusic("Sound/bgm1.ogg");
  audio().setMusicVolume(kMusicVolume);
}

// Does not ask for the sound setting, so music can still be stopped after the sound has been
// turned off.
void Config::stopBgm() { audio().stopMusic(); }

void Config::pauseBgm() {
  if (isSoundOn()) audio().pauseMusic();
}

void Config::resumeBgm() {
  if (isSoundOn()) audio().resumeMusic();
}

void Config::preLoadEffect() {
  // Runs even with the sound off, so the effects are already loaded if it is turned on later.
  for (const std::string& path : preloadedEffects()) audio().preloadEffect(path);
}

void Config::unLoadEffect() {
  for (const std::string& path : preloadedEffects()) audio().unloadEffect(path);
}

void Config::soundEnd() { audio().shutDown(); }
