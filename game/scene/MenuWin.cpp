// MenuWin: the victory screen's layout: the counters at the top (the coin icon there is
// where the burst's coins land), the title, the rewards card (the burst springs from
// its coin), the rank panel and the prompt, disabled until a tap may leave. Four rows
// (the counters and the title are the header), placed for 9:16, and a taller screen's
// extra height shared evenly among the three gaps between them.
#include "engine/core/SceneObject.h"
#include "game/menus/WinMenuManager.h"
#include "game/progression/CoinReward.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace {
// The rows' centres on a 1920-high screen, from its top.
constexpr float RewardsRow = 712.0f;
constexpr float RankRow = 1109.0f;
constexpr float PromptRow = 1640.0f;
} // namespace

namespace MenuScreens {

void BuildWinMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Sunset);
    auto& win = screen.AddComponent<WinMenuManager>();
    const engine::Vec2 centre{0.5f, 0.5f};

    const Counters counters = TopCounters(screen, "CoinImage");
    win.CoinCount = counters.Coin.Number;
    win.TrophyCount = counters.Trophy.Number;

    TextAt(screen, "Title", {0.5f, 1.0f}, {0.0f, -310.0f}, {1000.0f, 190.0f}, "VICTORY!", 170.0f, Colors::White);

    const Place rewardsPlace = Row(1, EndScreenGaps, 0.0f, RewardsRow);
    engine::SceneObject& rewards =
        PanelAt(screen, "Rewards", rewardsPlace.Anchor, rewardsPlace.Position, {860.0f, 260.0f}, Colors::Card, 48.0f);
    PictureAt(rewards, "TrophyIcon", centre, {-300.0f, 0.0f}, {130.0f, 130.0f}, TrophyIcon);
    win.TrophiesEarned = &TextAt(rewards, "TrophiesEarned", centre, {-140.0f, 0.0f}, {200.0f, 120.0f}, "+0", 100.0f,
                                 Colors::DeepGreen);
    PictureAt(rewards, "RewardCoin", centre, {110.0f, 0.0f}, {130.0f, 130.0f}, CoinIcon);
    win.CoinEarned = &TextAt(rewards, "CoinEarned", centre, {280.0f, 0.0f}, {220.0f, 120.0f}, "+30", 100.0f,
                             Colors::Orange);

    // The burst springs from the rewards card's coin and lands on the counter's coin.
    engine::SceneObject& burst = UiFactory::Rect(rewards, "CoinReward", centre, {110.0f, 0.0f}, {10.0f, 10.0f});
    auto& reward = burst.AddComponent<CoinReward>();
    reward.CoinImage = counters.Coin.Icon;
    reward.WinMenu = &screen;
    reward.Amount = 10;
    reward.DistanceParticule = 150;

    const EndRows rows =
        EndScreenRows(screen, RankRow, PromptRow, "TapToContinue", "CLICK TO CONTINUE", "TAP TO CONTINUE");
    win.RankContent = rows.Rank;
    win.TapToContinue = rows.Prompt;
}

} // namespace MenuScreens
