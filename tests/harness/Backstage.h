// Reaches what the game builds but play never opens. It works on the running screen, and throws
// std::runtime_error if that is not the screen that has the thing asked for.
#pragma once

#include <string_view>
#include <vector>

#include "Classes/Stages/Definition.h"
#include "engine/Sprite.h"

struct Backstage {
  // By its name in the drive tool: "options", "interview" and so on.
  static void start(std::string_view what);

  // Sends a tag that no button on screen carries to a panel's callback.
  static void tapLeftPanel(int tag);
  static void tapOffers(int tag);
  static void showTotalTime();
  // Brings the help and bonus pickups down from where they wait.
  static void placePickups(engine::Vec2 help, engine::Vec2 bonus);
  // Moves the ticket pickup, which goes on falling from there.
  static void placeTicket(engine::Vec2 at);
  static void showHelpIcon();

  static const stage::Definition& stageDefinition();
  static const std::vector<engine::Sprite*>& stageItems();
  static const std::vector<engine::Sprite*>& hornets();
  // Spawns an item now, if there is room, and moves it (and its hornet) to `position`.
  static engine::Sprite* spawnItemAt(engine::Vec2 position);

  // Puts the title's clouds, decorations and spare buttons on screen, and sets the clouds going.
  static void showTitleExtras();
  static void showTitlePopup();
  static void recallFirstCloud();
};
