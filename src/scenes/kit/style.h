// The palette, the text styles, and the room that the top bar and the ads keep for themselves.
#pragma once

#include "engine/ui/text_style.h"

namespace korva::style {

inline constexpr Color kInk = Color::Hex(0x5B3A3A);
inline constexpr Color kSoftInk = Color::Hex(0x9A7468);
inline constexpr Color kCream = Color::Hex(0xFFF6E9);
inline constexpr Color kBlush = Color::Hex(0xFFD9DE);
inline constexpr Color kPink = Color::Hex(0xFF6F91);
inline constexpr Color kRed = Color::Hex(0xF2574F);
inline constexpr Color kSalmon = Color::Hex(0xFF9166);
inline constexpr Color kYellow = Color::Hex(0xFFC642);
inline constexpr Color kGreen = Color::Hex(0x8CCB6E);
inline constexpr Color kNori = Color::Hex(0x2F4A3E);
inline constexpr Color kMint = Color::Hex(0x9FE3D0);
inline constexpr Color kBlue = Color::Hex(0x8FCBF5);
inline constexpr Color kPurple = Color::Hex(0xC6A8F2);
inline constexpr Color kWood = Color::Hex(0xEDB97E);
inline constexpr Color kShade = Color::Hex(0x3A2230, 0.68f);  // Behind a dialog.

// White with an ink outline, for whatever stands on colour.
inline constexpr TextStyle kHeadline{96, kWhite, kInk, 12};
inline constexpr TextStyle kTitle{62, kWhite, kInk, 8};
inline constexpr TextStyle kCaption{40, kWhite, kInk, 5.5f};
inline constexpr TextStyle kDisabled{62, Color::Hex(0xEFE7E2), Color::Hex(0x94827E), 8};
// Ink, for whatever stands on cream or white.
inline constexpr TextStyle kNumber{54, kInk, kClear, 0, true};
inline constexpr TextStyle kBody{48, kInk};
inline constexpr TextStyle kSmall{36, kInk};

inline constexpr float kTopBarHeight = 150;
inline constexpr float kTopBarY = -62;  // Its middle, which keeps it clear of the rectangle ad.
inline constexpr float kBannerHeight = 135;
inline constexpr float kRectangleAdBottom = 735;  // Below the top of the screen.

}  // namespace korva::style
