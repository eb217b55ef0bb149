// The five lifestyle tiers, from earth (0) to platinum (4): all that tells one from another.
// Everything that goes by tier reads this table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Classes/Config/Config.h"

struct LifeTier {
  // In the save's keys of its entries: "bronze_life_1".
  std::string_view word;
  // The left panel's button that opens its window. Bronze's pictures say copper, and earth's
  // disabled picture does not follow the stem.
  std::string_view buttonStem;
  std::string_view buttonDisabledPicture;
  // An entry's pictures are this, its number from 1, then "_non.png", "_select.png" or
  // "_disabled.png".
  std::string_view entryStem;
  std::string (*title)(int slot);
  // The ground once the tier is reached.
  std::string_view groundPicture;
  // Whether every entry is owned, for the job that the tier opens. The platinum tier opens none.
  bool (*allBought)();
};

inline constexpr std::array<LifeTier, Config::kTiers> kLifeTiers{{
    {"earth", "Image/earth", "Image/earthlife_disabled.png", "Image/earth_life/earthlife",
     Config::getEarthTitle, "Image/bottom_earth.png", Config::earthLifeAllBuy},
    {"bronze", "Image/copper", "Image/copper_disabled.png", "Image/bronze_life/bronze",
     Config::getBronzeTitle, "Image/bottom_bronze.png", Config::bronzeLifeAllBuy},
    {"silver", "Image/silver", "Image/silver_disabled.png", "Image/silver_life/silver",
     Config::getSilverTitle, "Image/bottom_silver.png", Config::silverLifeAllBuy},
    {"gold", "Image/gold", "Image/gold_disabled.png", "Image/gold_life/gold", Config::getGoldTitle,
     "Image/bottom_gold.png", Config::goldLifeAllBuy},
    {"platinum", "Image/platinum", "Image/platinum_disabled.png", "Image/platinum_life/platinum",
     Config::getPlatinumTitle, "Image/bottom_platinum.png", nullptr},
}};
