// SoundServiceTest: the two switches in the store, one emitter object per sound, the
// switches' effect on playing and vibrating, and the sound table's paths.
#include "../../GameTestFixture.h"

#include "tests/support/TempFolder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioLog.h"
#include "engine/EngineContext.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FileSettingsStore.h"
#include "game/services/sound/SoundService.h"
#include "game/services/sound/SoundsHelper.h"

#include <optional>
#include <vector>

namespace {

using Quorvale::Sound::SoundService;
using Sound = SoundsHelper::Sound;

// Plays sounds through the service in an otherwise empty scene and checks what reaches the store,
// the scene and the audio log. The two switches live in the settings store, and the service
// consults them before it plays or vibrates. Tests see a sound from two sides: the log counts
// plays by clip path, and SoundObjects finds the scene objects that were made for it.
class SoundServiceTest : public GameTestFixture {
protected:
    void SetUp() override {
        // The reset comes first, so that the settings, asset root and scene put in place below are
        // made on a fresh engine.
        engine::EngineContext::Get().Reset();
        GameTestFixture::SetUp();
        engine::Resources::SetRoot(SINKSHOT_SOURCE_DIR "/assets");
        // The scene's builder adds nothing, so the objects named "Sound" that a test finds come
        // from its own calls.
        engine::SceneManager::Register("SoundTest", [](engine::Scene&) {});
        engine::SceneManager::LoadNow("SoundTest");
    }
    void TearDown() override {
        engine::EngineContext::Get().Reset();
        GameTestFixture::TearDown();
    }

    // Returns the matching roots in scene order. The scene owns them, so the pointers are good
    // only while it keeps those objects.
    std::vector<engine::SceneObject*> SoundObjects() const {
        std::vector<engine::SceneObject*> found;
        for (const auto& root : engine::SceneManager::Active()->Roots())
            if (root->Name == "Sound") found.push_back(root.get());
        return found;
    }
};

TEST_F(SoundServiceTest, AFreshInstallPlaysAndVibrates) {
    // Nothing has been stored yet, so both switches read as on by default.
    EXPECT_TRUE(SoundService::GetStateSound());
    EXPECT_TRUE(SoundService::GetStateVibrate());
    SoundsHelper::PlaySound(Sound::SHOOT);
    SoundService::Vibrate();
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/shoot"), 1);
    EXPECT_EQ(engine::AudioLog::Vibrations(), 1);
    ASSERT_EQ(SoundObjects().size(), 1u);
    EXPECT_EQ(SoundObjects()[0]->GetComponent<engine::AudioEmitter>()->PlayCount(), 1);
}

TEST_F(SoundServiceTest, FlippingSoundStoresTheSwitchAndReportsItReadBack) {
    std::vector<bool> reported;
    SoundService::EnableOrDisableSound([&](bool state) { reported.push_back(state); });
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.GetInt("SOUND_KEY", -1), 0);
    SoundService::EnableOrDisableSound([&](bool state) { reported.push_back(state); });
    EXPECT_EQ(store.GetInt("SOUND_KEY", -1), 1);
    // The callback has run by the time each call returns, and it receives the new state: on
    // becomes off, then on again.
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));

    // The callback is optional. Two flips have brought sound back to on, so this third one
    // switches it off, while vibration is flipped for the first time.
    SoundService::EnableOrDisableSound();
    EXPECT_FALSE(SoundService::GetStateSound());
    SoundService::EnableOrDisableVibrate();
    EXPECT_FALSE(SoundService::GetStateVibrate());
    EXPECT_EQ(store.GetInt("VIBRATE_KEY", -1), 0);
}

TEST_F(SoundServiceTest, SwitchedOffNothingPlaysAndNoObjectIsMade) {
    SoundService::SetStateSound(false);
    SoundService::SetStateVibrate(false);
    SoundsHelper::PlaySound(Sound::EXPLODE);
    SoundService::Vibrate();
    // With the switch off the service stops before it makes an object, so the scene stays empty as
    // well as the log.
    EXPECT_TRUE(SoundObjects().empty());
    EXPECT_TRUE(engine::AudioLog::Plays().empty());
    EXPECT_EQ(engine::AudioLog::Vibrations(), 0);
}

TEST_F(SoundServiceTest, EachSoundHasItsOwnEmitterAndMissingClipsAreSilent) {
    SoundsHelper::PlaySound(Sound::BALL_ENTERED);
    SoundsHelper::PlaySound(Sound::BALL_ENTERED);
    SoundService::PlaySound(nullptr);
    const auto objects = SoundObjects();
    // Two plays of one clip make two objects, and the null clip makes a third. The check on
    // objects[2] relies on the roots standing in the order they were made.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NE(objects[0]->GetComponent<engine::AudioEmitter>(), objects[1]->GetComponent<engine::AudioEmitter>());
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/ball-entered"), 2);
    EXPECT_EQ(objects[2]->GetComponent<engine::AudioEmitter>()->PlayCount(), 0);
}

TEST_F(SoundServiceTest, TheTableNamesSevenClipsAndNothingElse) {
    const std::pair<Sound, const char*> table[] = {
        {Sound::WIN_COIN, "Sounds/add-coin"},   {Sound::VICTORY, "Sounds/victory-applause"},
        {Sound::EXPLODE, "Sounds/explode"},     {Sound::PERFECT, "Sounds/perfect"},
        {Sound::SPEED_BOOST, "Sounds/speed-boost"}, {Sound::SHOOT, "Sounds/shoot"},
        {Sound::BALL_ENTERED, "Sounds/ball-entered"},
    };
    for (const auto& [sound, path] : table) {
        auto clip = SoundsHelper::GetAudioClipByEnum(sound);
        ASSERT_TRUE(clip) << path;
        EXPECT_EQ(clip->Path, path);
    }
    // Values outside the table, and a key with no clip behind it, give null instead of some
    // default clip.
    EXPECT_EQ(SoundsHelper::GetAudioClipByEnum(static_cast<Sound>(7)), nullptr);
    EXPECT_EQ(SoundsHelper::GetAudioClipByEnum(static_cast<Sound>(-1)), nullptr);
    EXPECT_EQ(SoundsHelper::GetAudioClipByKey("no-such-sound"), nullptr);
}

TEST_F(SoundServiceTest, TheSwitchesSurviveARestart) {
    // Declared before the stores, the folder outlives them both.
    TempFolder folder;
    {
        engine::FileSettingsStore disk(folder.path);
        engine::Settings::Use(&disk);
        // Both switches are on by default, so one flip each leaves them off. Reading off later can
        // then only come from the saved file, not from a default.
        SoundService::EnableOrDisableSound();
        SoundService::EnableOrDisableVibrate();
    }
    engine::FileSettingsStore reopened(folder.path);
    engine::Settings::Use(&reopened);
    EXPECT_FALSE(SoundService::GetStateSound());
    EXPECT_FALSE(SoundService::GetStateVibrate());
    // The reopened store is a local, so the settings are pointed back at the fixture's store
    // before it is destroyed.
    engine::Settings::Use(&store);
}

} // namespace
