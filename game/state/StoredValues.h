// StoredValues: the one reader of each of the game's stored values, so that every reader
// of a key passes the same default: coins and trophies 0, the nickname "Player1", each
// upgrade level 1. Writers go through the preference store directly.
#pragma once

#include <cstdint>
#include <string>

class StoredValues {
public:
    StoredValues() = delete;

    static int32_t Coins();
    static int32_t Trophies();
    static std::string Pseudo();
    // The level under one of the PLAYER_UPGRADE_ITEM_n_KEY keys.
    static int32_t UpgradeLevel(const char* key);
};
