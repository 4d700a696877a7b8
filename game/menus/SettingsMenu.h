// SettingsMenu: the small pop-out of the main menu with the sound and the vibration
// switches. Each button flips its switch in the sound library and redraws its icon from
// the value read back from the store; the main menu's settings button shows or hides
// the two buttons. Which of them is visible at load is the layout's choice.
#pragma once

#include "game/state/SoleComponent.h"

namespace engine {
class SceneObject;
}

class SettingsMenu : public SoleComponent<SettingsMenu> {
public:
    static constexpr const char* SoundOnIcon = "Images/icon-sound-on";
    static constexpr const char* SoundOffIcon = "Images/icon-sound-off";
    static constexpr const char* VibrateOnIcon = "Images/icon-vibrate-on";
    static constexpr const char* VibrateOffIcon = "Images/icon-vibrate-off";

    // Objects with a button and an image.
    engine::SceneObject* SoundsButton = nullptr;
    engine::SceneObject* VibrateButton = nullptr;

    void Create() override;

    void ToggleMenu();
    void SoundClicked();
    void VibrateClicked();
    void RefreshSound();
    void RefreshVibrate();
};
