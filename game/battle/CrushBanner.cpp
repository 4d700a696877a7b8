/*
 * Polls the battle state and both towers' confetti each frame, and fills in the title and panel
 * only while the banner shows. The winner is settled on the first such frame and then kept, so a
 * second crush cannot change the verdict.
 */
#include "game/battle/CrushBanner.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/TowerController.h"
#include "game/state/DataState.h"

#include <string>

void CrushBanner::Update() {
    if (!Banner) return;
    const bool ending = DataState::GameState == GameState::IS_ENDING;
    const bool botCrushed = BotTower && BotTower->ConfettiVictory && BotTower->ConfettiVictory->ActiveSelf();
    const bool playerCrushed = PlayerTower && PlayerTower->ConfettiVictory && PlayerTower->ConfettiVictory->ActiveSelf();
    const bool show = ending && (botCrushed || playerCrushed);
    if (Banner->ActiveSelf() != show) Banner->SetActive(show);
    if (!show) return;
    // The first tower crushed ended the battle; late balls may crush the other too.
    if (winner == Winner::None) winner = botCrushed ? Winner::Player : Winner::Bot;
    const bool won = winner == Winner::Player;
    const engine::Text* name = won ? PlayerName : BotName;
    // An unset label or an empty name falls back to a fixed word, so the title never starts blank.
    if (Title) Title->text = (name && !name->text.empty() ? name->text : std::string(won ? "YOU" : "OPPONENT")) + " WINS!";
    if (Panel) Panel->Color = won ? engine::Color32{200, 36, 48, 235} : engine::Color32{200, 160, 20, 235};
}
