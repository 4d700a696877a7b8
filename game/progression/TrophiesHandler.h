// TrophiesHandler: the trophy rules. Five brackets of the player's count (below 30, 30s
// to 50s, 60s to 80s, 90 to 119, 120 and up) decide the gain on a victory, the loss on a
// defeat and the opponent's power; the same thresholds are the ranks bronze, silver,
// gold, platinum and diamond. Draws use the game's one generator, integers in [a, b).
//
// The stored count ("PlayerTrophy", 0 when absent) never falls below 0.
#pragma once

#include "game/progression/DataRankPanel.h"
#include "game/progression/Rank.h"

#include <cstdint>
#include <string>

class TrophiesHandler {
public:
    TrophiesHandler() = delete;

    static int GetTrophiesWin(int playerTrophies);
    // Never more than the player holds, never negative.
    static int GetTrophiesLose(int playerTrophies);
    // The opponent cannon's power, 10 to 99.
    static int GetPowerBot(int trophies);
    // The count shown for a matched opponent: six below to five above, never negative.
    static int GetTrophyCount(int playerTrophies);

    static void AddTrophies(int trophies);
    static void RemoveTrophies(int trophies);

    static Rank GetCurrentRank(int trophies);
    static Rank GetNextRank(int trophies);
    static std::string GetImageByName(const std::string& name);

    // The count comes as decimal text (as the panel writes it); text that is not a
    // decimal 32-bit integer counts as 0.
    static DataRankPanel GetDataRank(const std::string& trophies);
    // The way from the current rank's threshold to the next one's, as a fraction. At the
    // top rank both thresholds are equal and the bar is full: 1.
    static float GetProgress(const std::string& trophies, const DataRankPanel& data);

private:
    static Rank MakeRank(const char* name, int threshold);
    // The rank of one of the five brackets, 0 (bronze) to 4 (diamond).
    static Rank RankOf(int bracket);
    static int ParseCount(const std::string& trophies);
    // Floored at 0; the sums that reach it saturate at the top.
    static void StoreCount(int32_t count);
};
