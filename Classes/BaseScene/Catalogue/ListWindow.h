// The skeleton of all eight catalogue windows: a panel, a scrolling list of rows, a back button.
#pragma once

#include <string>
#include <string_view>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Widgets.h"

// One side of the screen. The windows there and the upgrade panel that opens them share a place.
struct PanelSide {
  std::string_view picture;
  double x;
  // Both the panel's close button and the windows' back buttons.
  engine::Vec2 cornerButton;

  engine::Vec2 centre() const { return {x, 375}; }

  // Adds the panel's picture to `parent`, and answers with its size.
  engine::Size addPanel(engine::Node& parent) const;
  // Adds an unseen item that keeps taps on the panel from the screen behind it.
  void addBlocker(engine::Node& parent, double y, engine::MenuItem::Callback callback) const;
};

inline constexpr PanelSide kLeftSide{"Image/business_list.png", 240, {441.6, 605}};
inline constexpr PanelSide kRightSide{"Image/upgrade_list.png", 1040, {1241.6, 605}};

// Where an upgrade panel's blocker and its first button lie.
inline constexpr double kPanelBlockerY = 432;
inline constexpr double kFirstPanelButtonY = 513.36;

class ListWindow final : public engine::Layer {
 public:
  struct Shape {
    PanelSide side;
    int rows;
    int backTag;
    bool withBlocker = false;
  };

  struct RowLook {
    engine::Pictures pictures;
    std::string title;
    double titleSize = 26;
    // The first three rows have the tall title box in any case.
    bool tallTitle = false;
    // Moves the price and the gain sideways.
    double amountShift = 0;
  };

  struct Row {
    engine::Button* button;
    engine::Label* price;
    engine::Label* gain;
    engine::Label* title;
  };

  // The window starts hidden. `onBack` also hears the blocker.
  ListWindow(const Shape& shape, const engine::MenuItem::Callback& onBack,
             engine::Button::Callback onRow);

  // Adds a row below the others, with its price and gain still blank.
  Row addRow(int tag, const RowLook& row);
  engine::Label* addLevelLabel(const Row& row) const;
  engine::ScrollView* list() const { return list_; }

 private:
  engine::Vec2 withinRow(double across, double up) const {
    return {across * rowSize_.width, up * rowSize_.height};
  }

  engine::Button::Callback onRow_;
  engine::ScrollView* list_;
  // The first row's size lays out every row.
  engine::Size rowSize_;
};
