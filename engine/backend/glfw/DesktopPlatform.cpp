// DesktopPlatform: the desktop build's Platform.h: the window's run (window, renderer,
// sound and the main loop, plus the screenshot hook that tests use) and the desktop's
// answers to the rest (the player's values and reminders go to the data folder, options
// come from the command line). Its offscreen screenshots are drawn through EGL
// (engine/backend/egl/).
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/backend/Platform.h"
#include "engine/backend/gl/FontAtlas.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/gl/ProgramCache.h"
#include "engine/backend/glfw/DesktopWindow.h"
#include "engine/backend/glfw/FirstFrameReport.h"
#include "engine/backend/glfw/WindowHints.h"
#include "engine/backend/openal/OpenAlDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/DisplayFont.h"
#include "engine/text/GlyphFieldBaker.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::backend {

namespace {
struct ScreenshotRequest {
    std::string Path;
    long Frame = 0; // 0: no screenshot
};

ScreenshotRequest ReadScreenshotRequest() {
    ScreenshotRequest request;
    const char* path = std::getenv("SINKSHOT_SCREENSHOT");
    if (!path || !*path) return request;
    request.Path = path;
    const char* frame = std::getenv("SINKSHOT_SCREENSHOT_FRAME");
    request.Frame = frame ? std::strtol(frame, nullptr, 10) : 1;
    if (request.Frame < 1) request.Frame = 1;
    return request;
}

void ReadWindowSize(int& width, int& height) {
    const char* size = std::getenv("SINKSHOT_WINDOW");
    int w = 0, h = 0;
    if (size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192) {
        width = w;
        height = h;
    }
}

// The glyphs whose fields bake ahead: those of the texts shown at start first (the first
// frame draws them), then every printable ASCII one, for the screens that follow.
std::vector<int> GlyphsToBakeAhead(const FontFace& face) {
    std::vector<int> glyphs;
    if (const Scene* scene = SceneManager::Active()) {
        scene->ForEachObject([&](SceneObject& object) {
            const Text* text = object.GetComponent<Text>();
            if (!text || !object.ActiveInHierarchy()) return;
            const std::vector<int> its = GlyphFieldBaker::GlyphsOf(face, text->text);
            glyphs.insert(glyphs.end(), its.begin(), its.end());
        });
    }
    const std::vector<int> ascii = GlyphFieldBaker::PrintableAscii(face);
    glyphs.insert(glyphs.end(), ascii.begin(), ascii.end());
    return glyphs;
}

// The desktop window: opened by Run, closed when the player closes it.
class DesktopWindowPlatform : public Platform {
public:
    explicit DesktopWindowPlatform(const WindowConfig& config) : config(config) {}
    int Run(const FrameCallback& frame) override;

private:
    WindowConfig config;
};

int DesktopWindowPlatform::Run(const FrameCallback& frame) {
    const ScreenshotRequest screenshot = ReadScreenshotRequest();
    const bool reportFirstFrame = FirstFrameReportAsked();
    int width = config.Width, height = config.Height;
    ReadWindowSize(width, height);

    DesktopWindow window;
    // A screenshot keeps the exact size asked for; a player's window fits their screen.
    if (!window.Open(config.Title, width, height, !screenshot.Frame)) return 1;
    if (reportFirstFrame) ReportStartStep("window");
    // The text's glyph fields bake on other cores while the first frame's world is drawn,
    // so that its screens find the glyphs they show baked. (Started before the window,
    // the bakers hold up the window's own start more than they save.)
    std::optional<GlyphFieldBaker> glyphsAhead;
    if (const auto& face = DisplayFont::Get()) {
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
        glyphsAhead.emplace(face, GlyphsToBakeAhead(*face), threads);
    }
    FontAtlas::TakeFieldsFrom(glyphsAhead ? &*glyphsAhead : nullptr);
    GlRenderer renderer;
    const ProgramCache programs(config.ProgramCacheFolder);
    renderer.Init(&programs);
    if (reportFirstFrame) ReportStartStep("renderer");
    // The sound device opens once the first frame is shown (opening it costs that frame
    // milliseconds, more with a sound server); a sound played before then is held and
    // played when it opens. A screenshot run needs no sound and never opens one.
    const bool withSound = !screenshot.Frame;
    DeferredAudioDevice sound(&Resources::Expected);
    if (withSound) {
        AudioDevice::Use(&sound);
        window.SetAudio(&sound);
    }

    int framebufferWidth = 0, framebufferHeight = 0;
    bool rendered = false, shown = false;
    // The first frame goes straight into the window, with no framebuffer of the
    // renderer's own to make first; a screenshot is multisampled from its first frame on.
    bool straight = !screenshot.Frame;
    const auto render = [&] {
        if (straight) {
            if (reportFirstFrame) ReportStartStep("updated");
            renderer.Render(framebufferWidth, framebufferHeight);
            if (reportFirstFrame) ReportStartStep("drawn");
            shown = true;
        } else {
            shown = renderer.RenderChanges(framebufferWidth, framebufferHeight, FrameSamples);
        }
        straight = false;
        rendered = true;
    };
    Engine::SetRenderStep([&](float) { render(); });

    // The reminders the first frame schedules are written once it is shown: a flushed
    // write would cost that frame milliseconds (more on a busy disk).
    std::optional<LocalNotifications::SaveHold> firstFrameSaves(std::in_place);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    int exitCode = 0;
    while (!window.ShouldClose()) {
        window.PollEvents();
        if (window.Iconified() && !screenshot.Frame) {
            window.WaitEvents(0.25); // nothing to show: let the machine rest
            continue;
        }
        window.FramebufferSize(framebufferWidth, framebufferHeight);
        if (framebufferWidth > 0 && framebufferHeight > 0)
            Screen::SetAspect(static_cast<float>(framebufferHeight) / static_cast<float>(framebufferWidth));
        window.SetLetterbox(Letterbox::Fit(framebufferWidth, framebufferHeight, Screen::Width(), Screen::Height()));

        if (window.TakeRefresh()) renderer.RedrawNext();
        const auto now = Clock::now();
        const float dt = screenshot.Frame ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
        last = now;
        rendered = false;
        frame(dt);
        // A frame function that does not run the engine's frame still shows the scene.
        if (!rendered) render();

        if (screenshot.Frame && ++frames >= screenshot.Frame) {
            exitCode = renderer.ReadPixels(screenshot.Path) ? 0 : 1;
            if (exitCode == 0) Log::Debug("screenshot of frame " + std::to_string(frames) + " saved to " + screenshot.Path);
            break;
        }
        if (!shown) {
            // Nothing changed on screen: no swap, so no wait for the display either; wait
            // for the player (or the next frame's time) instead.
            window.WaitEvents(1.0 / 60.0);
            continue;
        }
        window.Swap();
        if (reportFirstFrame) ReportFirstFramePresented();
        firstFrameSaves.reset();
        if (reportFirstFrame) break;
        if (withSound && !sound.Attached()) sound.Attach(std::make_unique<OpenAlDevice>());
    }

    Engine::SetRenderStep(nullptr);
    AudioDevice::Use(nullptr);
    FontAtlas::TakeFieldsFrom(nullptr);
    return exitCode;
}
} // namespace

WindowKind ThisWindow() { return WindowKind::Desktop; }

std::unique_ptr<Platform> MakeWindowPlatform(const WindowConfig& config) {
    return std::make_unique<DesktopWindowPlatform>(config);
}

void ExpectLaterAssets() {}

std::unique_ptr<SettingsStore> MakeOwnSettingsStore() { return nullptr; }

bool UseOwnNotificationStorage() { return false; }

void SetDumpHook(std::function<std::string()>) {}

void SetReplayHook(std::function<std::string()>) {}

std::optional<std::string> AutomationOption(const std::string&) { return std::nullopt; }

bool MediaMatches(const std::string&) { return false; }

} // namespace engine::backend
