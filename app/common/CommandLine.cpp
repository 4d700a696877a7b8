#include "app/common/CommandLine.h"

#include "app/common/AutoPlayer.h"
#include "app/common/GameSetup.h"
#include "app/common/HeadlessRunner.h"
#include "app/common/NumberText.h"
#include "app/common/SoundLog.h"
#include "app/common/Options.h"
#include "app/common/ReplayParser.h"
#include "app/common/ReplayRecorder.h"
#include "app/common/ReplayRunner.h"
#include "engine/core/QuotedText.h"
#include "app/common/ScriptFile.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/backend/Platform.h"
#include "app/common/Dump.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/SettingsStore.h"

#include <cmath>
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

// The frame of every run: the aimer's input where it plays, then the engine's frame,
// kept by the recorder where one records.
engine::backend::FrameCallback GameFrame(bool autoplay, AutoPlayer& autoPlayer, ReplayRecorder* recorder = nullptr) {
    return [autoplay, &autoPlayer, recorder](float dt) {
        if (autoplay) autoPlayer.BeforeFrame();
        if (recorder) recorder->BeforeFrame(dt);
        engine::Engine::Frame(dt);
        if (recorder) recorder->AfterFrame();
    };
}

// The autoplayer of a run whose screen is `screenWidth` pixels wide, once the game is set
// up (its errors are drawn from the run's seed). The error is given in screen pixels; the
// aimer drags in reference pixels.
AutoPlayer MakeAutoPlayer(float aimError, int screenWidth) {
    return AutoPlayer(aimError * 1080.0f / static_cast<float>(screenWidth), engine::Random::CurrentSeed() ^ 0xA17E770Bull);
}

// The pixels whose aspect the canvas has before a window or a page gives it its own.
int CanvasWidth() { return static_cast<int>(std::lround(engine::Screen::Width())); }
int CanvasHeight() { return static_cast<int>(std::lround(engine::Screen::Height())); }

bool OpenRecording(const Options& options, std::unique_ptr<ReplayRecorder>& recorder) {
    if (options.RecordPath.empty()) return true;
    recorder = std::make_unique<ReplayRecorder>();
    std::string why;
    if (recorder->OpenFile(options.RecordPath, why)) return true;
    std::fprintf(stderr, "cannot write the replay %s: %s\n", Quoted(options.RecordPath).c_str(), why.c_str());
    return false;
}

bool SaveRecording(const Options& options, ReplayRecorder* recorder) {
    std::string why;
    if (!recorder || recorder->Save(why)) return true;
    std::fprintf(stderr, "cannot write the replay %s: %s\n", Quoted(options.RecordPath).c_str(), why.c_str());
    return false;
}

// A replay's start as the options and the engine's state of a headless run.
void StartFromReplay(const ReplayStart& start, Options& options, engine::SettingsStore& store) {
    options.Seed = start.Seed;
    options.ScreenWidth = start.ScreenWidth;
    options.ScreenHeight = start.ScreenHeight;
    options.ReducedMotion = start.ReducedMotion;
    options.Battle = start.Battle;
    options.CalendarStart = start.Calendar;
    for (const auto& [key, value] : start.Stored) store.Set(key, value);
    engine::Screen::SetInsets(start.Insets);
    engine::DevicePreferences::SetPointer(start.Pointer);
}

int RunHeadless(const Options& given) {
    Options options = given;
    // The replay and the script are read and checked before the game starts, so a bad
    // line runs nothing.
    std::optional<Replay> replay;
    if (!options.ReplayPath.empty()) {
        ReplayError error;
        replay = ReadReplayFile(options.ReplayPath, error);
        if (!replay) {
            if (error.Line > 0)
                std::fprintf(stderr, "replay line %d: %s\n", error.Line, error.Reason.c_str());
            else
                std::fprintf(stderr, "cannot read the replay %s: %s\n", Quoted(options.ReplayPath).c_str(),
                             error.Reason.c_str());
            return 2;
        }
    }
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
    std::unique_ptr<ReplayRecorder> recorder;
    if (!OpenRecording(options, recorder)) return 2;
    const std::string dataFolder = FindDataFolder(options, Target::Headless);
    auto store = MakeSettingsStore(dataFolder);
    if (replay) StartFromReplay(replay->Start, options, *store);
    if (recorder) recorder->BeforeSetup(store->Values(), false);
    SetUpGame(options, Target::Headless, *store, dataFolder);
    if (recorder)
        recorder->Start(ChooseSeed(options, Target::Headless), options.ScreenWidth, options.ScreenHeight,
                        options.Battle);
    AutoPlayer autoPlayer = MakeAutoPlayer(options.AimError, options.ScreenWidth);
    const engine::backend::FrameCallback gameFrame = GameFrame(options.Autoplay, autoPlayer, recorder.get());
    const engine::backend::FrameCallback frame = [&](float dt) {
        gameFrame(dt);
        if (soundLog) soundLog->AfterFrame();
    };
    int code = 0;
    if (replay) {
        ReplayRunner runner(options, std::move(*replay));
        code = runner.Run(frame);
    } else {
        HeadlessRunner runner(options, std::move(script));
        code = runner.Run(frame);
    }
    if (!SaveRecording(options, recorder.get()) && code == 0) code = 2;
    // The scene and the engine's hold on the store go before the store does.
    engine::EngineContext::Get().Reset();
    return code;
}

