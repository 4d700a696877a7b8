// The main menu: what a fresh install shows, buying levels with the exact price, the
// top level, the nickname kept on every edit, Play, the way back that reloads, and the
// host told of each return from a battle.
#include "MenuSceneFixture.h"

#include "engine/platform/HostMoments.h"
#include "engine/ui/InputField.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/menus/MainMenuManager.h"

#include <string>
#include <vector>

namespace {

// Exercises the main menu through taps and direct calls, and checks the results in the store, the
// labels and the records in DataState. The shop tests work from the Items table, which pairs a
// card's object name with the key its level is stored under. A value put straight into the store
// needs a reload to be shown, so those tests write first and then call Restart(); a purchase or a
// nickname edit goes the other way, from widget to store. Returning to the menu replaces the whole
// scene, so objects of the old one must not be used afterwards.
struct Item {
    const char* Name;
    const char* LevelKey;
};
constexpr Item Items[] = {
    {"ReloadItem", "PlayerUpgradeItem1"},
    {"ResistanceItem", "PlayerUpgradeItem2"},
    {"BallWeightItem", "PlayerUpgradeItem3"},
};

class MainMenuManagerTest : public MenuSceneFixture {
protected:
    // Without a child this is the card itself, which is what a buying tap hits; ItemPath(Items[0],
    // "Price") gives MainMenu/ReloadItem/Price.
    static std::string ItemPath(const Item& item, const char* child = nullptr) {
        return std::string("MainMenu/") + item.Name + (child ? std::string("/") + child : "");
    }
    static bool Shown(const std::string& path) { return Object(path).ActiveSelf(); }
    // After a change of the store, the menu shows it once the scene is loaded again.
    void Restart() {
        Load();
        Frames(1);
    }
};

TEST_F(MainMenuManagerTest, AFreshInstallShowsDefaultsAndNoUpgradeMarker) {
    Frames(1);
    EXPECT_EQ(MainMenuManager::Instance->PseudoField->GetText(), "Player1");
    EXPECT_EQ(TextOf("MainMenu/CoinCount"), "0");
    EXPECT_EQ(TextOf("MainMenu/TrophyCount"), "0");
    for (const Item& item : Items) {
        EXPECT_EQ(TextOf(ItemPath(item, "LevelText")), "LVL 1") << item.Name;
        EXPECT_EQ(TextOf(ItemPath(item, "Price")), "15") << item.Name;
        EXPECT_TRUE(Shown(ItemPath(item, "Price")) && Shown(ItemPath(item, "Coin"))) << item.Name;
        EXPECT_FALSE(Shown(ItemPath(item, "Upgrade"))) << item.Name;
    }
    EXPECT_EQ(TextOf("MainMenu/RankContent/CurrentRankName"), "BRONZE");
    EXPECT_TRUE(store.Values().empty()) << "showing the menu stores nothing";
}

TEST_F(MainMenuManagerTest, TheExactPriceBuysOneLevelAndTheMarkersFollowTheCoins) {
    for (const Item& bought : Items) {
        // Each round starts over from level 1 and 15 coins; otherwise the last round's purchase
        // would leave one card at level 2 and no coins to spend.
        for (const Item& item : Items) store.SetInt(item.LevelKey, 1);
        store.SetInt("PlayerCoin", 15);
        Restart();
        // The price is also 15, so the marker has to appear at equality, not just above the price.
        for (const Item& item : Items) EXPECT_TRUE(Shown(ItemPath(item, "Upgrade"))) << item.Name << ": 15 coins buy it";
        const auto playerBefore = DataState::Player;
        const auto botBefore = DataState::BotPlayer;

        Tap(ItemPath(bought));
        EXPECT_EQ(StoredInt(bought.LevelKey, 1), 2) << bought.Name;
        EXPECT_EQ(StoredInt("PlayerCoin", 0), 0) << bought.Name;
        EXPECT_EQ(TextOf("MainMenu/CoinCount"), "0");
        EXPECT_EQ(TextOf(ItemPath(bought, "LevelText")), "LVL 2");
        EXPECT_EQ(TextOf(ItemPath(bought, "Price")), "20");
        // With 0 coins left no card can be afforded, neither the bought one at 20 nor the others
        // still at 15, so all three markers go out.
        for (const Item& item : Items) {
            EXPECT_FALSE(Shown(ItemPath(item, "Upgrade"))) << item.Name << " after buying " << bought.Name;
            if (&item != &bought) {
                EXPECT_EQ(StoredInt(item.LevelKey, 1), 1) << item.Name;
            }
        }
        EXPECT_NE(DataState::Player, playerBefore) << "both records are replaced after a purchase";
        EXPECT_NE(DataState::BotPlayer, botBefore);
    }
}

TEST_F(MainMenuManagerTest, TheTopLevelShowsMaxInItsPillHidesItsPriceAndBuysNothing) {
    // The step from level 9 costs 55, so 555 coins leave 500 after the purchase, still plenty for
    // the other cards at 15.
    store.SetInt("PlayerCoin", 555);
    store.SetInt("PlayerUpgradeItem2", 9);
    Restart();
    const Item& top = Items[1];
    // Tests position, not visibility: true when the centre of the level text falls inside the
    // price bar's rectangle. Both are read afresh on each call, so it serves before and after the
    // purchase.
    const auto levelInPill = [](const Item& item) {
        return Object(ItemPath(item, "PriceBar")).GetComponent<engine::RectTransform>()->WorldRect().Contains(
            Centre(ItemPath(item, "LevelText")));
    };
    EXPECT_FALSE(levelInPill(top)) << "below the top level the pill holds the price";
    // The last level bought in place, without a reload: the card changes as it stands.
    Tap(ItemPath(top));
    EXPECT_EQ(StoredInt("PlayerCoin", 0), 500);
    EXPECT_EQ(TextOf(ItemPath(top, "LevelText")), "LVL MAX");
    EXPECT_FALSE(Shown(ItemPath(top, "Price")));
    EXPECT_FALSE(Shown(ItemPath(top, "Coin")));
    EXPECT_TRUE(Shown(ItemPath(top, "PriceBar")));
    EXPECT_TRUE(levelInPill(top)) << "no empty pill: it holds the level text";
    // World y grows upward, so the smaller value is the lower one.
    EXPECT_LT(Centre(ItemPath(top, "PriceBar")).y, Centre(ItemPath(top)).y) << "in the card's lower half";
    EXPECT_FALSE(levelInPill(Items[0]));
    EXPECT_FALSE(Shown(ItemPath(top, "Upgrade")));
    EXPECT_TRUE(Shown(ItemPath(Items[0], "Upgrade")));

    const auto botBefore = DataState::BotPlayer;
    // 500 coins would more than cover the last price of 55, so it is the level limit that refuses
    // this press, not a lack of coins.
    Tap(ItemPath(top));
    EXPECT_EQ(StoredInt("PlayerCoin", 0), 500);
    EXPECT_EQ(StoredInt(top.LevelKey, 1), 10);
    EXPECT_EQ(TextOf(ItemPath(top, "LevelText")), "LVL MAX");
    EXPECT_NE(DataState::BotPlayer, botBefore) << "a refused press still refreshes and draws the opponent anew";

    // An index outside the three items buys nothing either, and refreshes the same way.
    MainMenuManager::Instance->UpgradeItem(4);
    EXPECT_EQ(StoredInt("PlayerCoin", 0), 500);
}

TEST_F(MainMenuManagerTest, EveryEditOfTheNicknameIsStoredAndAnEmptyOneStaysEmpty) {
    Frames(1);
    engine::InputField& field = *MainMenuManager::Instance->PseudoField;
    for (const char* text : {"A", "Ad", "Ada"}) {
        field.SetText(text);
        // The "?" fallback would show up here if an edit had not reached the store.
        EXPECT_EQ(store.GetString("PlayerPseudo", "?"), text);
    }
    Restart();
    EXPECT_EQ(MainMenuManager::Instance->PseudoField->GetText(), "Ada");
    MainMenuManager::Instance->PseudoField->SetText("");
    Restart();
    EXPECT_EQ(MainMenuManager::Instance->PseudoField->GetText(), "") << "a stored empty nickname is not Player1";
}

TEST_F(MainMenuManagerTest, PlayInTheVeryFirstFrameStartsTheSearchAndHidesTheMenu) {
    // The buttons are wired when the screen is created: a tap in frame 1 already counts.
    Tap("MainMenu/PlayButton");
    EXPECT_EQ(DataState::GameState, GameState::FINDING_OPPONENT);
    EXPECT_FALSE(Object("MainMenu").ActiveSelf());
    Frames(1);
    EXPECT_TRUE(Object("FindingOpponentMenu").ActiveSelf());
}

TEST_F(MainMenuManagerTest, GoingBackToTheMenuReloadsTheSceneWithTheStoredFigures) {
    Frames(1);
    // A handle can be asked whether its object still exists; a plain reference would dangle once
    // the scene is replaced.
    const engine::ObjectHandle before(&Object("MainMenu"));
    DataState::GameState = GameState::END_GAME_WIN;
    store.SetInt("PlayerCoin", 30);
    store.SetInt("PlayerTrophy", 9);
    MainMenuManager::Instance->GoToMainMenu();
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
    EXPECT_TRUE(before.IsAlive()) << "the reload waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(before.IsAlive()) << "every object of the scene is new";
    EXPECT_EQ(TextOf("MainMenu/CoinCount"), "30");
    EXPECT_EQ(TextOf("MainMenu/TrophyCount"), "9");
    EXPECT_TRUE(Object("MainMenu").ActiveSelf());
}

TEST_F(MainMenuManagerTest, TheHostHearsEachReturnFromABattleOnceFromTheReloadedMenu) {
    Frames(1); // a first load tells nothing (and lets go of what an earlier scene left)
    std::vector<std::string> heard;
    engine::HostMoments::Listen([&heard](bool won) {
        // Judged inside the callback, so the recorded text tells the state at the moment of the
        // call, not at the end of the frame.
        const bool onMenu = DataState::IsMainMenu() && Object("MainMenu").ActiveSelf();
        heard.push_back(std::string(won ? "won" : "lost") + (onMenu ? " on the menu" : " elsewhere"));
    });
    Frames(30);
    EXPECT_TRUE(heard.empty()) << "nothing at load";

    for (GameState end : {GameState::END_GAME_WIN, GameState::END_GAME_LOOSE}) {
        // GoToMainMenu() overwrites the phase with MAIN_MENU, so the outcome has to be in place
        // before it is called.
        DataState::GameState = end;
        const engine::ObjectHandle oldScene(&Object("MainMenu"));
        MainMenuManager::Instance->GoToMainMenu();
        // This frame ends with the reload; the next one is run by the new scene, which gives it
        // the chance to tell the host.
        Frames(1);
        ASSERT_FALSE(oldScene.IsAlive()) << "the scene was loaded again";
        Frames(1);
    }
    Frames(30);
    Tap("MainMenu/PlayButton");
    Frames(30);
    // Comparing the whole list checks count and order together: a repeated notice, or one caused
    // by Play, would add a third entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"won on the menu", "lost on the menu"}))
        << "once a return, from the new scene, and nothing when a battle starts";
    engine::HostMoments::Reset();
}

} // namespace
