// UpgradeCardRows: where an upgrade card's rows sit, reference pixels above its centre.
// The main menu's builder lays the cards out with them; the menu moves the level text
// and its pill when a card reaches the top level, so both read the same numbers.
#pragma once

namespace UpgradeCardRows {
inline constexpr float Level = -58.0f;
inline constexpr float Price = -156.0f;
// With no price left, the level text sits in the pill, centred in the card's lower part.
inline constexpr float TopLevel = -118.0f;
} // namespace UpgradeCardRows
