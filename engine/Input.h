// What the player and the system can do to the app. Positions are in design units.
#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
  Vec2 location;
  Vec2 start;
};

enum class Key { Other = 0, Back = 6 };

struct InputEvent {
  enum class Kind { Press, Move, Release, KeyReleased, Pause, Resume, Quit };

  Kind kind;
  Vec2 location;
  Key key = Key::Other;
};

}  // namespace engine
