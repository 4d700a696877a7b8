// BattleHudTest: the battle's HUD in the whole scene: each side's floors left follow its
// tower, the opponent's nickname and flag are the search labels' as they stand once the
// search has drawn ("OPPONENT" before), the player's card glows once its tower is down
// to two floors, and the crush banner says who won, in the colour of the outcome, during
// the three seconds before the end screens.
#include "../menus/MenuSceneFixture.h"
#include "../TowerFloors.h"

#include "app/common/GameSetup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "game/battle/CrushBanner.h"
#include "game/battle/BattleHud.h"
#include "game/battle/TowerController.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/scene/MainScene.h"

namespace {

class BattleHudTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        StartBattle();
    }
    // A battle straight from a fresh scene, as the automation starts one (no search).
    void StartBattle() {
        Load();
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
    EXPECT_EQ(TextOf("BotCard", "BotName"), "OPPONENT") << "no search, no drawn name: not its placeholder";
    EXPECT_FALSE(hud->Find("BotCard")->Find("BotFlag")->GetComponent<engine::Image>()->Enabled);
    search->LoadBotInformations();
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

TEST_F(BattleHudTest, TheCrushBannerSaysWhoWonInTheOutcomesColour) {
    struct Case {
        const char* Pseudo;   // the player's stored nickname
        const char* BotName;  // the search's draw; null: no search
        bool PlayerWins;
        const char* Title;    // null: the name is cut (checked below)
    };
    const Case cases[] = {
        {"Ada", nullptr, true, "YOU WIN!"},
        {"", "FrostWhite", true, "YOU WIN!"}, // never "YOU WINS!", whatever the nickname
        {"Ada", "FrostWhite", false, "FrostWhite WINS!"},
        {"Ada", nullptr, false, "OPPONENT WINS!"},
        {"Ada", "WWWWWWWWWWWWWWWW", false, nullptr},
    };
    ASSERT_GT(engine::TextFit::LineWidth("W", 100.0f), 0.0f) << "the display font is needed to measure";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.BotName ? c.BotName : "(no search)") + (c.PlayerWins ? ", the player wins" : ", the bot wins"));
        store.SetString("PlayerPseudo", c.Pseudo);
        DataState::GameState = GameState::MAIN_MENU;
        StartBattle();
        if (c.BotName) {
            FindingOpponentManager::Instance->LoadBotInformations();
            FindingOpponentManager::Instance->BotPlayerPseudo->text = c.BotName;
        }
        while (!DataState::IsPlaying()) Frames(1);
        EXPECT_EQ(TextOf("PlayerCard", "PlayerName"), *c.Pseudo ? c.Pseudo : "YOU") << "an empty nickname leaves no blank card";
        engine::SceneObject* banner = hud->Find("CrushBanner");
        EXPECT_FALSE(banner->ActiveSelf());
        SetFloors(c.PlayerWins ? *bot : *player, 0);
        Frames(1);
        ASSERT_TRUE(banner->ActiveSelf());
        const engine::Text& title = *banner->Find("Winner")->GetComponent<engine::Text>();
        const std::string shown = title.text;
        if (c.Title) {
            EXPECT_EQ(shown, c.Title);
        } else {
            const std::string suffix = "\xE2\x80\xA6 WINS!";
            ASSERT_GT(shown.size(), suffix.size());
            EXPECT_EQ(shown.substr(shown.size() - suffix.size()), suffix) << shown;
            const engine::FittedText fitted =
                engine::TextFit::Fit(title, title.Object().GetComponent<engine::RectTransform>()->WorldRect().Size().x);
            EXPECT_EQ(fitted.Shown, shown) << "fits whole at the smallest size, the suffix included";
        }
        EXPECT_EQ(banner->GetComponent<engine::Image>()->Color,
                  c.PlayerWins ? CrushBanner::VictoryColor : CrushBanner::DefeatColor);
        SetFloors(c.PlayerWins ? *player : *bot, 0); // a late ball changes nothing of the outcome
        Frames(60);
        EXPECT_EQ(title.text, shown);
        Frames(150);
        EXPECT_FALSE(banner->ActiveSelf()) << "the end screen has taken over";
    }
}

} // namespace
