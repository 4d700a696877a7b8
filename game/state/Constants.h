// Constants: the keys under which the game keeps its persistent values. Every reader of
// a key passes the same default to the preference store:
//   PlayerPseudo "Player1", PlayerTrophy 0, PlayerCoin 0, PlayerUpgradeItem1..3 1.
// Plain character constants so they are usable from any static initialiser.
#pragma once

class Constants {
public:
    Constants() = delete;

    static constexpr const char* PLAYER_PSEUDO_KEY = "PlayerPseudo";
    static constexpr const char* PLAYER_TROPHY_KEY = "PlayerTrophy";
    static constexpr const char* PLAYER_COIN_KEY = "PlayerCoin";
    // Indexed by upgrade type: RELOAD_TIME item 1, RESISTANCE_TOWER item 2, BALL_WEIGHT item 3.
    static constexpr const char* PLAYER_UPGRADE_ITEM_1_KEY = "PlayerUpgradeItem1";
    static constexpr const char* PLAYER_UPGRADE_ITEM_2_KEY = "PlayerUpgradeItem2";
    static constexpr const char* PLAYER_UPGRADE_ITEM_3_KEY = "PlayerUpgradeItem3";
};
