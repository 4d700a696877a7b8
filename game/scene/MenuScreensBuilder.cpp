// MenuScreensBuilder: the contents of the menu screens, each built in its own file
// (MenuMain, MenuFindingOpponent, MenuTutorial, MenuWin, MenuLose). The battle screen
// keeps only what the battle puts there, so nothing covers the field.
#include "game/scene/MainScene.h"
#include "game/scene/MenuScreens.h"

void BuildMenuScreens(engine::Scene&, const MainScreens& screens) {
    MenuScreens::BuildMainMenu(*screens.MainMenu);
    MenuScreens::BuildFindingOpponentMenu(*screens.FindingOpponentMenu);
    MenuScreens::BuildTutorialMenu(*screens.TutorialMenu);
    MenuScreens::BuildWinMenu(*screens.WinMenu);
    MenuScreens::BuildLoseMenu(*screens.LoseMenu);
}
