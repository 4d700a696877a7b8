// BattleHudBuilder: the battle screen's head-up display, two cards along the top under
// the safe area: the player's on the left (red, like its tower), the opponent's on the
// right (yellow, with the flag the search showed). Each card holds the side's nickname,
// a row of eight pips (one a floor) and the number of floors left.
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleHud.h"
#include "game/battle/CrushBanner.h"
#include "game/battle/TowerController.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/scene/MainScene.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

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
    side.Name = &TextAt(card, isBot ? "BotName" : "PlayerName", {0.5f, 1.0f}, {nameX, -38.0f},
                        {CardSize.x - 60.0f - nameX, 54.0f}, isBot ? "?" : "", 42.0f, MenuWidgets::Colors::White,
                        engine::TextAlign::Left);
    for (int i = 0; i < tower->FloorsCount; ++i) {
        engine::SceneObject& pip = PanelAt(card, "Pip", {0.0f, 0.0f}, {58.0f + 48.0f * static_cast<float>(i), 36.0f},
                                           {40.0f, 26.0f}, color, 8.0f);
        side.Pips.push_back(pip.GetComponent<engine::Image>());
    }
    side.Floors = &TextAt(card, "Floors", {1.0f, 0.0f}, {-52.0f, 38.0f}, {70.0f, 60.0f}, "8", 54.0f, color);
    return side;
}

// Across the screen over the bot's tower's middle, for the 3 s of the crush: under the
// bot's top (crushed or not) and its floating score, over the player's floating score,
// clear of the gates and of the confetti falling over either tower.
void BuildCrushBanner(engine::SceneObject& hud, const BattleHud& display) {
    auto& banner = hud.AddComponent<CrushBanner>();
    banner.PlayerTower = display.Player.Tower;
    banner.BotTower = display.Bot.Tower;
    banner.PlayerName = display.Player.Name;
    banner.BotName = display.Bot.Name;
    engine::SceneObject& panel = PanelAt(hud, "CrushBanner", {0.5f, 0.443f}, {0.0f, 0.0f}, {1000.0f, 280.0f},
                                         {200, 36, 48, 235}, 40.0f);
    banner.Banner = &panel;
    banner.Panel = panel.GetComponent<engine::Image>();
    TextAt(panel, "Crushed", {0.5f, 1.0f}, {0.0f, -62.0f}, {940.0f, 70.0f}, "TOWER CRUSHED!", 58.0f,
           MenuWidgets::Colors::White);
    banner.Title = &TextAt(panel, "Winner", {0.5f, 0.0f}, {0.0f, 92.0f}, {940.0f, 130.0f}, "", 100.0f,
                           MenuWidgets::Colors::White);
    panel.SetActive(false);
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
    BuildCrushBanner(hud, display);
    if (screens.FindingOpponentMenu)
        if (auto* search = screens.FindingOpponentMenu->GetComponent<FindingOpponentManager>()) {
            display.SearchPseudo = search->BotPlayerPseudo;
            display.SearchCountry = search->BotPlayerCountry;
        }
}
