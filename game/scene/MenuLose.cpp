// MenuLose: the defeat screen's layout: the counters, the title, what happened and what
// to try next, the trophies lost, the rank panel and the prompt, disabled until a tap
// may leave. Four rows (the counters down to what to try next are the header), placed
// for 9:16, and a taller screen's extra height shared evenly among the three gaps.
#include "engine/core/SceneObject.h"
#include "game/menus/LoseMenuManager.h"
#include "game/menus/PressFeedback.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace {
constexpr int Gaps = 3;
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

    const Place lossPlace = Row(1, Gaps, 0.0f, LossesRow);
    engine::SceneObject& loss =
        PanelAt(screen, "Losses", lossPlace.Anchor, lossPlace.Position, {560.0f, 260.0f}, Colors::Card, 48.0f);
    PictureAt(loss, "TrophyIcon", centre, {-110.0f, 0.0f}, {130.0f, 130.0f}, TrophyIcon);
    lose.TrophiesLose =
        &TextAt(loss, "TrophiesLose", centre, {70.0f, 0.0f}, {220.0f, 120.0f}, "-0", 100.0f, Colors::Red);

    const Place rank = Row(2, Gaps, 0.0f, RankRow);
    lose.RankContent = &RankPanel(screen, rank.Anchor, rank.Position);

    const Place prompt = Row(Gaps, Gaps, 0.0f, PromptRow);
    lose.TapToRetry = &TextAt(screen, "TapToRetry", prompt.Anchor, prompt.Position, {1000.0f, 130.0f},
                              Clicks() ? "CLICK TO RETRY" : "TAP TO RETRY", 100.0f, Colors::White);
    lose.TapToRetry->Enabled = false;
    lose.TapToRetry->Object().AddComponent<PressFeedback>();
}

} // namespace MenuScreens
