/*
 * Builds a catalogue window in two stages. The constructor lays down the panel, the blocker if one
 * is asked for, the list and the back button, and leaves the window hidden; addRow then fills the
 * list from the top down. The first addRow also measures its button, and that size places the
 * later rows and the labels inside every row, so addLevelLabel needs a row to have been added
 * before it. The labels are handed back to the caller, who writes the amounts.
 */
#include "Classes/BaseScene/Catalogue/ListWindow.h"

#include "Classes/BaseScene/Pieces.h"
#include "Classes/BaseScene/Tags.h"

using namespace engine;

namespace {

constexpr double kListHeight = 431;
constexpr double kRoomPerRow = 90;
constexpr double kRoomAboveRows = 5;
constexpr int kRowsWithTallTitles = 3;

constexpr Outline kOutline{kBlack, 3};
constexpr TextStyle kAmountStyle{
    .size = 24, .box = {380, 50}, .align = Align::Right, .outline = kOutline};
constexpr TextStyle kLevelStyle{
    .size = 16, .box = {80, 30}, .align = Align::Left, .color = kYellow};

}  // namespace

Size PanelSide::addPanel(Node& parent) const {
  return parent.add(Sprite::create(picture, centre()))->size();
}

void PanelSide::addBlocker(Node& parent, double y, MenuItem::Callback callback) const {
  addLoneItem(parent, kBlockerTag, unchangingPictures("Image/fakebtn.png"), {x, y},
              std::move(callback));
}

ListWindow::ListWindow(const Shape& shape, const MenuItem::Callback& onBack, Button::Callback onRow)
    : onRow_(std::move(onRow)) {
  const PanelSide& side = shape.side;
  const Size panel = side.addPanel(*this);
  if (shape.withBlocker) side.addBlocker(*this, side.centre().y, onBack);
  // The list's height is settled here from shape.rows and does not grow with addRow. For 15 rows
  // it is 15 * 90 + 5 = 1355, of which 431 show at a time.
  list_ =
      add(ScrollView::create({panel.width, kListHeight},
                             {380, shape.rows * kRoomPerRow + kRoomAboveRows}, {side.x, 350.64}));
  addLoneItem(*this, shape.backTag, buttonPictures("Image/list_back"), side.cornerButton, onBack);
  setVisible(false);
}

ListWindow::Row ListWindow::addRow(int tag, const RowLook& row) {
  Node& container = list_->container();
  // The number of children is the number of the new row, so nothing but rows may go into the
  // container.
  const auto index = static_cast<int>(container.children().size());
  Button* button = container.add(Button::create(row.pictures));
  if (index == 0) rowSize_ = button->size();
  button->setTag(tag);
  // Heights count up from the bottom of the container, so the rows are placed down from its top.
  // In a list 1355 high the first row lies at 1305, and each further one lower by the first
  // button's height.
  button->setPosition({240, container.size().height - index * rowSize_.height - 50});
  button->setCallback(onRow_);

  const Vec2 shift{row.amountShift, 0};
  const double titleHeight = row.tallTitle || index < kRowsWithTallTitles ? 90 : 80;
  const TextStyle titleStyle{.size = row.titleSize, .box = {380, titleHeight}, .outline = kOutline};
  return {.button = button,
          .price = button->add(Label::create("", kAmountStyle, withinRow(0.5, 0.8) + shift)),
          .gain = button->add(Label::create("", kAmountStyle, withinRow(0.5, 0.24) + shift)),
          .title = button->add(Label::create(row.title, titleStyle, withinRow(0.45, 0.5)))};
}

Label* ListWindow::addLevelLabel(const Row& row) const {
  return row.button->add(Label::create("", kLevelStyle, withinRow(0.28, 0.18)));
}
