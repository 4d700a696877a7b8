// BattleDumpTest: the battle's part of the state dump reads both sides' towers and
// cannons from the live scene, and is empty where there is no battle field.
#include "BattleFixture.h"

#include "game/battle/BattleDump.h"

namespace {

// Only the player's side is changed, through a floor placement and one shot. The bot is left as
// built, so a dump that mixed up the two sides would show in its values.
class BattleDumpTest : public BattleFixture {};

TEST_F(BattleDumpTest, BothSidesTowersAndCannonsAreRead) {
    Build();
    Frames(1);
    // With 40 of resistance over 8 floors each floor takes 5, so 6 standing floors mean (8 - 6) *
    // 5 + 2.5 = 12.5 received.
    SetFloors(*playerTower, 6);
    player->ShootBall();
    const auto towers = BattleDump::Towers();
    EXPECT_FLOAT_EQ(towers["player"]["WeightBalls"].get<float>(), 12.5f);
    EXPECT_EQ(towers["player"]["DestroyedFloors"], 2);
    EXPECT_FLOAT_EQ(towers["player"]["TopHeight"].get<float>(), playerTower->TowerTopStartPosition.y - 0.5f);
    EXPECT_EQ(towers["bot"]["DestroyedFloors"], 0);

    const auto cannons = BattleDump::Cannons();
    EXPECT_EQ(cannons["player"]["IsReload"], false);
    EXPECT_FLOAT_EQ(cannons["player"]["Fever"].get<float>(), 0.2f);
    EXPECT_EQ(cannons["player"]["CountShot"], 1);
    EXPECT_NEAR(cannons["player"]["Yaw"].get<float>(), 8.8f, 1e-4f);
    EXPECT_NEAR(cannons["player"]["Barrel"].get<float>(), BattleLayout{}.PlayerStartBarrel, 1e-4f);
    EXPECT_EQ(cannons["bot"]["IsReload"], true);
    EXPECT_EQ(cannons["bot"]["CountShot"], 0);
    EXPECT_EQ(cannons["bot"]["Yaw"], 0.0f);
    EXPECT_EQ(cannons["bot"]["Power"], bot->Power);
}

TEST_F(BattleDumpTest, ASceneWithoutABattleFieldDumpsNothing) {
    // Once loaded, this is the active scene, and it holds no tower or cannon; both calls must then
    // give an empty JSON object, which does not compare equal to null.
    engine::SceneManager::Register("Empty", [](engine::Scene& scene) { scene.CreateObject("Nothing"); });
    engine::SceneManager::LoadNow("Empty");
    EXPECT_EQ(BattleDump::Towers(), nlohmann::json::object());
    EXPECT_EQ(BattleDump::Cannons(), nlohmann::json::object());
}

} // namespace