int RunWindowed(const Options& given) {
    if (engine::backend::ThisWindow() != engine::backend::WindowKind::Desktop) {
        std::fprintf(stderr, "the desktop window is not available in this build; use --headless\n");
        return 1;
    }
    Options options = given;
    // Drawn once here, so that a recording knows the seed the game was given.
    options.Seed = ChooseSeed(options, Target::Desktop);
    std::unique_ptr<ReplayRecorder> recorder;
    if (!OpenRecording(options, recorder)) return 2;
    const std::string dataFolder = FindDataFolder(options, Target::Desktop);
    engine::backend::WindowConfig config;
    // Linked shader programs are kept beside the player's values: a start after the
    // first links them without compiling.
    if (!dataFolder.empty()) config.ProgramCacheFolder = dataFolder + "/programs";
    std::unique_ptr<engine::backend::Platform> window = engine::backend::MakeWindowPlatform(config);
    if (!window) return 1;
    auto store = MakeSettingsStore(dataFolder);
    if (recorder) recorder->BeforeSetup(store->Values(), true);
    SetUpGame(options, Target::Desktop, *store, dataFolder);
    if (recorder) recorder->Start(*options.Seed, CanvasWidth(), CanvasHeight(), options.Battle);
    // The window's canvas, whatever the window's size, is the 1080 pixels wide one that
    // the headless screen is by default: an error aims as badly in both.
    AutoPlayer autoPlayer = MakeAutoPlayer(options.AimError, CanvasWidth());
    int code = window->Run(GameFrame(options.Autoplay, autoPlayer, recorder.get()));
    // The state the window was left in, for tests that replay its recording.
    if (options.Dump) PrintDump();
    if (!SaveRecording(options, recorder.get()) && code == 0) code = 2;
    engine::EngineContext::Get().Reset();
    return code;
}

int RunInBrowser() {
    // A test harness may set the few options a browser run takes (battle, seed,
    // autoplay, aimError, calendar, record) through a page global; the shipped page's address
    // carries none.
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
    if (auto text = engine::backend::AutomationOption("aimError")) {
        if (!ParseAimError(*text, options.AimError))
            std::fprintf(stderr, "the aim error %s is not screen pixels from 0 to 1000; the aim is exact\n",
                         Quoted(*text).c_str());
    }
    // A harness may fix the reminders' calendar (Unix seconds at the first frame): it then
    // follows game time, as a headless run's does, so the page's run repeats exactly.
    bool calendarOfDevice = true;
    if (auto text = engine::backend::AutomationOption("calendar")) {
        if (ParseNumber(*text, options.CalendarStart))
            calendarOfDevice = false;
        else
            std::fprintf(stderr, "the calendar %s is not Unix seconds; the device's is used\n", Quoted(*text).c_str());
    }
    // Everything the frames use lives on the heap: the browser's loop outlives this call.
    engine::backend::ExpectLaterAssets();
    static std::unique_ptr<engine::SettingsStore> store = engine::backend::MakeOwnSettingsStore();
    engine::backend::UseOwnNotificationStorage();
    engine::DevicePreferences::SetReducedMotion(engine::backend::MediaMatches("(prefers-reduced-motion: reduce)"));
    engine::DevicePreferences::SetPointer(engine::backend::MediaMatches("(pointer: coarse)") ? engine::PointerKind::Touch
                                                                                         : engine::PointerKind::Mouse);
    // A harness that asks for a recording reads it through the page (Platform.h).
    static std::unique_ptr<ReplayRecorder> recorder;
    if (engine::backend::AutomationOption("record").value_or("") == "1") recorder = std::make_unique<ReplayRecorder>();
    options.Seed = ChooseSeed(options, Target::Web);
    if (recorder) recorder->BeforeSetup(store->Values(), calendarOfDevice);
    if (!calendarOfDevice)
        engine::LocalNotifications::UseClock([start = options.CalendarStart] {
            return start + static_cast<int64_t>(engine::Time::GameTime());
        });
    // The page measures its canvas and safe area as it is made: the game is set up on
    // them, as a headless run on its screen, and its recording starts with them.
    static std::unique_ptr<engine::backend::Platform> page = engine::backend::MakeWindowPlatform({});
    SetUpGame(options, Target::Web, *store, FindDataFolder(options, Target::Web));
    engine::backend::SetDumpHook([] { return DumpState(); });
    if (recorder) {
        recorder->Start(*options.Seed, CanvasWidth(), CanvasHeight(), options.Battle);
        engine::backend::SetReplayHook([] { return recorder->Text(); });
    }
    static AutoPlayer autoPlayer = MakeAutoPlayer(options.AimError, CanvasWidth());
    return page->Run(GameFrame(options.Autoplay, autoPlayer, recorder.get()));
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
