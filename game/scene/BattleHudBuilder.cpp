// BattleHudBuilder: the battle screen's head-up display. Two cards along the top under
// the safe area: the player's on the left (red, like its tower), the opponent's on the
// right (yellow, with the flag the search showed). Each card holds the side's nickname
// (shrunk to fit, down to the smallest text size, then cut with an ellipsis),
// a row of eight pips (one a floor) and the number of floors left. Over each cannon, its
// reload bar and fever gauge; the crush banner; the place of the opponent's praise.
//
// Sections: the cannons' bars; the cards, the banner and the praise.
#include "game/scene/BattleHudBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Slider.h"
#include "game/battle/BattleHud.h"
#include "game/battle/CannonController.h"
#include "game/battle/CannonGauges.h"
#include "game/battle/CrushBanner.h"
#include "game/battle/TowerController.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/menus/LoseMenuManager.h"
#include "game/scene/MainScene.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

// ---- the cannons' bars ------------------------------------------------------------

// The player's bars are larger than the bot's and explain themselves: a "READY" plate
// over the reload bar while the cannon can fire, the fever gauge cut into its five
// shots, glowing under "BIG BALL!" when the next ball is big (CannonGauges).
CannonBars BuildCannonBars(engine::SceneObject& screen, bool isBot) {
    engine::SceneObject& group = UiFactory::Stretch(screen, isBot ? "BotBars" : "PlayerBars");
    const engine::Color32 back{30, 30, 40, 200};
    const engine::Vec2 reloadSize = isBot ? engine::Vec2{150.0f, 22.0f} : engine::Vec2{230.0f, 34.0f};
    const engine::Vec2 feverSize = isBot ? engine::Vec2{150.0f, 16.0f} : engine::Vec2{230.0f, 24.0f};

    engine::SceneObject& reload = UiFactory::Rect(group, "ReloadBar", {0.0f, 0.0f}, {0.0f, 0.0f}, reloadSize);
    auto& slider = reload.AddComponent<engine::Slider>();
    UiFactory::Panel(UiFactory::Stretch(reload, "Background"), back, reloadSize.y * 0.5f);
    engine::SceneObject& area = UiFactory::Stretch(reload, "Fill Area", 3.0f);
    UiFactory::Panel(UiFactory::Stretch(area, "Fill"), {255, 255, 255, 255}, reloadSize.y * 0.5f - 3.0f);

    engine::SceneObject& fever = UiFactory::Rect(group, "FeverBar", {0.0f, 0.0f}, {0.0f, 0.0f}, feverSize);
    engine::SceneObject& glow = UiFactory::Stretch(fever, "Glow", -7.0f);
    auto& glowImage = UiFactory::Panel(glow, {255, 230, 90, 200}, feverSize.y * 0.5f + 7.0f);
    glowImage.Enabled = false;
    UiFactory::Panel(UiFactory::Stretch(fever, "Background"), back, feverSize.y * 0.5f);
    auto& fill = UiFactory::Panel(UiFactory::Stretch(fever, "Fill", 2.0f), CannonController::FeverColor, feverSize.y * 0.5f - 2.0f);
    fill.Type = engine::ImageType::Filled;
    fill.Fill = engine::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    // Four notches make five steps, one a normal shot.
    for (int i = 1; i < 5; ++i)
        UiFactory::Panel(UiFactory::Rect(fever, "Step", {0.2f * static_cast<float>(i), 0.5f}, {0.0f, 0.0f},
                                         {4.0f, feverSize.y - 2.0f}),
                         back, 0.0f);

    CannonBars bars{&slider, &fever, nullptr};
    if (!isBot) {
        auto& gauges = group.AddComponent<CannonGauges>();
        // The plate is larger than the bar it covers, so that its word is as tall as the
        // smallest text the game shows.
        const engine::Vec2 readySize{270.0f, 76.0f};
        engine::SceneObject& ready = UiFactory::Rect(reload, "Ready", {0.5f, 0.5f}, {0.0f, 0.0f}, readySize);
        UiFactory::Panel(ready, {62, 204, 88, 255}, readySize.y * 0.5f);
        UiFactory::Label(UiFactory::Stretch(ready, "Text"), "READY", SmallestFontSize, {255, 255, 255, 255});
        gauges.Ready = &ready;
        gauges.FeverGlow = &glowImage;
        engine::SceneObject& bigBall = UiFactory::Rect(fever, "BigBall", {0.5f, 0.0f}, {0.0f, -46.0f}, {420.0f, 76.0f});
        UiFactory::Label(bigBall, "BIG BALL!", SmallestFontSize + 6.0f, {255, 230, 90, 255});
        bigBall.SetActive(false);
        gauges.BigBall = &bigBall;
        bars.Gauges = &gauges;
    }
    return bars;
}

// ---- the cards, the banner and the praise -----------------------------------------

