#include "game/menus/ReminderPrompt.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/ReminderPermission.h"
#include "engine/ui/Button.h"
#include "game/state/DataState.h"

using engine::ReminderAnswer;
using engine::ReminderPermission;

void ReminderPrompt::Create() {
    if (YesButton) YesButton->AddListener([this] { Close(); }); // the platform has asked inside the tap
    if (NoButton)
        NoButton->AddListener([this] {
            ReminderPermission::Decline();
            Close();
        });
}

void ReminderPrompt::Update() {
    if (!Prompt) return;
    if (DataState::GameState == GameState::END_GAME_WIN) sawVictory = witnessedVictory = true;
    // The scene that saw the victory is about to reload into the menu: the next one asks.
    if (witnessedVictory) return;
    if (Prompt->ActiveSelf()) {
        if (!DataState::IsMainMenu()) {
            ReminderPermission::CancelAsk();
            Close();
        }
        return;
    }
    if (!sawVictory || !DataState::IsMainMenu()) return;
    sawVictory = false;
    if (ReminderPermission::Answer() != ReminderAnswer::NotAsked) return;
    Prompt->SetActive(true);
    ReminderPermission::AskOnTapOf(YesButtonName);
}

void ReminderPrompt::Close() {
    if (Prompt) Prompt->SetActive(false);
}
