// The title screen. It loads the saved totals, starts or continues a game, and stays at the bottom
// of the scene stack while one is played.
#pragma once

#include <array>
#include <memory>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

class MainScene final : public engine::Layer, public engine::ScreenFactory<MainScene> {
 public:
  bool init() override;
  void onEnter() override;
  // Claims whatever the menus do not take, and does nothing with it.
  bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
  void onKeyReleased(engine::Key key) override;

 private:
  // The tests' and tools' way in to what play never shows.
  friend struct Backstage;

  enum class TitleTag { FirstGame = 0, Continue = 1, NewGame = 2, Apps = 3 };

  // --- MainScene.cpp ---
  void addMenus();
  void addAppsButton();
  void menuClicked(const Node& sender);
  void setNewDialog();
  void dialogClicked(const Node& sender);

  bool menusEnabled = false;
  engine::Menu* firstRunMenu = nullptr;
  engine::Menu* returningMenu = nullptr;
  Node* resetDialog = nullptr;

  // --- TitleExtras.cpp: all built, and none of it reached in play ---
  void addDecorations();
  void addLinks();
  static void goLink(const Node& sender);
  static void setCloudAction(Node* cloud);
  static void cloudCallF(Node* cloud);
  void setPopupDialog();
  void isPopupShow(bool show) { popupDialog->setVisible(show); }
  void popupClicked(const Node& sender);
  void setProlog();
  void onPrologFrame();
  void setPrologImage(int index);

  // Holds the nodes that are built but never shown.
  std::shared_ptr<engine::Layer> offstage = engine::Layer::create();
  std::array<engine::Sprite*, 3> cloudSprites{};
  Node* popupDialog = nullptr;
  engine::Sprite* prologSprite = nullptr;
  int prologIndex = 0;
};
