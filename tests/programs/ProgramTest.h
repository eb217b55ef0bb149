// The fixture of the tests that run the built programs, in real time, as a player would.
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/Process.h"
#include "tests/support/Save.h"
#include "tests/support/TempFolder.h"

class ProgramTest : public testing::Test {
 protected:
  static constexpr const char* kAssets = LUSTRANCE_BUILD "/assets";
  static constexpr engine::Vec2 kNewButton{640, 160};
  static constexpr engine::Vec2 kContinueButton{640, 205};
  static constexpr engine::Vec2 kCharacter{640, 350};
  static constexpr engine::Vec2 kQuitButton{540, 230};

  // The first stage logs its item timer only after the wipe, and so marks the start of play.
  static void startPlay(Process& game, const VirtualDisplay& display, engine::Vec2 button) {
    game.awaitLine("hiddenAd");
    display.click(button);
    game.awaitLine("itemTime");
  }

  std::string saved(const std::string& key) const { return Sql(save).valueOf(key); }

  TempFolder folder;
  std::string save = folder / "save.db";
};
