// UpgradeItemHelper: the upgrade balance of the game. Three fixed ten-level tables, the
// purchase of the next level with coins, and the two computations that turn levels into
// combat records: the player's from the stored levels, the opponent's from levels drawn
// within one of the player's.
//
// The tables are constant data, ready before any code runs and never changed. A level
// with no row (below 1 or above 10) looks up as 0; a stored level is read within the
// rows (StoredValues::UpgradeLevel), so the player's record and a purchase always find one.
#pragma once

#include "game/progression/UpgradeItem.h"
#include "game/progression/UpgradeItemType.h"
#include "game/state/Characteristics.h"

#include <array>
#include <memory>

class UpgradeItemHelper {
public:
    UpgradeItemHelper() = delete;

    using Table = std::array<UpgradeItem, 10>;
    static const Table ReloadTime;
    static const Table ResistanceTower;
    static const Table BallWeight;

    // The row's value or price at `level`; 0 for an unknown type or a level with no row.
    static float GetValue(UpgradeItemType type, int level);
    static float GetPrice(UpgradeItemType type, int level);
    // Whether a side at `level` holding `coin` coins may buy the next level.
    static bool CanUpgrade(UpgradeItemType type, int level, int coin);
    // Buys the next level of `type` for the player when the stored coins allow it.
    static void Upgrade(UpgradeItemType type);

    // New records; the caller owns them.
    static std::shared_ptr<Characteristics> GetCharacteristics();
    static std::shared_ptr<Characteristics> GetBotCharacteristics();
    // One opponent level for `type`, uniformly within one level of the player's, in 1..10.
    static int GetRandomLevel(UpgradeItemType type);

private:
    static const Table* TableOf(UpgradeItemType type);
    static const UpgradeItem* RowOf(UpgradeItemType type, int level);
    static const char* LevelKeyOf(UpgradeItemType type);
    static int StoredLevel(UpgradeItemType type);
    static std::shared_ptr<Characteristics> RecordAt(int reloadLevel, int resistanceLevel, int weightLevel);
};
