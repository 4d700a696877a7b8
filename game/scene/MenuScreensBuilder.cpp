// MenuScreensBuilder: the contents of the menu screens.
#include "game/scene/MainScene.h"

void BuildMenuScreens(engine::Scene&, const MainScreens&) {}
