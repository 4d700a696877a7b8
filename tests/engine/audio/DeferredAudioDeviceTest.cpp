// The device in front of one that comes later: a one-shot asked for before the device is
// there or before its file has arrived is played once both are, in the order asked, and
// never dropped, and so is one asked for while the device is still decoding its clip;
// sounds are decoded one a frame once they can be.
#include "engine/audio/DeferredAudioDevice.h"

#include "tests/support/TempFolder.h"
#include "engine/EngineContext.h"
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::DeferredAudioDevice;
using engine::Resources;

// What reached the real device, in order: "play Sounds/a 0.5", "prepare Sounds/a", "pause".
// Clips named in `decoding` are still being decoded (as the browser does, in the
// background): the device is not ready to play them.
struct Recorder : engine::AudioDevice {
    explicit Recorder(std::vector<std::string>& log) : log(log) {}
    bool ReadyToPlay(const AudioClip& clip) override { return decoding.count(clip.Path) == 0; }
    void PlayOneShot(const AudioClip& clip, float volume) override {
        log.push_back("play " + clip.Path + " " + std::to_string(volume).substr(0, 3));
    }
    void Prepare(const AudioClip& clip) override { log.push_back("prepare " + clip.Path); }
    void Pause() override { log.push_back("pause"); }
    void Resume() override { log.push_back("resume"); }
    std::vector<std::string>& log;
    std::set<std::string> decoding;
};

class DeferredAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        Resources::SetRoot(folder.path);
        TempFolder::Write(folder.File("here.wav"), "RIFF");
        Resources::ExpectFile("later.wav");
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
    void Arrive() {
        TempFolder::Write(folder.File("later.wav"), "RIFF");
        Resources::FileArrived("later.wav");
    }
    void Attach() {
        auto recorder = std::make_unique<Recorder>(log);
        real = recorder.get();
        device.Attach(std::move(recorder));
    }

    TempFolder folder;
    const AudioClip here{"here", folder.File("here.wav")};
    const AudioClip later{"later", folder.File("later.wav")};
    DeferredAudioDevice device{&Resources::Expected};
    std::vector<std::string> log;
    Recorder* real = nullptr; // inside device, once attached
};

TEST_F(DeferredAudioDeviceTest, ShotsBeforeTheDeviceAndTheFilePlayOnceBothAreThere) {
    device.PlayOneShot(later, 0.5f);
    device.PlayOneShot(here, 1.0f);
    device.PlayOneShot(later, 0.25f);
    EXPECT_EQ(device.HeldCount(), 3u);

    Attach(); // the file that is there plays at once; the others wait for theirs
    EXPECT_EQ(log, (std::vector<std::string>{"play here 1.0"}));
    device.PlayOneShot(here, 0.75f);
    device.Pump();
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"play here 1.0", "play here 0.7"}));

    Arrive();
    device.PlayOneShot(later, 1.0f); // after the two that were held
    EXPECT_EQ(log, (std::vector<std::string>{"play here 1.0", "play here 0.7", "play later 0.5", "play later 0.2",
                                             "play later 1.0"}));
    EXPECT_EQ(device.HeldCount(), 0u);
}

TEST_F(DeferredAudioDeviceTest, HeldShotsPlayInTheFrameTheirFileArrives) {
    Attach();
    device.PlayOneShot(later, 1.0f);
    device.Pump();
    EXPECT_TRUE(log.empty());
    Arrive();
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"play later 1.0"}));
}

TEST_F(DeferredAudioDeviceTest, ShotsOfAClipStillDecodingPlayOnceItIsDecoded) {
    Attach();
    real->decoding = {"here", "later"};
    device.PlayOneShot(here, 1.0f);
    device.PlayOneShot(here, 0.5f);
    device.Pump();
    Arrive();
    device.PlayOneShot(later, 1.0f);
    device.Pump();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(device.HeldCount(), 3u);

    real->decoding = {"later"};
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"play here 1.0", "play here 0.5"}));
    real->decoding.clear();
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"play here 1.0", "play here 0.5", "play later 1.0"}));
    EXPECT_EQ(device.HeldCount(), 0u);
}

TEST_F(DeferredAudioDeviceTest, AFileThatWillNotComeIsPassedOnForTheDeviceToRefuse) {
    Attach();
    device.PlayOneShot(later, 1.0f);
    Resources::StopExpecting();
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"play later 1.0"}));
    EXPECT_EQ(device.HeldCount(), 0u);
}

TEST_F(DeferredAudioDeviceTest, HiddenPagesStayQuietAndKeepWhatWasHeld) {
    device.PlayOneShot(later, 1.0f);
    device.Pause();
    device.PlayOneShot(here, 1.0f); // asked for while hidden: dropped, as by every device
    Attach();
    Arrive();
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"pause"}));
    device.Resume();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "play later 1.0"}));
}

TEST_F(DeferredAudioDeviceTest, NoDeviceLetsEverythingGo) {
    device.PlayOneShot(later, 1.0f);
    device.PrepareWhenReady(later);
    device.Attach(nullptr);
    device.PlayOneShot(here, 1.0f);
    device.Pump();
    EXPECT_EQ(device.HeldCount(), 0u);
}

TEST_F(DeferredAudioDeviceTest, ClipsAreDecodedOneAFrameOnceTheyCanBe) {
    device.PrepareWhenReady(later);
    device.PrepareWhenReady(here);
    device.Prepare(here);
    Attach(); // attaching is a frame's work too: one clip
    EXPECT_EQ(log, (std::vector<std::string>{"prepare here"}));
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"prepare here", "prepare here"}));
    device.Pump();
    EXPECT_EQ(log.size(), 2u); // the later one waits for its file
    Arrive();
    device.Pump();
    device.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"prepare here", "prepare here", "prepare later"}));
}

} // namespace
