// What the host activity may ask of the game. Each may be called on any thread, and takes effect
// on the engine's.
#pragma once

#include <cstdint>

namespace activity {

// To the second balance, which a negative amount lowers as far as 0.
void addMoney(std::int32_t amount);
// Adds to the fever time that is left.
void setFeverTime(float seconds);
// Twenty dice tickets.
void addLottery();
void menuClose();
void bgmPause();
void bgmResume();

}  // namespace activity
