// ReminderPrompt: once the player has won a battle, the main menu asks whether the game
// may remind them to come back ("Remind me to come back?", yes and no). Only where the
// platform can deliver reminders and the player has never answered; never at the first
// load. "Yes" lets the platform ask the browser inside that very tap; "no" is remembered
// and never asked again. A prompt left unanswered goes with the menu and may come back
// after a later victory. Display only: it changes no rule and no stored value.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

class ReminderPrompt : public engine::ComponentBase<ReminderPrompt> {
public:
    static constexpr const char* YesButtonName = "ReminderYes";

    engine::SceneObject* Prompt = nullptr; // the prompt's screen, inactive until shown
    engine::Button* YesButton = nullptr;
    engine::Button* NoButton = nullptr;

    void Create() override;
    void Update() override;

    // Forgets a victory seen before (tests).
    static void Reset() { sawVictory = false; }

private:
    void Close();
    // Static: the victory is seen before the scene reloads into the main menu.
    static inline bool sawVictory = false;
    bool witnessedVictory = false;
};
