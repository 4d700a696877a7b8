// WebPlatform: the browser build's Platform.h: the page's run and the page's answers to
// the rest (its own store, reminders, dump hook, automation options and media queries).
// Run sets the page up in this order: canvas layout, WebGL2 context and renderer,
// sound (held: see below), input, test hooks; then it starts the animation-frame loop.
// Each frame: apply a pending resize, run the game's frame, follow the nickname field,
// and mark the first frame for the page's load-time figure.
// What the first frame does not need waits until it is presented: the sound device
// opens at the start of the second frame (an audio context costs a phone tens of
// milliseconds), the later assets are unpacked when the page has them, and the sounds
// are decoded one a frame from then on; a sound played before all that is held, not
// lost (DeferredAudioDevice).
// A harness may ask for stepped frames instead (automation option "step": seconds a
// frame): every frame lasts exactly that, frames follow one another as fast as the page
// can run them (not at the display's rate), only the last frame of each batch is drawn,
// and the page decides how many run (WebLibrary.js's [steps]), so a browser run repeats
// exactly and matches a headless one with the same seed, screen and input.
#include "engine/backend/Platform.h"

#include "engine/backend/web/LocalStorageSettingsStore.h"
#include "engine/backend/web/WebNotificationStorage.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/HostMoments.h"
#include "engine/backend/web/WebAudioDevice.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebGraphics.h"
#include "engine/backend/web/WebLaterAssets.h"
#include "engine/backend/web/WebPageHooks.h"
#include "engine/backend/web/WebPointer.h"
#include "engine/backend/web/WebTextInput.h"
#include "engine/assets/Resources.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/platform/SettingsStore.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" {
char* sinkshot_web_automation_option(const char* name);
int sinkshot_web_media_matches(const char* query);
void sinkshot_web_no_webgl();
void sinkshot_web_menu_return(int won, const char* font, int fontSize);
int sinkshot_web_steps_wanted();
int sinkshot_web_step_taken();
int sinkshot_web_steps_draw();
int sinkshot_web_later_assets_pending();
}

namespace engine::backend {

namespace {
using Clock = std::chrono::steady_clock;

std::function<void(float)> gameFrame;
std::unique_ptr<WebAudioDevice> audioDevice;
DeferredAudioDevice* sound = nullptr; // inside audioDevice
Clock::time_point lastFrame;
bool started = false;
bool resizePending = false;
float steppedDt = 0; // 0: the browser's own frame times
bool steppedIdle = true; // no frames wanted: the page's chores follow the display (as the loop starts)
// A batch of stepped frames gives the page back its thread after this long, so that the
// harness and the browser are answered between batches.
constexpr std::chrono::milliseconds SteppedBatch{50};

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    resizePending = true;
    return EM_FALSE;
}

// The page's chores of every callback: a pending resize, the sound device once the
// first frame is up, the later assets, the held sounds.
void PageChores(bool firstFrame) {
    // The keyboard sliding in resizes the window; the game keeps its layout under the
    // field until the edit ends.
    if (resizePending && !WebTextInput::Open()) {
        resizePending = false;
        if (WebCanvas::Refresh()) WebGraphics::Resize(WebCanvas::Layout().PixelWidth, WebCanvas::Layout().PixelHeight);
    }
    // Done here, not at the end of the first frame: that frame is presented only once
    // this callback returns.
    if (!firstFrame && !sound->Attached()) sound->Attach(WebAudioDevice::MakeSound());
    WebLaterAssets::Poll();
    sound->Pump();
}

void RunFrame(float dt) {
    if (gameFrame) gameFrame(dt);
    WebTextInput::Sync();
    WebPageHooks::FrameDone();
}

// Frames as fast as the page runs them while the page wants frames; while it wants none,
// a callback a display frame keeps the page's chores going (sound, assets, resizes).
void FollowSteps(bool wanted) {
    if (wanted == !steppedIdle) return;
    steppedIdle = !wanted;
    if (wanted)
        emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    else
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
}

void SteppedTick() {
    const bool firstFrame = !started;
    PageChores(firstFrame);
    // A native run has every asset from its first frame; a stepped one waits for the
    // later ones after its first, so that no frame runs without what it names.
    if (!firstFrame && sinkshot_web_later_assets_pending()) return;
    FollowSteps(sinkshot_web_steps_wanted() != 0);
    if (steppedIdle) return;
    started = true;
    const Clock::time_point end = Clock::now() + SteppedBatch;
    WebGraphics::DrawFrames(false);
    bool more = true;
    while (more) {
        RunFrame(steppedDt);
        more = sinkshot_web_step_taken() && Clock::now() < end;
    }
    // Render only draws (Engine.h), so the state drawn after the frame is the frame's.
    if (sinkshot_web_steps_draw()) WebGraphics::DrawNow();
}

void Tick() {
    if (steppedDt > 0) {
        SteppedTick();
        return;
    }
    const Clock::time_point now = Clock::now();
    const bool firstFrame = !started;
    float dt = started ? std::chrono::duration<float>(now - lastFrame).count() : 1.0f / 60.0f;
    started = true;
    lastFrame = now;
    if (dt < 0.0f) dt = 0.0f;
    PageChores(firstFrame);
    RunFrame(dt);
}

// The automation option "step", in seconds a frame, within the headless runner's --dt
// range and read as it reads --dt (a double narrowed to float), so that one text gives
// both runs the same frame time; 0 when not given or refused.
float SteppedFrameTime() {
    const auto text = AutomationOption("step");
    if (!text) return 0;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    const float dt = static_cast<float>(value);
    if (text->empty() || *end != '\0' || !(dt > 0.0001f && dt <= 0.1f)) {
        std::fprintf(stderr, "web: the step %s is not seconds above 0.0001 and at most 0.1; frames follow the display\n",
                     text->c_str());
        return 0;
    }
    return dt;
}

// Every clip among the later assets, to be decoded once it is in.
void PrepareLaterSounds() {
    for (const std::string& file : Resources::ExpectedFiles()) {
        if (!Resources::IsAudioFile(file)) continue;
        const size_t dot = file.rfind('.');
        if (auto clip = Resources::LoadAudioClip(file.substr(0, dot))) sound->PrepareWhenReady(*clip);
    }
}

// The page: Run hands the frames to the browser's animation loop.
class BrowserPage : public Platform {
public:
    int Run(const FrameCallback& frame) override;
};

int BrowserPage::Run(const FrameCallback& frame) {
    gameFrame = frame;
    if (!WebGraphics::Start(WebCanvas::Layout().PixelWidth, WebCanvas::Layout().PixelHeight)) {
        std::fprintf(stderr, "web: this browser offers no WebGL 2; the game cannot draw\n");
        sinkshot_web_no_webgl();
        return 1;
    }
    auto deferred = std::make_unique<DeferredAudioDevice>(&Resources::Expected);
    sound = deferred.get();
    audioDevice = std::make_unique<WebAudioDevice>(std::move(deferred));
    PrepareLaterSounds();
    audioDevice->FollowPageVisibility();
    AudioDevice::Use(audioDevice.get());
    WebPointer::Install();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
    WebPageHooks::Install();

    lastFrame = Clock::now();
    steppedDt = SteppedFrameTime();
    // 0 fps: the browser's animation frames. Simulating an infinite loop leaves the
    // caller's stack frame in place and never returns to it.
    emscripten_set_main_loop(Tick, 0, 1);
    return 0;
}

} // namespace

