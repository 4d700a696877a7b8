// MenuScreensBuilder: the contents of the menu screens, each built in its own file
// (MenuMain, MenuFindingOpponent, MenuTutorial, MenuWin, MenuLose). The battle screen
// keeps only what the battle puts there, so nothing covers the field.
// The screens whose backdrop is nearly opaque (the main menu, the search, the end
// screens) cover the world: the renderer shows the world under them as it was when they
// opened. The tutorial's lighter backdrop shows the field at work behind it, so it does
// not.
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/scene/MainScene.h"
#include "game/scene/MenuScreens.h"

void BuildMenuScreens(engine::Scene&, const MainScreens& screens) {
    MenuScreens::BuildMainMenu(*screens.MainMenu);
    MenuScreens::BuildFindingOpponentMenu(*screens.FindingOpponentMenu);
    MenuScreens::BuildTutorialMenu(*screens.TutorialMenu);
    MenuScreens::BuildWinMenu(*screens.WinMenu);
    MenuScreens::BuildLoseMenu(*screens.LoseMenu);
    for (engine::SceneObject* screen : {screens.MainMenu, screens.FindingOpponentMenu, screens.WinMenu, screens.LoseMenu})
        screen->GetComponent<engine::Canvas>()->CoversWorld = true;
}
