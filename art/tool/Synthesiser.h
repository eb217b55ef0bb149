// Plays a score into samples.
#pragma once

#include <vector>

#include "art/tool/Score.h"

namespace art {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// Left and right samples in turn. In a loop, whatever rings past the end sounds at the start.
std::vector<float> synthesise(const Score& score);

}  // namespace art
