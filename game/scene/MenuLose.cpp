// MenuLose: the defeat screen's layout: the counters, the title, what happened and what
// to try next, the trophies lost, the rank panel and the prompt, disabled until a tap
// may leave.
#include "engine/core/SceneObject.h"
#include "game/menus/LoseMenuManager.h"
#include "game/menus/PressFeedback.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace MenuScreens {

void BuildLoseMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Dusk);
    auto& lose = screen.AddComponent<LoseMenuManager>();
    const engine::Vec2 topLeft{0.0f, 1.0f};
    const engine::Vec2 centre{0.5f, 0.5f};

    lose.CoinCount = CounterAt(screen, "Coin", "CoinIcon", CoinIcon, "CoinCount", topLeft, {190.0f, -90.0f}).Number;
    lose.TrophyCount =
        CounterAt(screen, "Trophy", "TrophyIcon", TrophyIcon, "TrophyCount", topLeft, {530.0f, -90.0f}).Number;

    TextAt(screen, "Title", {0.5f, 1.0f}, {0.0f, -290.0f}, {1000.0f, 190.0f}, "DEFEAT", 170.0f, {255, 110, 125, 255});
    // Filled in when the battle is lost.
    lose.WhatHappened = &TextAt(screen, "WhatHappened", {0.5f, 1.0f}, {0.0f, -430.0f}, {1000.0f, 80.0f}, "", SmallestFontSize);
    lose.WhatNext = &TextAt(screen, "WhatNext", {0.5f, 1.0f}, {0.0f, -510.0f}, {1000.0f, 80.0f}, "", SmallestFontSize,
                            Colors::Yellow);

    engine::SceneObject& loss = PanelAt(screen, "Losses", centre, {0.0f, 225.0f}, {560.0f, 260.0f}, Colors::Card, 48.0f);
    PictureAt(loss, "TrophyIcon", centre, {-110.0f, 0.0f}, {130.0f, 130.0f}, TrophyIcon);
    lose.TrophiesLose =
        &TextAt(loss, "TrophiesLose", centre, {70.0f, 0.0f}, {220.0f, 120.0f}, "-0", 100.0f, Colors::Red);

    lose.RankContent = &RankPanel(screen, centre, {0.0f, -95.0f});

    lose.TapToRetry = &TextAt(screen, "TapToRetry", {0.5f, 0.0f}, {0.0f, 260.0f}, {1000.0f, 130.0f}, "TAP TO RETRY",
                              100.0f, Colors::White);
    lose.TapToRetry->Enabled = false;
    lose.TapToRetry->Object().AddComponent<PressFeedback>();
}

} // namespace MenuScreens
