// BattleFieldBuilder: the battle field of the main scene (towers, cannons, camera, ground)
// and the templates it spawns from.
#include "game/scene/MainScene.h"

void BuildBattleField(engine::Scene&, const MainScreens&) {}
void RegisterBattleTemplates() {}
