// What makes one stage differ from another, as data.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Action.h"

namespace stage {

// Whatever is added first lies underneath, so the order of these matters.
enum class Step { Background, Layout, ContentLayer, Character };

// The figure who does the stage's job in the middle of the screen.
struct Worker {
  // Frames that follow each other on one sheet, by their top-left corners.
  struct Frames {
    std::string_view sheet;
    std::vector<engine::Vec2> corners;
  };

  engine::Size cell;
  std::vector<Frames> frames;
  engine::Vec2 position;
  double scale = 1;
};

// What a tap does when several items lie under it.
enum class Overlap {
  FirstOnly,
  // Goes on past each item that it collects, and ends at the first that it does not.
  CollectThrough,
};

struct ItemRules {
  // Where an item's centre may appear.
  struct Field {
    int x;
    int y;
    int width;
    int height;
  };

  Field field;
  // Cells of the item atlas. A new item shows the first.
  std::vector<engine::Rect> itemRects;
  // The cell shown after each tap. One tap more than these collects the item.
  std::vector<int> frameAfterTap;
  Overlap overlap;
  engine::Action (*tapAnimation)();
  engine::Action (*removalAnimation)(engine::Vec2 itemPosition);
  void (*playSound)();
};

engine::Action shake();
engine::Action quickShake();
engine::Action smallShake();
engine::Action wobble();

engine::Action pop(engine::Vec2 from);
engine::Action slide(engine::Vec2 from);
engine::Action hop(engine::Vec2 from);
engine::Action drop(engine::Vec2 from);

struct Npc {
  std::string_view picture;
  engine::Rect rect;
};

inline constexpr Npc kNpc1{"Image/NPC1.png", {0, 0, 328, 709}};
inline constexpr Npc kNpc2{"Image/NPC2.png", {0, 0, 388, 645}};
inline constexpr Npc kNpc3{"Image/NPC3.png", {0, 0, 381, 714}};
inline constexpr Npc kNpc4{"Image/NPC4.png", {0, 0, 395, 721}};
inline constexpr Npc kNpc5{"Image/NPC5.png", {0, 0, 430, 719}};
inline constexpr Npc kNpc6{"Image/npc6.png", {0, 0, 617, 742}};

// What an answer changes: the second balance, the passive income or a spec level.
enum class Effect { None, Balance, Income, JobLevel, PetLevel };

struct Answer {
  const char* choice;
  const char* reaction;
  Effect effect = Effect::None;
  int amount = 0;
};

struct Event {
  Npc npc;
  const char* line;
  std::array<Answer, 2> answers;
};

struct Definition {
  int number;
  std::vector<Step> setUp;
  Worker worker;
  ItemRules item;
  // Offered at 30 % and at 70 % of the stage's experience.
  std::array<Event, 2> events;
};

}  // namespace stage
