// StoredValues: the one reader of each of the game's stored values, so that every reader
// of a key passes the same default: coins and trophies 0, the nickname "Player1", each
// upgrade level 1. Writers go through the preference store directly.
//
// The nickname reads as at most PseudoCharacterLimit characters, the rest of a longer
// stored text (a damaged or hand-edited store) dropped with one warning, before any label
// lays it out; the stored text itself stays until the player types another.
//
// An upgrade level reads as the nearest level the tables have (below 1 as 1, above
// TopUpgradeLevel as the top), with one warning for each key and stored value, so the
// menu, the records and a purchase all use the same level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class StoredValues {
public:
    StoredValues() = delete;

    // The upgrade tables' levels run from 1 to TopUpgradeLevel.
    static constexpr int32_t TopUpgradeLevel = 10;
    // The nickname field's limit of characters, and so the longest nickname read back.
    static constexpr size_t PseudoCharacterLimit = 16;

    static int32_t Coins();
    static int32_t Trophies();
    static std::string Pseudo();
    // The level under one of the PLAYER_UPGRADE_ITEM_n_KEY keys, within 1..TopUpgradeLevel.
    static int32_t UpgradeLevel(const char* key);
};
