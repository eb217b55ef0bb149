// How stage items answer a tap, and how they leave. A tap stops nothing that still runs, so every
// tap animation ends where it began.

#include "Classes/Stages/Definition.h"

using namespace engine;

namespace stage {
namespace {

Action sideToSide(double seconds, double distance) {
  return sequence(moveBy(seconds, {distance, 0}), moveBy(2 * seconds, {-2 * distance, 0}),
                  moveBy(seconds, {distance, 0}));
}

Action throb(double seconds) { return sequence(scaleTo(seconds, 1.4), scaleTo(seconds, 1)); }

Action leap(Vec2 from, double rise, double fall) {
  const Vec2 control = from + Vec2{0, rise};
  return spawn(bezierTo(0.7, control, control, from - Vec2{0, fall}), fadeIn(0.3));
}

}  // namespace

Action shake() { return sequence(sideToSide(0.03, 6), throb(0.05)); }

Action quickShake() { return sequence(sideToSide(0.03, 6), throb(0.02)); }

Action smallShake() { return sideToSide(0.02, 4); }

Action wobble() {
  return sequence(rotateTo(0.03, 40), rotateTo(0.06, 320), rotateTo(0.03, 360), throb(0.05));
}

Action pop(Vec2 /*from*/) { return sequence(scaleTo(0.2, 1.5), scaleTo(0.3, 0)); }

Action slide(Vec2 from) {
  return sequence(scaleTo(0.1, 1.3), scaleTo(0.1, 1), moveTo(1, {-200, from.y}));
}

Action hop(Vec2 from) { return leap(from, 200, 0); }

Action drop(Vec2 from) { return leap(from, 100, 150); }

}  // namespace stage
