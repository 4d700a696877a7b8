// MainMenuManager: the main menu. Shows the stored coins, trophies and rank, edits the
// stored nickname, buys upgrade levels with coins, opens the settings pop-out and starts
// the opponent search. It also owns the way back to the menu from the end screens,
// which reloads the whole scene.
//
// Everything shown is read from the store when the screen is created; nothing is kept
// between scenes.
#pragma once

#include "game/state/SoleComponent.h"
#include "game/state/StoredValues.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
} // namespace engine

class MainMenuManager : public SoleComponent<MainMenuManager> {
public:
    // The level this screen treats as the last one.
    static constexpr int MaxLevel = StoredValues::TopUpgradeLevel;

    engine::SceneObject* SettingsButton = nullptr;
    engine::SceneObject* PlayButton = nullptr;
    // Upgrade items: pressable objects with the children "LevelText", "Price", "Coin"
    // and "Upgrade" (the marker shown while the next level can be bought).
    engine::SceneObject* ReloadItem = nullptr;
    engine::SceneObject* ResistanceItem = nullptr;
    engine::SceneObject* BallWeightItem = nullptr;
    engine::InputField* PseudoField = nullptr;
    engine::Text* CoinCount = nullptr;
    engine::Text* TrophyCount = nullptr;
    // The object carrying the rank panel.
    engine::SceneObject* RankContent = nullptr;

    // The items' "Upgrade" markers, found when the screen starts.
    engine::SceneObject* UpgradeReloadItem = nullptr;
    engine::SceneObject* UpgradeResistaneTower = nullptr;
    engine::SceneObject* UpgradeBallWeight = nullptr;

    void Create() override;
    void Start() override;

    void GoToMainMenu();
    void PlayClicked();
    void SettingsClicked();
    void UpgradeItem(int index);
    void ManageDisplayUpgrade();
    void ManageLevelMaxItemUpgrade(engine::SceneObject* item, int level, float price);
    void ResfreshDataPlayer();

private:
    void ShowCounts();

    // The battle that GoToMainMenu left, told to the host by the reloaded menu. Static:
    // it outlives the reload.
    enum class LeftBattle { None, Won, Lost };
    static inline LeftBattle leftBattle = LeftBattle::None;
};
