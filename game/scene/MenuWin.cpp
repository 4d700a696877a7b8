// MenuWin: the victory screen's layout: the counters at the top (the coin icon there is
// where the burst's coins land), the title, the rewards card (the burst springs from
// its coin), the rank panel and the prompt, disabled until a tap may leave.
#include "engine/core/SceneObject.h"
#include "game/menus/PressFeedback.h"
#include "game/menus/WinMenuManager.h"
#include "game/progression/CoinReward.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace MenuScreens {

void BuildWinMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Sunset);
    auto& win = screen.AddComponent<WinMenuManager>();
    const engine::Vec2 topLeft{0.0f, 1.0f};
    const engine::Vec2 centre{0.5f, 0.5f};

    const Counter coins = CounterAt(screen, "Coin", "CoinImage", CoinIcon, "CoinCount", topLeft, {190.0f, -90.0f});
    win.CoinCount = coins.Number;
    win.TrophyCount = CounterAt(screen, "Trophy", "TrophyIcon", TrophyIcon, "TrophyCount", topLeft, {530.0f, -90.0f}).Number;

    TextAt(screen, "Title", {0.5f, 1.0f}, {0.0f, -310.0f}, {1000.0f, 190.0f}, "VICTORY!", 170.0f, Colors::White);

    engine::SceneObject& rewards = PanelAt(screen, "Rewards", centre, {0.0f, 330.0f}, {860.0f, 260.0f}, Colors::Card, 48.0f);
    PictureAt(rewards, "TrophyIcon", centre, {-300.0f, 0.0f}, {130.0f, 130.0f}, TrophyIcon);
    win.TrophiesEarned = &TextAt(rewards, "TrophiesEarned", centre, {-140.0f, 0.0f}, {200.0f, 120.0f}, "+0", 100.0f,
                                 Colors::DeepGreen);
    PictureAt(rewards, "RewardCoin", centre, {110.0f, 0.0f}, {130.0f, 130.0f}, CoinIcon);
    win.CoinEarned = &TextAt(rewards, "CoinEarned", centre, {280.0f, 0.0f}, {220.0f, 120.0f}, "+30", 100.0f,
                             Colors::Orange);

    // The burst springs from the rewards card's coin and lands on the counter's coin.
    engine::SceneObject& burst = UiFactory::Rect(rewards, "CoinReward", centre, {110.0f, 0.0f}, {10.0f, 10.0f});
    auto& reward = burst.AddComponent<CoinReward>();
    reward.CoinImage = coins.Icon;
    reward.WinMenu = &screen;
    reward.Amount = 10;
    reward.DistanceParticule = 150;

    win.RankContent = &RankPanel(screen, centre, {0.0f, -40.0f});

    win.TapToContinue = &TextAt(screen, "TapToContinue", {0.5f, 0.0f}, {0.0f, 260.0f}, {1000.0f, 130.0f},
                                "TAP TO CONTINUE", 100.0f, Colors::White);
    win.TapToContinue->Enabled = false;
    win.TapToContinue->Object().AddComponent<PressFeedback>();
}

} // namespace MenuScreens
