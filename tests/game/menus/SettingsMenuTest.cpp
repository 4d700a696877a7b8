// The settings pop-out: icons from the stored switches, each button flips its own
// switch only, the settings button opens and closes it, and a restart shows the
// states last chosen.
#include "MenuSceneFixture.h"

#include "game/menus/SettingsMenu.h"
#include "game/menus/SettingsMenuItem.h"
#include "game/services/sound/SoundService.h"

namespace {

using Quorvale::Sound::SoundService;

// Works the settings pop-out by taps and checks each switch in three places: the SoundService
// state, the stored value and the icon. The settings button only toggles whether the two entries
// are active, and their icons can be read while they are hidden. A reload closes the pop-out but
// keeps the switches.
class SettingsMenuTest : public MenuSceneFixture {
protected:
    static constexpr const char* Sounds = "MainMenu/SettingsMenu/SoundsButton";
    static constexpr const char* Vibrate = "MainMenu/SettingsMenu/VibrateButton";

    // Open and Closed both need the two buttons to agree, so a pop-out with just one button
    // showing is neither and fails either check.
    static bool Open() { return Object(Sounds).ActiveSelf() && Object(Vibrate).ActiveSelf(); }
    static bool Closed() { return !Object(Sounds).ActiveSelf() && !Object(Vibrate).ActiveSelf(); }
};

TEST_F(SettingsMenuTest, TheSettingsButtonOpensAndClosesThePopOut) {
    Frames(1);
    EXPECT_TRUE(Closed()) << "hidden at load";
    Tap("MainMenu/SettingsButton");
    EXPECT_TRUE(Open());
    Tap("MainMenu/SettingsButton");
    EXPECT_TRUE(Closed()) << "two presses return it to its first state";
    EXPECT_TRUE(store.Values().empty()) << "opening the pop-out stores nothing";
}

TEST_F(SettingsMenuTest, EachButtonFlipsItsOwnSwitchAndShowsItAtOnce) {
    Frames(1);
    EXPECT_EQ(SpriteOf(Sounds), "Images/icon-sound-on");
    EXPECT_EQ(SpriteOf(Vibrate), "Images/icon-vibrate-on");
    Tap("MainMenu/SettingsButton");

    Tap(Sounds);
    EXPECT_FALSE(SoundService::GetStateSound());
    // The fallback is 1, so a switch that was never written would read as on and fail here.
    EXPECT_EQ(StoredInt("SOUND_KEY", 1), 0);
    EXPECT_EQ(SpriteOf(Sounds), "Images/icon-sound-off");
    EXPECT_TRUE(SoundService::GetStateVibrate()) << "the sound button leaves vibration alone";

    Tap(Vibrate);
    EXPECT_FALSE(SoundService::GetStateVibrate());
    EXPECT_EQ(SpriteOf(Vibrate), "Images/icon-vibrate-off");
    EXPECT_FALSE(SoundService::GetStateSound()) << "and the other way round";

    // A restart shows the states last chosen, with the pop-out closed again.
    Load();
    Frames(1);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(SpriteOf(Sounds), "Images/icon-sound-off");
    EXPECT_EQ(SpriteOf(Vibrate), "Images/icon-vibrate-off");

    // The reload closed the pop-out, so it is opened before its buttons are tapped, as a player
    // would have to.
    Tap("MainMenu/SettingsButton");
    Tap(Sounds);
    Tap(Vibrate);
    EXPECT_EQ(SpriteOf(Sounds), "Images/icon-sound-on");
    EXPECT_EQ(SpriteOf(Vibrate), "Images/icon-vibrate-on");
    EXPECT_TRUE(SoundService::GetStateSound() && SoundService::GetStateVibrate());
}

TEST_F(SettingsMenuTest, ACopiedEntryPointsAtItsOwnPictureAndRectangle) {
    // The copy must refer to its own components. If it kept the original's pointers, a press on
    // the copy would change the picture of the other entry.
    engine::SceneObject& copy = Scene().Spawn(Object(Sounds), &Object("MainMenu/SettingsMenu"));
    const auto* item = copy.GetComponent<SettingsMenuItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ImageItem, copy.GetComponent<engine::Image>());
    EXPECT_EQ(item->TransformItem, copy.GetComponent<engine::RectTransform>());
}

} // namespace
