#include "game/scene/MainScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/battle/EffectsRandom.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/UiFactory.h"
#include "game/state/GameManager.h"

namespace MainScene {

void Register() {
    engine::SceneManager::Register(Name, Build);
    RegisterBattleTemplates();
}

void Build(engine::Scene& scene) {
    // Every build starts the effects from the game's seed, so a run's pictures repeat.
    EffectsRandom::Reseed(engine::Random::CurrentSeed());
    MainScreens screens;
    screens.MainMenu = &UiFactory::Screen(scene, "MainMenu", 10);
    screens.FindingOpponentMenu = &UiFactory::Screen(scene, "FindingOpponentMenu", 10);
    screens.TutorialMenu = &UiFactory::Screen(scene, "TutorialMenu", 10);
    screens.InGameMenu = &UiFactory::Screen(scene, "InGameMenu", 0);
    screens.WinMenu = &UiFactory::Screen(scene, "WinMenu", 10);
    screens.LoseMenu = &UiFactory::Screen(scene, "LoseMenu", 10);
    // Only the main menu is shown at load; the manager takes over from the first frame.
    for (engine::SceneObject* s : {screens.FindingOpponentMenu, screens.TutorialMenu, screens.InGameMenu,
                                   screens.WinMenu, screens.LoseMenu})
        s->SetActive(false);

    // The countdown: its label's text is its only state, starting at the seconds shown.
    // High over the opponent's cannon and under the HUD's cards, clear of both cannons.
    engine::SceneObject& counter = UiFactory::Rect(*screens.InGameMenu, "CounterStart", {0.5f, 0.84f}, {0, 0}, {600, 300});
    engine::SceneObject& counterText = UiFactory::Rect(counter, "Text", {0.5f, 0.5f}, {0, 0}, {600, 300});
    UiFactory::Label(counterText, "3", 220.0f, {255, 255, 255, 255});

    BuildBattleField(scene, screens);
    BuildMenuScreens(scene, screens);
    BuildBattleHud(scene, screens);

    engine::SceneObject& managerObject = scene.CreateObject("GameManager");
    auto& manager = managerObject.AddComponent<GameManager>();
    static_cast<MainScreens&>(manager) = screens;
    manager.CounterStart = &counter;
    MenuScreens::BuildSaveWarning(scene, managerObject);
}

} // namespace MainScene
