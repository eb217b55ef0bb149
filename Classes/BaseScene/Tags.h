// Buttons carry their meaning in their tag, and each family of buttons has one callback.
#pragma once

enum class MenuTag { Buy = 1, Upgrade = 2, Back = 3, Sound = 4, PartTimer = 5, Gamble = 6 };

enum class DialogTag {
  Quit = 0,
  Stay = 1,
  Share = 2,
  Intro = 3,
  Email = 4,
  Ranking = 5,
  CloseOptions = 6,
};

enum class RightPanelTag {
  Jobs = 0,
  Businesses = 1,
  Pets = 2,
  Close = 3,
  CloseJobs = 4,
  CloseBusinesses = 5,
  ClosePets = 6,
};

enum class LeftPanelTag {
  Earth = 0,
  Bronze = 1,
  Silver = 2,
  Gold = 3,
  Close = 4,
  CloseEarth = 5,
  CloseBronze = 6,
  CloseSilver = 7,
  CloseGold = 8,
  Platinum = 9,
  ClosePlatinum = 10,
  SpecLevel = 11,  // No control carries it.
};

// A tier's button in the panel, and its window's back button. Platinum's came after the others.
constexpr LeftPanelTag openTierTag(int tier) {
  return tier < 4 ? static_cast<LeftPanelTag>(tier) : LeftPanelTag::Platinum;
}
constexpr LeftPanelTag closeTierTag(int tier) {
  return tier < 4 ? static_cast<LeftPanelTag>(static_cast<int>(LeftPanelTag::CloseEarth) + tier)
                  : LeftPanelTag::ClosePlatinum;
}

// The bets have the tags in between; see DiceGame.cpp.
enum class DiceTag { Close = 0, Odd = 5, Even = 6, Exchange = 8 };

enum class OfferTag {
  CloseIntro = 0,
  Video1 = 1,
  App = 2,
  Close = 3,
  Video2 = 4,
  Video3 = 5,
  Review = 6,
  SecondApp = 7,  // Its button is never shown.
  Video4 = 8,     // No button carries it.
};

// An item that only keeps taps from what lies behind it. Every callback ignores this tag.
inline constexpr int kBlockerTag = 99;
