// BattleHudTest: the battle's HUD in the whole scene: each side's floors left follow its
// tower, the opponent's nickname and flag are the search labels' as they stand, the
// player's card glows once its tower is down to two floors, and the crush banner names
// the side that won during the three seconds before the end screens.
#include "../menus/MenuSceneFixture.h"
#include "../TowerFloors.h"

#include "app/common/GameSetup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleHud.h"
#include "game/battle/TowerController.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/scene/MainScene.h"

namespace {

class BattleHudTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        scene = &Scene();
        sinkshot::StartBattleDirectly();
        Frames(2);
        battle = scene->FindRoot("InGameMenu");
        hud = battle->Find("Hud");
        player = scene->FindRoot("TowerPlayer")->GetComponent<TowerController>();
        bot = scene->FindRoot("TowerBot")->GetComponent<TowerController>();
    }
    std::string TextOf(const char* card, const char* name) const {
        return hud->Find(card)->Find(name)->GetComponent<engine::Text>()->text;
    }
    engine::Scene* scene = nullptr;
    engine::SceneObject* battle = nullptr;
    engine::SceneObject* hud = nullptr;
    TowerController* player = nullptr;
    TowerController* bot = nullptr;
};

TEST_F(BattleHudTest, FloorsNamesAndTheLowTowerWarning) {
    EXPECT_EQ(TextOf("PlayerCard", "Floors"), "8");
    EXPECT_EQ(TextOf("BotCard", "Floors"), "8");
    EXPECT_EQ(TextOf("PlayerCard", "PlayerName"), "Player1");

    auto* search = FindingOpponentManager::Instance;
    ASSERT_NE(search, nullptr);
    search->BotPlayerPseudo->text = "FrostWhite";
    search->BotPlayerCountry->SpritePath = "Images/Countries/241-japan";
    SetFloors(*bot, 5);
    SetFloors(*player, 3);
    Frames(1);
    EXPECT_EQ(TextOf("BotCard", "BotName"), "FrostWhite");
    EXPECT_EQ(hud->Find("BotCard")->Find("BotFlag")->GetComponent<engine::Image>()->SpritePath,
              "Images/Countries/241-japan");
    EXPECT_EQ(TextOf("BotCard", "Floors"), "5");
    EXPECT_EQ(TextOf("PlayerCard", "Floors"), "3");
    auto* glow = hud->Find("LowGlow")->GetComponent<engine::Image>();
    EXPECT_FALSE(glow->Enabled) << "three floors are not low yet";

    SetFloors(*player, BattleHud::LowFloors);
    Frames(1);
    EXPECT_TRUE(glow->Enabled);
    EXPECT_EQ(hud->Find("PlayerCard")->Find("Floors")->GetComponent<engine::Text>()->Color, BattleHud::Warning);
}

TEST_F(BattleHudTest, TheCrushBannerNamesTheWinnerDuringTheThreeSeconds) {
    while (!DataState::IsPlaying()) Frames(1);
    engine::SceneObject* banner = hud->Find("CrushBanner");
    EXPECT_FALSE(banner->ActiveSelf());
    SetFloors(*bot, 0); // the player's side crushes the bot's tower
    Frames(1);
    ASSERT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(banner->Find("Winner")->GetComponent<engine::Text>()->text, "Player1 WINS!");
    SetFloors(*player, 0); // a late ball changes nothing of the outcome
    Frames(60);
    EXPECT_EQ(banner->Find("Winner")->GetComponent<engine::Text>()->text, "Player1 WINS!");
    Frames(150);
    EXPECT_FALSE(banner->ActiveSelf()) << "the end screen has taken over";
}

} // namespace