namespace {

constexpr engine::Vec2 CardSize{510.0f, 132.0f};
constexpr engine::Color32 CardColor{20, 24, 60, 190};
constexpr engine::Color32 PlayerColor{231, 45, 45, 255};
constexpr engine::Color32 BotColor{238, 231, 28, 255};

BattleHud::Side BuildCard(engine::SceneObject& hud, bool isBot, TowerController* tower, engine::Image** flag) {
    const float x = isBot ? -CardSize.x * 0.5f - 18.0f : CardSize.x * 0.5f + 18.0f;
    engine::SceneObject& card = PanelAt(hud, isBot ? "BotCard" : "PlayerCard", {isBot ? 1.0f : 0.0f, 1.0f},
                                        {x, -CardSize.y * 0.5f - 16.0f}, CardSize, CardColor, 30.0f);
    const engine::Color32 color = isBot ? BotColor : PlayerColor;
    // A stripe of the side's colour along the card's outer edge.
    PanelAt(card, "Stripe", {isBot ? 1.0f : 0.0f, 0.5f}, {isBot ? -10.0f : 10.0f, 0.0f}, {12.0f, CardSize.y - 28.0f},
            color, 6.0f);

    BattleHud::Side side;
    side.Tower = tower;
    side.Color = color;
    float nameX = 18.0f;
    if (isBot) {
        engine::SceneObject& picture = PictureAt(card, "BotFlag", {0.0f, 1.0f}, {68.0f, -38.0f}, {64.0f, 44.0f}, "");
        *flag = picture.GetComponent<engine::Image>();
        nameX = 66.0f;
    }
    side.Name = &TextAt(card, isBot ? "BotName" : "PlayerName", {0.5f, 1.0f}, {nameX, -40.0f},
                        {CardSize.x - 60.0f - nameX, 70.0f}, isBot ? "OPPONENT" : "", SmallestFontSize,
                        MenuWidgets::Colors::White, engine::TextAlign::Left);
    FitNickname(*side.Name);
    for (int i = 0; i < tower->FloorsCount; ++i) {
        engine::SceneObject& pip = PanelAt(card, "Pip", {0.0f, 0.0f}, {58.0f + 48.0f * static_cast<float>(i), 36.0f},
                                           {40.0f, 26.0f}, color, 8.0f);
        side.Pips.push_back(pip.GetComponent<engine::Image>());
    }
    side.Floors = &TextAt(card, "Floors", {1.0f, 0.0f}, {-52.0f, 38.0f}, {70.0f, 60.0f}, "8", SmallestFontSize, color);
    return side;
}

// Across the screen over the bot's tower's middle, for the 3 s of the crush: under the
// bot's top (crushed or not) and its floating score, over the player's floating score,
// clear of the gates and of the confetti falling over either tower.
CrushBanner& BuildCrushBanner(engine::SceneObject& hud, const BattleHud& display) {
    auto& banner = hud.AddComponent<CrushBanner>();
    banner.PlayerTower = display.Player.Tower;
    banner.BotTower = display.Bot.Tower;
    banner.BotName = display.Bot.Name;
    engine::SceneObject& panel = PanelAt(hud, "CrushBanner", {0.5f, 0.443f}, {0.0f, 0.0f}, {1000.0f, 280.0f},
                                         CrushBanner::DefeatColor, 40.0f);
    banner.Banner = &panel;
    banner.Panel = panel.GetComponent<engine::Image>();
    TextAt(panel, "Crushed", {0.5f, 1.0f}, {0.0f, -62.0f}, {940.0f, 80.0f}, "TOWER CRUSHED!", SmallestFontSize + 4.0f,
           MenuWidgets::Colors::White);
    banner.Title = &TextAt(panel, "Winner", {0.5f, 0.0f}, {0.0f, 92.0f}, {940.0f, 130.0f}, "", 100.0f,
                           MenuWidgets::Colors::White);
    FitNickname(*banner.Title);
    panel.SetActive(false);
    return banner;
}

// The opponent's praise ("PERFECT!"), made with the field as its tower's label, is placed
// with the HUD, beside the labels it must stay clear of: at the opponent's tower, on the
// screen's left of it and level with its upper floors. There it is under the gates'
// lowest labels, over the crush banner (the last floor's praise still shows when the
// banner comes), and left of the tower's floating score, which rises on the tower's
// left; the tower's bars stand on its right.
void PlacePraise(engine::SceneObject& battleScreen) {
    engine::SceneObject* praise = battleScreen.Find("PerfectText");
    if (!praise) return;
    auto* rect = praise->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.18f, 0.573f});
    rect->SetAnchorMax({0.18f, 0.573f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({380.0f, 110.0f});
    if (auto* label = praise->GetComponent<engine::Text>()) label->FontSize = 80.0f;
}

} // namespace

void BuildBattleHud(engine::Scene& scene, const MainScreens& screens) {
    engine::SceneObject* playerTower = scene.FindRoot("TowerPlayer");
    engine::SceneObject* botTower = scene.FindRoot("TowerBot");
    if (!playerTower || !botTower || !screens.InGameMenu) return;
    engine::SceneObject& hud = UiFactory::Stretch(*screens.InGameMenu, "Hud");
    auto& display = hud.AddComponent<BattleHud>();
    // The warning glow sits behind the player's card, a little larger than it.
    engine::SceneObject& glow = PanelAt(hud, "LowGlow", {0.0f, 1.0f}, {CardSize.x * 0.5f + 18.0f, -CardSize.y * 0.5f - 16.0f},
                                        CardSize + engine::Vec2(22.0f), BattleHud::Warning, 40.0f);
    display.LowGlow = glow.GetComponent<engine::Image>();
    display.LowGlow->Enabled = false;
    display.Player = BuildCard(hud, false, playerTower->GetComponent<TowerController>(), nullptr);
    display.Bot = BuildCard(hud, true, botTower->GetComponent<TowerController>(), &display.BotFlag);
    const CrushBanner& banner = BuildCrushBanner(hud, display);
    PlacePraise(*screens.InGameMenu);
    if (screens.FindingOpponentMenu) display.Search = screens.FindingOpponentMenu->GetComponent<FindingOpponentManager>();
    if (screens.LoseMenu)
        if (auto* lose = screens.LoseMenu->GetComponent<LoseMenuManager>()) lose->Crush = &banner;
}
