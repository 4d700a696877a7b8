// The sound device under load, on OpenAL's null output (so the pool really plays and
// ends clips on any machine), and without any device at all.
#include "engine/backend/openal/OpenAlDevice.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using engine::backend::OpenAlDevice;

namespace {
// OpenAL picks its drivers once per process: each case runs in a fresh one.
void UseDrivers(const char* drivers) {
    setenv("ALSOFT_DRIVERS", drivers, 1);
    engine::Resources::SetRoot(std::string(SINKSHOT_SOURCE_DIR) + "/assets");
}

int PlayAThousandShots() {
    UseDrivers("null");
    OpenAlDevice device;
    const auto shoot = engine::Resources::LoadAudioClip("Sounds/shoot");
    if (device.Silent() || !shoot) return 3;
    for (int i = 0; i < 1000; ++i) {
        device.PlayOneShot(*shoot, 0.5f);
        if (device.PlayingVoices() > OpenAlDevice::MaxVoices) return 4;
    }
    if (device.PlayingVoices() != OpenAlDevice::MaxVoices) return 5;
    device.Pause();
    if (device.PlayingVoices() != 0) return 6;
    device.Resume();
    // Clips end on their own and give their voices back.
    for (int wait = 0; wait < 100 && device.PlayingVoices() > 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return device.PlayingVoices() == 0 ? 0 : 7;
}

int PlayWithoutDevice() {
    UseDrivers("no-such-driver");
    OpenAlDevice device;
    const engine::AudioClip missing{"Sounds/none", "/no/such/file.wav"};
    const auto shoot = engine::Resources::LoadAudioClip("Sounds/shoot");
    for (int i = 0; i < 100; ++i) {
        device.PlayOneShot(missing, 1.0f);
        if (shoot) device.PlayOneShot(*shoot, 1.0f);
    }
    device.Pause();
    device.Resume();
    return device.Silent() ? 0 : 1;
}

int PlayNonSound() {
    UseDrivers("null");
    OpenAlDevice device;
    const engine::AudioClip notSound{"Sounds/readme", std::string(SINKSHOT_SOURCE_DIR) + "/CMakeLists.txt"};
    device.PlayOneShot(notSound, 1.0f);
    device.PlayOneShot(notSound, 1.0f); // remembered as bad: not read again
    return device.PlayingVoices() == 0 ? 0 : 1;
}

class OpenAlDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};
} // namespace

TEST_F(OpenAlDeviceTest, AThousandShotsReuseThePoolAndFinishedVoicesComeBack) {
    EXPECT_EXIT(std::exit(PlayAThousandShots()), ::testing::ExitedWithCode(0), "");
}

TEST_F(OpenAlDeviceTest, WithoutADeviceItWarnsOnceAndStaysSilent) {
    EXPECT_EXIT(std::exit(PlayWithoutDevice()), ::testing::ExitedWithCode(0), "no audio device opens; playing silently");
}

TEST_F(OpenAlDeviceTest, FilesThatAreNotSoundsAreSkippedWithAWarning) {
    EXPECT_EXIT(std::exit(PlayNonSound()), ::testing::ExitedWithCode(0), "not a RIFF/WAVE file");
}
