// The browser's sound device against a stand-in for its page: the voice pool behaves as
// the desktop's (a free voice first, else the oldest cut), clips wait for their decode
// and a file that does not decode never plays, and pausing puts the context to sleep.
#include "engine/backend/web/WebSoundDevice.h"

#include "engine/backend/openal/OpenAlDevice.h"
#include "engine/backend/web/WebSoundPage.h"
#include "engine/EngineContext.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using engine::AudioClip;
using engine::backend::WebSoundDevice;

static_assert(WebSoundDevice::MaxVoices == engine::backend::OpenAlDevice::MaxVoices,
              "the browser plays as many sounds at once as the desktop");

namespace {
// The page as the device sees it: decodes finish (or fail) when the test says, the clock
// moves when the test says, and every play and suspension is written down.
struct Page {
    bool hasAudio = true;
    double now = 0;
    unsigned nextClip = 1;
    std::map<unsigned, int> decodes; // handle -> 0 decoding, 1 ready, 2 failed
    std::map<unsigned, double> seconds;
    std::vector<std::string> log; // "play VOICE CLIP GAIN [cut]", "suspend", "resume"
} page;
} // namespace

extern "C" {
int sinkshot_web_sound_open() { return page.hasAudio ? 1 : 0; }
unsigned sinkshot_web_sound_decode(const char*, int) {
    page.decodes[page.nextClip] = 0;
    return page.nextClip++;
}
int sinkshot_web_sound_clip(unsigned clip, double* seconds) {
    if (page.decodes[clip] == 1) *seconds = page.seconds[clip];
    return page.decodes[clip];
}
double sinkshot_web_sound_time() { return page.now; }
void sinkshot_web_sound_play(int voice, unsigned clip, float gain, int cut) {
    page.log.push_back("play " + std::to_string(voice) + " " + std::to_string(clip) + " " +
                       std::to_string(gain).substr(0, 3) + (cut ? " cut" : ""));
}
void sinkshot_web_suspend_audio(int suspend) { page.log.push_back(suspend ? "suspend" : "resume"); }
}

namespace {
class WebSoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        page = Page{};
        TempFolder::Write(folder.File("shoot.mp3"), "ID3");
        TempFolder::Write(folder.File("explode.mp3"), "ID3");
        device = WebSoundDevice::Open();
        ASSERT_TRUE(device);
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
    // Decodes `clip` as handle `handle`, `seconds` long.
    void Decoded(const AudioClip& clip, unsigned handle, double seconds) {
        device->Prepare(clip);
        page.decodes[handle] = 1;
        page.seconds[handle] = seconds;
        ASSERT_TRUE(device->ReadyToPlay(clip));
    }
    std::string LastPlay() const { return page.log.empty() ? "" : page.log.back(); }

    TempFolder folder;
    const AudioClip shoot{"Sounds/shoot", folder.File("shoot.mp3")};
    const AudioClip explode{"Sounds/explode", folder.File("explode.mp3")};
    std::unique_ptr<WebSoundDevice> device;
};

TEST_F(WebSoundDeviceTest, AFullPoolCutsTheOldestSoundAndEndedVoicesAreTakenFirst) {
    Decoded(shoot, 1, 1.0);
    for (int i = 0; i < WebSoundDevice::MaxVoices; ++i) {
        device->PlayOneShot(shoot, 1.0f);
        EXPECT_EQ(LastPlay(), "play " + std::to_string(i) + " 1 1.0");
    }
    page.now = 0.5;
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_EQ(LastPlay(), "play 0 1 1.0 cut");
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_EQ(LastPlay(), "play 1 1 1.0 cut");
    // Voices 2 to 31 ended at 1.0; 0 and 1 play on until 1.5.
    page.now = 1.2;
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_EQ(LastPlay(), "play 2 1 1.0");
    // The clock stands still while the context waits for a gesture or sleeps: nothing
    // ends meanwhile, so the pool fills and cuts again from the oldest.
    for (int i = 3; i < WebSoundDevice::MaxVoices; ++i) device->PlayOneShot(shoot, 1.0f);
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_EQ(LastPlay(), "play 0 1 1.0 cut");
}

TEST_F(WebSoundDeviceTest, TheGainIsTheVolumeScaleWithinWhatTheDesktopAllows) {
    Decoded(shoot, 1, 0.2);
    const std::vector<std::pair<float, std::string>> cases = {{0.5f, "0.5"}, {-1.0f, "0.0"}, {9.0f, "4.0"}};
    int voice = 0;
    for (const auto& [scale, gain] : cases) {
        device->PlayOneShot(shoot, scale);
        EXPECT_EQ(LastPlay(), "play " + std::to_string(voice++) + " 1 " + gain) << scale;
    }
}

TEST_F(WebSoundDeviceTest, AClipPlaysOnlyOnceDecodedAndOneThatCannotBeNeverPlays) {
    EXPECT_FALSE(device->ReadyToPlay(shoot));
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_TRUE(page.log.empty());
    page.decodes[1] = 1;
    EXPECT_TRUE(device->ReadyToPlay(shoot));
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_EQ(LastPlay(), "play 0 1 1.0");

    // Damaged, and missing: ready at once (nothing to wait for), silent, and not tried again.
    device->Prepare(explode);
    page.decodes[2] = 2;
    const AudioClip missing{"Sounds/none", folder.File("none.mp3")};
    for (const AudioClip& clip : {explode, missing}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(device->ReadyToPlay(clip));
        device->PlayOneShot(clip, 1.0f);
        device->PlayOneShot(clip, 1.0f);
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_NE(warnings.find(clip.FilePath), std::string::npos) << warnings;
        EXPECT_EQ(warnings.find("sound:"), warnings.rfind("sound:")) << warnings;
    }
    EXPECT_EQ(page.log.size(), 1u);
    EXPECT_EQ(page.nextClip, 3u);
}

TEST_F(WebSoundDeviceTest, PausedTheContextSleepsOnceAndNewSoundsAreDropped) {
    Decoded(shoot, 1, 1.0);
    device->Pause();
    device->Pause();
    device->PlayOneShot(shoot, 1.0f);
    device->Resume();
    device->Resume();
    device->PlayOneShot(shoot, 1.0f);
    EXPECT_EQ(page.log, (std::vector<std::string>{"suspend", "resume", "play 0 1 1.0"}));
}

TEST_F(WebSoundDeviceTest, APageWithoutWebAudioGivesNoDevice) {
    page.hasAudio = false;
    EXPECT_FALSE(WebSoundDevice::Open());
}
} // namespace