WindowKind ThisWindow() { return WindowKind::Browser; }

// The canvas (its size and the safe area) is measured as the page is made, so that the
// game is set up on it and a recording starts with it.
std::unique_ptr<Platform> MakeWindowPlatform(const WindowConfig&) {
    WebCanvas::Refresh();
    return std::make_unique<BrowserPage>();
}

bool SaveOffscreenScreenshot(const std::string&, int, int) {
    std::fprintf(stderr, "screenshots are not available in the browser\n");
    return false;
}

void ExpectLaterAssets() { WebLaterAssets::Expect(); }

std::unique_ptr<SettingsStore> MakeOwnSettingsStore() { return std::make_unique<LocalStorageSettingsStore>(); }

bool UseOwnNotificationStorage() {
    static WebNotificationStorage storage;
    LocalNotifications::UseStorage(&storage);
    // The page decides what to offer when the player is back from a battle, and draws it
    // in the game's face: the font goes with the first moment (the page has no copy).
    HostMoments::Listen([](bool won) {
        static bool fontSent = false;
        std::optional<std::string> font;
        if (!fontSent) font = Resources::ReadFile(Resources::Root() + "/Fonts/display.ttf");
        fontSent = true;
        sinkshot_web_menu_return(won ? 1 : 0, font ? font->data() : nullptr, font ? static_cast<int>(font->size()) : 0);
    });
    return true;
}

void SetDumpHook(std::function<std::string()> dump) { WebPageHooks::SetDump(std::move(dump)); }

std::optional<std::string> AutomationOption(const std::string& name) {
    char* raw = sinkshot_web_automation_option(name.c_str());
    if (!raw) return std::nullopt;
    std::string value = raw;
    std::free(raw);
    return value;
}

bool MediaMatches(const std::string& query) { return sinkshot_web_media_matches(query.c_str()) != 0; }

} // namespace engine::backend


// The page asks for more stepped frames, or for a drawing of the last (WebLibrary.js's
// [steps]).
extern "C" {
// The first batch runs at once: an idle loop would start it only at the next display frame.
EMSCRIPTEN_KEEPALIVE void sinkshot_web_steps_resume() {
    engine::backend::FollowSteps(true);
    engine::backend::SteppedTick();
}
EMSCRIPTEN_KEEPALIVE void sinkshot_web_steps_draw_now() { engine::backend::WebGraphics::DrawNow(); }
}
