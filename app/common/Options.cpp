/*
 * Turns the command line into an Options value in one pass over argv. Each option either sets a
 * flag or takes the next word through the local value helper, which moves the shared index on. The
 * first bad option ends the pass with an empty result and a message in error. The clash between
 * --replay and the options that set a run is judged after the loop, so the order of the words does
 * not matter.
 */
#include "app/common/Options.h"

#include "app/common/NumberText.h"
#include "engine/core/QuotedText.h"


namespace sinkshot {

using engine::Quoted;

const char* UsageText() {
    return "usage: sinkshot [--headless] [--seed N] [--data-dir DIR] [--dt SECONDS] [--screen WxH]\n"
           "                [--script FILE|-] [--autoplay] [--aim-error PX] [--battle] [--frames N] [--dump]\n"
           "                [--reduced-motion] [--sound-log FILE] [--record FILE] [--dump-every]\n"
           "       sinkshot --headless --replay FILE [--dump] [--dump-every] [--sound-log FILE]\n"
           "       sinkshot --notifications [--data-dir DIR]\n";
}

// px is written only on success, so a refused text leaves the caller's value as it was. Both ends,
// 0 and 1000, are accepted.
bool ParseAimError(const std::string& text, float& px) {
    float value = 0;
    if (!ParseNumber(text, value) || !(value >= 0.0f) || value > 1000.0f) return false;
    px = value;
    return true;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // A replay brings its own start and input: an option that would set either is refused
    // beside --replay rather than silently overridden.
    std::string setsTheRun;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the first such option is kept, to be named in the message: with --seed 4 --dt 0.01
        // it is --seed.
        for (const char* name : {"--seed", "--data-dir", "--dt", "--screen", "--script", "--autoplay", "--aim-error",
                                 "--reduced-motion", "--battle", "--frames", "--record"})
            if (arg == name && setsTheRun.empty()) setsTheRun = arg;
        // Takes the next word whatever it looks like, so a value may begin with a dash. Moving i
        // on keeps the loop from reading that value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = Quoted(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.Headless = true;
        } else if (arg == "--notifications") {
            o.ListNotifications = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad option later on the line is still an error.
            o.Help = true;
        } else if (arg == "--autoplay") {
            o.Autoplay = true;
        } else if (arg == "--reduced-motion") {
            o.ReducedMotion = true;
        } else if (arg == "--aim-error") {
            if (!value(v)) return std::nullopt;
            if (!ParseAimError(v, o.AimError)) {
                error = "--aim-error takes screen pixels from 0 to 1000, not " + Quoted(v);
                return std::nullopt;
            }
        } else if (arg == "--battle") {
            o.Battle = true;
        } else if (arg == "--dump") {
            o.Dump = true;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!value(v)) return std::nullopt;
            // Reading into an unsigned type refuses a minus sign, so -1 is an error. 0 is a valid
            // seed, told apart from no seed by the optional.
            if (!ParseNumber(v, seed)) {
                error = "--seed takes a whole number, not " + Quoted(v);
                return std::nullopt;
            }
            o.Seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(o.DataDir)) return std::nullopt;
            // An empty folder in Options means that none was given, so an empty value cannot be
            // let through.
            if (o.DataDir.empty()) {
                error = "--data-dir takes a folder";
                return std::nullopt;
            }
        } else if (arg == "--dt") {
            if (!value(v)) return std::nullopt;
            float dt = 0;
            // The lower bound is excluded and the upper included: 0.0001 is refused, 0.1 accepted.
            if (!ParseNumber(v, dt) || !(dt > Options::MinDt && dt <= Options::MaxDt)) {
                error = "--dt takes seconds above 0.0001 and at most 0.1 (the engine caps a frame at 0.1 s), not " +
                        Quoted(v);
                return std::nullopt;
            }
            o.Dt = dt;
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // The missing x is tested first, since the substr calls rely on its position.
            // 1080x1920 splits into 1080 and 1920; in 1080x19x20 the second part is 19x20, which
            // ParseNumber refuses for its trailing text.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 16384 || h > 16384) {
                error = "--screen takes WIDTHxHEIGHT in pixels (64 to 16384), not " + Quoted(v);
                return std::nullopt;
            }
            o.ScreenWidth = w;
            o.ScreenHeight = h;
        } else if (arg == "--script") {
            if (!value(o.ScriptPath)) return std::nullopt;
        } else if (arg == "--sound-log") {
            if (!value(o.SoundLogPath)) return std::nullopt;
        } else if (arg == "--dump-every") {
            o.DumpEvery = true;
        } else if (arg == "--record") {
            if (!value(o.RecordPath)) return std::nullopt;
            if (o.RecordPath.empty()) {
                error = "--record takes a file";
                return std::nullopt;
            }
        } else if (arg == "--replay") {
            if (!value(o.ReplayPath)) return std::nullopt;
            if (o.ReplayPath.empty()) {
                error = "--replay takes a file";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // The count is signed, so -5 parses as a number and needs the separate check.
            if (!ParseNumber(v, o.Frames) || o.Frames < 0) {
                error = "--frames takes a whole number of frames, not " + Quoted(v);
                return std::nullopt;
            }
        } else {
            error = "unknown option " + Quoted(arg);
            return std::nullopt;
        }
    }
    if (!o.ReplayPath.empty() && !setsTheRun.empty()) {
        error = "--replay plays the run its file holds, so it takes no " + setsTheRun;
        return std::nullopt;
    }
    if (!o.ReplayPath.empty()) o.Headless = true; // a replay is played without a window
    return o;
}

} // namespace sinkshot
