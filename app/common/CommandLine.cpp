#include "app/common/CommandLine.h"

#include "app/common/AutoPlayer.h"
#include "app/common/GameSetup.h"
#include "app/common/HeadlessRunner.h"
#include "app/common/NumberText.h"
#include "app/common/SoundLog.h"
#include "app/common/Options.h"
#include "engine/core/QuotedText.h"
#include "app/common/ScriptFile.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/backend/Platform.h"
#include "app/common/Dump.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SettingsStore.h"

#include <cstdio>
#include <ctime>

namespace sinkshot {

using engine::Quoted;

namespace {
int ListNotifications(const Options& options) {
    const std::string folder = engine::ResolveDataFolder(options.DataDir);
    if (folder.empty()) return 1;
    engine::LocalNotifications::UseFile(folder + "/notifications.json");
    const auto pending = engine::LocalNotifications::Pending();
    std::printf("%zu pending notification%s\n", pending.size(), pending.size() == 1 ? "" : "s");
    for (const auto& n : pending) {
        const std::time_t t = static_cast<std::time_t>(n.FireTime);
        // A time outside the four-digit years (a damaged file's) shows as its seconds. The
        // range is checked here, not left to localtime: glibc dates any year that fits an
        // int and fails past it, while the WebAssembly build's dates every time it cannot
        // hold as 1970. A day inside the ends, so that no time zone moves a date out.
        constexpr int64_t FirstShown = -62167219200; // 0000-01-01 00:00:00 UTC
        constexpr int64_t LastShown = 253402300799;  // 9999-12-31 23:59:59 UTC
        const bool shown = n.FireTime >= FirstShown + 86400 && n.FireTime <= LastShown - 86400;
        char when[80];
        if (const std::tm* local = shown ? std::localtime(&t) : nullptr)
            std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", local->tm_year + 1900, local->tm_mon + 1,
                          local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec);
        else
            std::snprintf(when, sizeof when, "%lld s", static_cast<long long>(n.FireTime));
        // What the file holds is outside input: a damaged one must not reach the terminal raw.
        std::printf("%s  [%s]  %s - %s\n", when, Quoted(n.ChannelId).c_str(), Quoted(n.Title).c_str(),
                    Quoted(n.Text).c_str());
    }
    return 0;
}

// The frame of every run: the aimer's input where it plays, then the engine's frame.
engine::backend::FrameCallback GameFrame(bool autoplay, AutoPlayer& autoPlayer) {
    return [autoplay, &autoPlayer](float dt) {
        if (autoplay) autoPlayer.BeforeFrame();
        engine::Engine::Frame(dt);
    };
}

int RunHeadless(const Options& options) {
    // The script is read and checked before the game starts, so a bad line runs nothing.
    Script script;
    if (!options.ScriptPath.empty()) {
        ScriptError error;
        auto parsed = ReadScriptFile(options.ScriptPath, options.Dt, error);
        if (!parsed) {
            if (error.Line > 0)
                std::fprintf(stderr, "script line %d: %s\n", error.Line, error.Reason.c_str());
            else
                std::fprintf(stderr, "cannot read the script %s: %s\n", Quoted(options.ScriptPath).c_str(),
                             error.Reason.c_str());
            return 2;
        }
        script = std::move(*parsed);
    }
    std::unique_ptr<SoundLog> soundLog;
    if (!options.SoundLogPath.empty()) {
        std::string why;
        soundLog = SoundLog::Open(options.SoundLogPath, why);
        if (!soundLog) {
            std::fprintf(stderr, "cannot write the sound log %s: %s\n", Quoted(options.SoundLogPath).c_str(), why.c_str());
            return 2;
        }
    }
    const std::string dataFolder = FindDataFolder(options, Target::Headless);
    auto store = MakeSettingsStore(dataFolder);
    SetUpGame(options, Target::Headless, *store, dataFolder);
    HeadlessRunner runner(options, std::move(script));
    // The error is given in headless screen pixels; the aimer drags in reference pixels.
    AutoPlayer autoPlayer(options.AimError * 1080.0f / static_cast<float>(options.ScreenWidth),
                          engine::Random::CurrentSeed() ^ 0xA17E770Bull);
    const engine::backend::FrameCallback gameFrame = GameFrame(options.Autoplay, autoPlayer);
    const int code = soundLog ? runner.Run([&](float dt) {
        gameFrame(dt);
        soundLog->AfterFrame();
    })
                              : runner.Run(gameFrame);
    // The scene and the engine's hold on the store go before the store does.
    engine::EngineContext::Get().Reset();
    return code;
}

int RunWindowed(const Options& options) {
    if (engine::backend::ThisWindow() != engine::backend::WindowKind::Desktop) {
        std::fprintf(stderr, "the desktop window is not available in this build; use --headless\n");
        return 1;
    }
    const std::string dataFolder = FindDataFolder(options, Target::Desktop);
    engine::backend::WindowConfig config;
    // Linked shader programs are kept beside the player's values: a start after the
    // first links them without compiling.
    if (!dataFolder.empty()) config.ProgramCacheFolder = dataFolder + "/programs";
    std::unique_ptr<engine::backend::Platform> window = engine::backend::MakeWindowPlatform(config);
    if (!window) return 1;
    auto store = MakeSettingsStore(dataFolder);
    SetUpGame(options, Target::Desktop, *store, dataFolder);
    AutoPlayer autoPlayer;
    const int code = window->Run(GameFrame(options.Autoplay, autoPlayer));
    engine::EngineContext::Get().Reset();
    return code;
}

int RunInBrowser() {
    // A test harness may set the few options a browser run takes (battle, seed,
    // autoplay) through a page global; the shipped page's address carries none.
    Options options;
    if (engine::backend::AutomationOption("battle").value_or("") == "1") options.Battle = true;
    if (auto text = engine::backend::AutomationOption("seed")) {
        uint64_t seed = 0;
        if (ParseNumber(*text, seed))
            options.Seed = seed;
        else
            std::fprintf(stderr, "the seed %s is not a whole number; a drawn one is used\n", Quoted(*text).c_str());
    }
    options.Autoplay = engine::backend::AutomationOption("autoplay").value_or("") == "1";
    // Everything the frames use lives on the heap: the browser's loop outlives this call.
    engine::backend::ExpectLaterAssets();
    static std::unique_ptr<engine::SettingsStore> store = engine::backend::MakeOwnSettingsStore();
    engine::backend::UseOwnNotificationStorage();
    engine::DevicePreferences::SetReducedMotion(engine::backend::MediaMatches("(prefers-reduced-motion: reduce)"));
    engine::DevicePreferences::SetPointer(engine::backend::MediaMatches("(pointer: coarse)") ? engine::PointerKind::Touch
                                                                                         : engine::PointerKind::Mouse);
    SetUpGame(options, Target::Web, *store, FindDataFolder(options, Target::Web));
    engine::backend::SetDumpHook([] { return DumpState(); });
    static AutoPlayer autoPlayer;
    static std::unique_ptr<engine::backend::Platform> page = engine::backend::MakeWindowPlatform({});
    return page->Run(GameFrame(options.Autoplay, autoPlayer));
}
} // namespace

int RunFromCommandLine(int argc, char** argv) {
    if (engine::backend::ThisWindow() == engine::backend::WindowKind::Browser) return RunInBrowser();
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "sinkshot: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options->Help) {
        std::printf("%s", UsageText());
        return 0;
    }
    if (options->ListNotifications) return ListNotifications(*options);
    if (options->Headless) return RunHeadless(*options);
    return RunWindowed(*options);
}

} // namespace sinkshot
