// MenuLose: the defeat screen's layout: the counters, the title, what happened and what
// to try next, the trophies lost, the rank panel and the prompt, disabled until a tap
// may leave. Four rows (the counters down to what to try next are the header), placed
// for 9:16, and a taller screen's extra height shared evenly among the three gaps.
#include "engine/core/SceneObject.h"
#include "game/menus/LoseMenuManager.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace {
// The rows' centres on a 1920-high screen, from its top.
constexpr float LossesRow = 832.0f;
constexpr float RankRow = 1199.0f;
constexpr float PromptRow = 1640.0f;
} // namespace

namespace MenuScreens {

void BuildLoseMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Dusk);
    auto& lose = screen.AddComponent<LoseMenuManager>();
    const engine::Vec2 centre{0.5f, 0.5f};

    const Counters counters = TopCounters(screen, "CoinIcon");
    lose.CoinCount = counters.Coin.Number;
    lose.TrophyCount = counters.Trophy.Number;

    TextAt(screen, "Title", {0.5f, 1.0f}, {0.0f, -290.0f}, {1000.0f, 190.0f}, "DEFEAT", 170.0f, {255, 110, 125, 255});
    // Filled in when the battle is lost.
    lose.WhatHappened = &TextAt(screen, "WhatHappened", {0.5f, 1.0f}, {0.0f, -430.0f}, {1000.0f, 80.0f}, "", SmallestFontSize);
    lose.WhatNext = &TextAt(screen, "WhatNext", {0.5f, 1.0f}, {0.0f, -510.0f}, {1000.0f, 80.0f}, "", SmallestFontSize,
                            Colors::Yellow);

    const Place lossPlace = Row(1, EndScreenGaps, 0.0f, LossesRow);
    engine::SceneObject& loss =
        PanelAt(screen, "Losses", lossPlace.Anchor, lossPlace.Position, {560.0f, 260.0f}, Colors::Card, 48.0f);
    PictureAt(loss, "TrophyIcon", centre, {-110.0f, 0.0f}, {130.0f, 130.0f}, TrophyIcon);
    lose.TrophiesLose =
        &TextAt(loss, "TrophiesLose", centre, {70.0f, 0.0f}, {220.0f, 120.0f}, "-0", 100.0f, Colors::Red);

    const EndRows rows = EndScreenRows(screen, RankRow, PromptRow, "TapToRetry", "CLICK TO RETRY", "TAP TO RETRY");
    lose.RankContent = rows.Rank;
    lose.TapToRetry = rows.Prompt;
}

} // namespace MenuScreens
