// DefeatLine: the defeat screen's two lines of its own: what happened (how many floors
// the opponent's tower still had when the player's fell) and what to do next, which
// suggests an upgrade only when one can be bought now.
#pragma once

#include <string>

struct DefeatLine {
    // `opponentFloorsLeft` out of `floorsCount`, counted at the crush; below 1 when not
    // known (a defeat without a crush seen on screen).
    static std::string WhatHappened(int opponentFloorsLeft, int floorsCount);
    static std::string WhatNext(bool canUpgrade);
    // Whether some upgrade is below the top level and its next level affordable with
    // the stored coins.
    static bool CanUpgradeNow();
};
