// The z-orders of the main screen. Within one of them, what is added later draws on top.
#pragma once

namespace z {

// In the content layer.
inline constexpr int background = 0;
inline constexpr int houses = 1;
inline constexpr int ground = 2;   // With what stands or lies on it, behind the character.
inline constexpr int figures = 3;  // The character, the treasures, the bars and the main menu.
inline constexpr int panels = 4;
inline constexpr int effects = 4;
inline constexpr int windows = 5;
inline constexpr int overWindows = 6;
inline constexpr int notices = 10;
inline constexpr int interview = 11;
inline constexpr int topmost = 20;

// On the screen itself, above the whole content layer.
inline constexpr int dialogs = 10;

}  // namespace z
