// The opponent search: twenty draws 0.15 s apart at any frame rate, a 2 s hold, then
// the tutorial; every draw from the tables; a new search after a reload draws again.
#include "MenuSceneFixture.h"

#include "game/menus/FindingOpponentManager.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/PseudoGenerator.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// Runs a whole opponent search frame by frame and checks its timing and what it shows. Run starts
// the search, steps the engine and notes time, nickname, trophies and flag whenever DrawsMade
// changes; the tests then judge the returned record. DataState::GameState is what ends a run, so a
// test that searches twice must first leave the tutorial phase.
class FindingOpponentManagerTest : public MenuSceneFixture {
protected:
    struct Search {
        std::vector<double> DrawTimes; // seconds after the press
        // Stays -1 when the 10 s limit ends the loop first, so a search that hangs fails the time
        // checks instead of blocking the run.
        double TutorialTime = -1.0;
        std::vector<std::string> Nicknames, Trophies, Flags;
    };

    // Starts a search and runs frames of `dt` until the tutorial phase (or 10 s).
    static Search Run(float dt) {
        Search search;
        FindingOpponentManager& screen = *FindingOpponentManager::Instance;
        const double start = engine::Time::GameTime();
        screen.GoToFindingOpponent();
        int seen = screen.DrawsMade();
        while (engine::Time::GameTime() - start < 10.0 && DataState::GameState != GameState::TUTORIAL) {
            engine::Engine::Frame(dt);
            // One entry is kept per frame in which the count changed. Two draws in one frame would
            // give a single entry, so a size of 20 also shows that the draws fell in separate
            // frames.
            if (screen.DrawsMade() != seen) {
                seen = screen.DrawsMade();
                search.DrawTimes.push_back(engine::Time::GameTime() - start);
                search.Nicknames.push_back(screen.BotPlayerPseudo->text);
                search.Trophies.push_back(screen.BotPlayerTrophies->text);
                search.Flags.push_back(screen.BotPlayerCountry->SpritePath);
            }
        }
        if (DataState::GameState == GameState::TUTORIAL) search.TutorialTime = engine::Time::GameTime() - start;
        return search;
    }
};

TEST_F(FindingOpponentManagerTest, TwentyDrawsComeAFifteenthApartAndTheTutorialTwoSecondsAfterTheLast) {
    Frames(1);
    const Search search = Run(Dt);
    ASSERT_EQ(search.DrawTimes.size(), 20u);
    // Times are measured from the press and not from the previous draw, so small overruns would
    // add up and show: draw 20 is due at 20 * 0.15 = 3.0 s, give or take half a frame.
    for (size_t i = 0; i < search.DrawTimes.size(); ++i)
        EXPECT_NEAR(search.DrawTimes[i], 0.15 * static_cast<double>(i + 1), Dt * 0.5) << "draw " << i + 1;
    EXPECT_NEAR(search.TutorialTime, search.DrawTimes.back() + 2.0, Dt * 0.5);
    EXPECT_NEAR(search.TutorialTime, 5.0, Dt * 0.5);
}

TEST_F(FindingOpponentManagerTest, ExactlyTwentyDrawsAtAnyFrameRateAndNoTutorialBeforeFiveSeconds) {
    for (const float dt : {1.0f / 144.0f, 1.0f / 30.0f, 0.1f}) {
        Load();
        // The previous pass ended in the tutorial phase, which is also Run's stop condition.
        DataState::GameState = GameState::MAIN_MENU;
        Frames(1);
        const Search search = Run(dt);
        EXPECT_EQ(search.DrawTimes.size(), 20u) << "dt " << dt;
        EXPECT_GE(search.TutorialTime, 5.0 - 1e-3) << "dt " << dt;
        // Twenty draw waits and the hold make 21 waits, each allowed one frame of overrun. At dt
        // 0.1 the bound is 5.0 + 2.1 = 7.1 s, still inside Run's 10 s limit.
        EXPECT_LT(search.TutorialTime, 5.0 + 21 * dt) << "each wait ends within a frame of its time";
    }
}

TEST_F(FindingOpponentManagerTest, ShowsThePlayerAndDrawsOnlyFromTheTables) {
    store.SetString("PlayerPseudo", "Ada");
    store.SetInt("PlayerTrophy", 50);
    // SetUp has already loaded the scene on an empty store, so it is loaded again to pick up the
    // two values.
    Load();
    Frames(1);
    const Search search = Run(Dt);
    EXPECT_EQ(FindingOpponentManager::Instance->PlayerPseudo->text, "Ada");
    EXPECT_EQ(FindingOpponentManager::Instance->PlayerTrophies->text, "50");
    for (size_t i = 0; i < search.Nicknames.size(); ++i) {
        EXPECT_NE(std::find(PseudoGenerator::Pseudos.begin(), PseudoGenerator::Pseudos.end(), search.Nicknames[i]),
                  PseudoGenerator::Pseudos.end())
            << search.Nicknames[i];
        const int trophies = std::stoi(search.Trophies[i]);
        // With 50 trophies stored, an opponent may have from 6 fewer to 5 more.
        EXPECT_TRUE(trophies >= 44 && trophies <= 55) << trophies;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(search.Flags[i].rfind("Images/Countries/", 0), 0u) << search.Flags[i];
        EXPECT_TRUE(std::filesystem::exists(SINKSHOT_SOURCE_DIR "/assets/" + search.Flags[i] + ".png")) << search.Flags[i];
    }
}

TEST_F(FindingOpponentManagerTest, ASearchAfterTheReturnToTheMenuStartsFromZeroAgain) {
    Frames(1);
    EXPECT_EQ(Run(Dt).DrawTimes.size(), 20u);
    DataState::GameState = GameState::END_GAME_WIN;
    MainMenuManager::Instance->GoToMainMenu();
    // The reload happens at the end of this frame; Instance is read again afterwards because the
    // old screen is gone.
    Frames(1);
    EXPECT_EQ(FindingOpponentManager::Instance->DrawsMade(), 0);
    EXPECT_EQ(Run(Dt).DrawTimes.size(), 20u);
}

} // namespace
