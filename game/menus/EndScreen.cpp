/*
 * Draws the stored counts at creation and on refresh, and leaves for the main menu on a release
 * once the delayed prompt is enabled.
 */
#include "game/menus/EndScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/StoredCounts.h"
#include "game/progression/RankContent.h"

void EndScreen::Create() { ShowCounts(); }

void EndScreen::Update() {
    if (Prompt()->Enabled && IsShown() && engine::Input::GetMouseButtonUp(0)) MainMenuManager::Instance->GoToMainMenu();
}

void EndScreen::ShowCounts() { ShowStoredCounts(*CoinCount, *TrophyCount); }

void EndScreen::ResfreshDataPlayer() {
    ShowCounts();
    // The member RankContent hides the class of that name, hence the leading ::.
    RankContent->GetComponent<::RankContent>()->LoadDataRankPanel();
}

engine::Routine EndScreen::EnablePromptAfter(double seconds) {
    co_await engine::Wait(seconds);
    Prompt()->Enabled = true;
}
