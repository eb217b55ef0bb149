// What all stage screens do: build themselves on the main screen, spawn items to tap, and offer
// two events as the experience grows.
#pragma once

#include "Classes/BaseScene/BaseScene.h"
#include "Classes/Stages/Definition.h"

class StageScene : public BaseScene {
 public:
  bool init() override;
  void onTouchEnded(const engine::Touch& touch) override;

 protected:
  explicit StageScene(const stage::Definition& own) : definition(own) {}

  // --- StageScene.cpp ---
  virtual void build();
  virtual void setCharater();
  std::string backgroundPicture() const;

  // --- Items.cpp ---
  // An item's tag counts the taps it has taken, so no other code tags items.
  static constexpr int kUntapped = 0;

  // Two timers that spawn an item and arm each other.
  virtual void tick1();
  void tick2();
  void armItemTimer(std::string_view name, std::function<void()> tick);
  virtual void setItem();
  bool hasRoomForItem() const;
  Sprite* spawnItem();

  void tapItems(Vec2 location);
  // At the last tap, when the item has just left `stageItems`.
  virtual void collectItem(Sprite* item);
  // The last step of an animation: removeItem.
  engine::Action removal(Node* item);
  virtual void removeItem(Node* item);

  // --- Events.cpp ---
  void offerDueEvent();

 private:
  friend struct Backstage;

  void showEventView(const engine::SpriteFrame& portrait, const std::string& line,
                     const std::string& choiceA, const std::string& choiceB, int index);
  void eventMenuClicked(const Node& item, Node* layer, Label* label, int index);
  void applyEffect(const stage::Answer& answer);
  void removeEventView(Node* layer);

  const stage::Definition& definition;
};
