/*
 * Wires the two switch buttons to the sound library and repaints an icon after each flip from the
 * state read back, so the picture follows the library and not a local copy.
 */
#include "game/menus/SettingsMenu.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/sound/SoundService.h"

using Quorvale::Sound::SoundService;

namespace {
// The object must carry an Image, since the component is used directly.
void ShowIcon(engine::SceneObject* button, const char* path) {
    button->GetComponent<engine::Image>()->SpritePath = engine::Resources::LoadSprite(path);
}

// Each button flips from its own state: if one is shown and the other hidden, they swap.
void Flip(engine::SceneObject* button) { button->SetActive(!button->ActiveSelf()); }
} // namespace

void SettingsMenu::Create() {
    ClaimInstance();
    SoundsButton->GetComponent<engine::Button>()->AddListener([this] {
        SoundService::EnableOrDisableSound();
        RefreshSound();
    });
    VibrateButton->GetComponent<engine::Button>()->AddListener([this] {
        SoundService::EnableOrDisableVibrate();
        RefreshVibrate();
    });
    // Draws both icons once, so they match the current state before the first tap.
    RefreshSound();
    RefreshVibrate();
}

void SettingsMenu::ToggleMenu() {
    Flip(SoundsButton);
    Flip(VibrateButton);
}

void SettingsMenu::SoundClicked() {
    SoundService::EnableOrDisableSound();
    RefreshSound();
}

void SettingsMenu::VibrateClicked() {
    SoundService::EnableOrDisableVibrate();
    RefreshVibrate();
}

void SettingsMenu::RefreshSound() { ShowIcon(SoundsButton, SoundService::GetStateSound() ? SoundOnIcon : SoundOffIcon); }

void SettingsMenu::RefreshVibrate() {
    ShowIcon(VibrateButton, SoundService::GetStateVibrate() ? VibrateOnIcon : VibrateOffIcon);
}
