// DataRankPanel: what the rank panel shows: the rank a trophy count has reached and the
// one above it (the same rank at the top of the ladder).
#pragma once

#include "game/progression/Rank.h"

struct DataRankPanel {
    Rank CurrentRank;
    Rank NextRank;
};
