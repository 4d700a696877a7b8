#include "game/battle/CrushBanner.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "game/battle/BattleHud.h"
#include "game/battle/TowerController.h"
#include "game/state/DataState.h"

namespace {
constexpr const char* WinsSuffix = " WINS!";
} // namespace

std::string CrushBanner::OpponentWins(const std::string& name, float fontSize, float boxWidth) {
    engine::Text probe;
    probe.text = name.empty() ? std::string("OPPONENT") : name;
    probe.FontSize = fontSize;
    probe.MinFontSize = fontSize;
    probe.ShrinkToFit = true;
    const float room = boxWidth - engine::TextFit::LineWidth(WinsSuffix, fontSize);
    return engine::TextFit::Fit(probe, room).Shown + WinsSuffix;
}

void CrushBanner::Update() {
    if (!Banner) return;
    const bool ending = DataState::GameState == GameState::IS_ENDING;
    const bool botCrushed = BotTower && BotTower->ConfettiVictory && BotTower->ConfettiVictory->ActiveSelf();
    const bool playerCrushed = PlayerTower && PlayerTower->ConfettiVictory && PlayerTower->ConfettiVictory->ActiveSelf();
    const bool show = ending && (botCrushed || playerCrushed);
    if (Banner->ActiveSelf() != show) Banner->SetActive(show);
    if (!show || winner != Winner::None) return;
    // The first tower crushed ended the battle; late balls may crush the other too, and
    // move the towers, but the outcome and the count are the crush's.
    winner = botCrushed ? Winner::Player : Winner::Bot;
    if (BotTower) botFloorsAtCrush = BattleHud::FloorsLeft(*BotTower);
    const bool won = winner == Winner::Player;
    if (Title) {
        const auto* rect = Title->Object().GetComponent<engine::RectTransform>();
        // Cut at the size the title may shrink to, so that the fitter only shrinks it.
        Title->text = won ? std::string("YOU WIN!")
                          : OpponentWins(BotName ? BotName->text : std::string(), Title->MinFontSize,
                                         rect ? rect->SizeDelta().x : 0.0f);
    }
    if (Panel) Panel->Color = won ? VictoryColor : DefeatColor;
}
