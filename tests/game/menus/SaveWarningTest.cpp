// The banner for a device that refuses to keep the game's values: hidden while writes
// succeed, shown once when one is refused, gone after a few seconds, not shown again by
// later refusals or scene reloads, and the game plays on meanwhile.
#include "MenuSceneFixture.h"

#include "game/menus/SaveWarning.h"
#include "game/state/Constants.h"

namespace {

// A store whose device refuses every write once `refuse` is set, as a full or blocked
// browser storage does; the values stay in memory.
class RefusingStore : public engine::SettingsStore {
public:
    bool Refuse = false;

protected:
    void Persist() override {
        if (Refuse) writesRefused = true;
    }
};

class SaveWarningTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        engine::Settings::Use(&refusing);
    }
    static bool Shown() { return Object("SaveWarning").ActiveSelf(); }
    RefusingStore refusing;
};

TEST_F(SaveWarningTest, ShowsOnceWhenTheDeviceRefusesAWriteAndThePlayGoesOn) {
    refusing.SetInt(Constants::PLAYER_COIN_KEY, 5);
    Frames(30);
    EXPECT_FALSE(Shown()) << "writes that succeed show nothing";

    refusing.Refuse = true;
    refusing.SetInt(Constants::PLAYER_COIN_KEY, 6);
    Frames(1);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(TextOf("SaveWarning/Banner/Title"), "PROGRESS CAN'T BE SAVED");
    EXPECT_EQ(refusing.GetInt(Constants::PLAYER_COIN_KEY, 0), 6) << "the value is kept in memory";

    Tap("MainMenu/PlayButton");
    EXPECT_TRUE(DataState::IsFindingOpponentMenu()) << "the banner takes no taps";
    Frames(FramesFor(6.0));
    EXPECT_FALSE(Shown()) << "gone after a few seconds";

    refusing.SetInt(Constants::PLAYER_COIN_KEY, 7);
    Load();
    Frames(60);
    EXPECT_FALSE(Shown()) << "told once a run, not again after more refusals and a reload";
}

} // namespace
