// The keys of the save. Players' files depend on every name and type here.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "Classes/Config/Tiers.h"

namespace keys {

inline constexpr std::string_view totalMoney = "totalmoney";       // text
inline constexpr std::string_view pay = "pay";                     // double
inline constexpr std::string_view touchPay = "touch_pay";          // int
inline constexpr std::string_view lotteryCount = "lottery_count";  // int

// Ints.
inline constexpr std::string_view currentJob = "current_job";
inline constexpr std::string_view currentHouse = "current_house";
inline constexpr std::string_view currentBottom = "current_bottom";
inline constexpr std::string_view adCount = "ad_count";

// Bools.
inline constexpr std::string_view isSound = "is_sound";
inline constexpr std::string_view isFirst = "is_first";
inline constexpr std::string_view isIntro = "is_intro";
inline constexpr std::string_view isReview = "is_review";
inline constexpr std::string_view isProlog = "is_prolog";

// Indices count from 0, the numbers in the keys from 1.

inline std::string jobLevel(int job) { return fmt::format("job_item{}_level", job + 1); }

inline std::string businessLevel(int business) {
  return fmt::format("business_item{}_level", business + 1);
}

inline std::string petLevel(int pet) { return fmt::format("pet_item{}_level", pet + 1); }

inline std::string treasureLevel(int slot) { return fmt::format("treasure{}_level", slot + 1); }

inline std::string lifeOwned(int tier, int slot) {
  return fmt::format("{}_life_{}", kLifeTiers.at(tier).word, slot + 1);
}

// True until the event has been answered.
inline std::string eventOpen(int stageNumber, int event) {
  return fmt::format("event_{}_{}", stageNumber, event + 1);
}

}  // namespace keys
