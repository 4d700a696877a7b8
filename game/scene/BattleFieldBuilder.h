// BattleFieldBuilder: the battle field built from explicit numbers, for tests and tuning;
// MainScene's BuildBattleField builds it from BattleLayout's defaults.
#pragma once

namespace engine {
class Scene;
}
struct BattleLayout;
struct MainScreens;

void BuildBattleFieldWith(engine::Scene& scene, const MainScreens& screens, const BattleLayout& layout);
