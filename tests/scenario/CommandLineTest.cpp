// The headless command line as scripts and people use it: the first dump, bad script
// lines, timeouts, damaged save files and repeatable runs.
#include "ScenarioSupport.h"

#include "engine/EngineContext.h"
#include "engine/platform/LocalNotifications.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <tuple>

namespace {

using scenario::RunGame;

// The run has no script: --frames advances the game and --dump then prints its state once, so the
// test sees what a player gets before doing anything. The folder is a new one, which is what makes
// the records the defaults.
TEST(CommandLineTest, AFreshInstallStartsOnTheMainMenuWithDefaultRecords) {
    const std::string data = scenario::FreshFolder("fresh");
    const auto run = RunGame({"--data-dir", data, "--frames", "2", "--dump"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const auto dumps = run.Dumps();
    // An assertion and not an expectation, because dumps[0] would read past the end if nothing was
    // printed.
    ASSERT_EQ(dumps.size(), 1u) << run.Out;
    const auto& d = dumps[0];
    EXPECT_EQ(d["phase"], "MAIN_MENU");
    EXPECT_EQ(d["frame"], 2);
    // Each screen's flag must equal whether it is the main menu, so one more open screen fails as
    // surely as a closed menu. The count of six below catches a screen that dropped out of the
    // dump, which this loop could not notice.
    for (const auto& [name, active] : d["screens"].items()) EXPECT_EQ(active, name == "MainMenu") << name;
    EXPECT_EQ(d["screens"].size(), 6u);
    // The whole record is compared, so an added or renamed field fails here too.
    EXPECT_EQ(d["records"]["Player"], (nlohmann::json{{"ReloadTime", 4.0}, {"ResistanceTower", 40.0}, {"WeightBall", 2.5}}));
    EXPECT_TRUE(d["prefs"].empty()) << "nothing is stored before the player does something: " << d["prefs"];
    for (const char* key : {"phase", "frame", "time", "prefs", "screens", "records", "texts", "notifications",
                            "analytics", "sounds", "vibrations", "tags"})
        EXPECT_TRUE(d.contains(key)) << key;
}

TEST(CommandLineTest, ABadScriptLineStopsBeforeAnythingRunsAndStoresNothing) {
    struct Case {
        std::string script;
        int line;
        std::string reason;
    } cases[] = {
        {"set PlayerCoin int 50\nfrobnicate\n", 2, "unknown command"},
        {"frames 1\n\nset PlayerCoin int lots\n", 3, "32-bit whole number"},
        {"until NOWHERE\n", 1, "no phase named"},
        {"repeat 2\nframes 1\n", 1, "without an \"end\""},
        {"press 10\n", 1, "takes 2 arguments"},
        {"set PlayerCoin int 99999999999\n", 1, "32-bit whole number"},
    };
    for (const auto& c : cases) {
        const std::string data = scenario::FreshFolder("bad-line");
        const auto run = RunGame({"--data-dir", data}, c.script);
        EXPECT_EQ(run.ExitCode, 2) << c.script;
        EXPECT_NE(run.Err.find("script line " + std::to_string(c.line) + ":"), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.reason), std::string::npos) << run.Err;
        const auto files = scenario::ListFolder(data);
        // The first case sets PlayerCoin on a good line before the bad one. With no settings.json
        // afterwards, that good line cannot have been carried out and saved, so the script is
        // checked whole before its first command.
        EXPECT_TRUE(std::find(files.begin(), files.end(), "settings.json") == files.end()) << c.script;
    }
}

// A widget's name can only be looked up while the game runs, so this script passes the check made
// beforehand and stops at the tap. It shares exit code 2 with unreadable scripts, and the dump
// after the tap is never reached.
TEST(CommandLineTest, AWidgetThatIsNotShownStopsTheRunWithItsLine) {
    const auto run = RunGame({}, "frames 1\ntap NoSuchButton\ndump\n");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("script line 2: no active widget named \"NoSuchButton\""), std::string::npos) << run.Err;
    EXPECT_TRUE(run.Dumps().empty());
}

TEST(CommandLineTest, AnUntilThatTimesOutExitsWithThree) {
    // Nothing taps the play button, so the phase stays out of reach and the half second runs out.
    // Code 3 lets a caller tell a timeout from a refused script or option, which gives 2.
    const auto run = RunGame({}, "until IN_GAME 0.5\n");
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_NE(run.Err.find("timed out"), std::string::npos) << run.Err;
}

TEST(CommandLineTest, BadOptionsAreRefusedWithTheUsage) {
    // The first entry spells out its type because a loop over a braced list must deduce one
    // element type, and nested braces alone give none. 0.0001 is itself refused, since the range
    // starts above it, and 0.10001 lies just past the upper end. NaN compares false with both
    // bounds, so it needs a case of its own.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--seed", "x"},
                                                 {"--dt", "0"},
                                                 {"--dt", "0.0001"},
                                                 {"--dt", "0.10001"},
                                                 {"--dt", "nan"},
                                                 {"--screen", "10x"},
                                                 {"--bogus"}}) {
        const auto run = RunGame(args);
        EXPECT_EQ(run.ExitCode, 2) << args[0];
        EXPECT_NE(run.Err.find("usage:"), std::string::npos);
    }
}

TEST(CommandLineTest, TheFrameDurationsAtTheEndsOfTheRangeRunTheirFrames) {
    // Both rows come to ten frames: 1 / 0.1 and 0.0011 / 0.00011. None of these fractions is exact
    // in binary, so a careless rounding of the quotient would show as 9 or 11.
    for (const auto& [dt, script, frames] : {std::tuple{"0.1", "wait 1\ndump\n", 10},
                                             std::tuple{"0.00011", "wait 0.0011\ndump\n", 10}}) {
        const auto run = RunGame({"--dt", dt}, script);
        ASSERT_EQ(run.ExitCode, 0) << dt << ": " << run.Err;
        ASSERT_EQ(run.Dumps().size(), 1u);
        EXPECT_EQ(run.Dumps()[0]["frame"], frames) << dt;
    }
}

TEST(CommandLineTest, OnlyARegularFileOfAtMost16MBIsReadAsTheScript) {
    const std::string data = scenario::FreshFolder("script-files");
    const std::string fifo = data + "/script.fifo", large = data + "/large.txt";
    // A fatal failure inside a helper only leaves the helper, so the macro is needed to stop the
    // test itself. Opening a FIFO for reading normally waits for a writer, and none comes here, so
    // the refusal must happen without such an open.
    ASSERT_NO_FATAL_FAILURE(TempFolder::Fifo(fifo));
    // Sparse: larger than the cap on disk's say-so, refused before a byte is read.
    { std::ofstream(large) << "dump\n"; }
    // Growing the file fills it with zero bytes up to 16777217, one more than the cap of 16777216.
    std::filesystem::resize_file(large, (16u << 20) + 1);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "it is not a regular file"},
        {"/dev/null", "it is not a regular file"},
        {data, "it is a folder, not a file"},
        {large, "the script is larger than 16 MB"},
        {data + "/missing.txt", "No such file or directory"},
    };
    for (const auto& [path, reason] : cases) {
        const auto run = RunGame({"--data-dir", data, "--script", path, "--dump"});
        EXPECT_EQ(run.ExitCode, 2) << path;
        EXPECT_NE(run.Err.find("cannot read the script \"" + path + "\": " + reason), std::string::npos) << run.Err;
        // The --dump option was given, so an empty list shows that the game never got as far as
        // its frames.
        EXPECT_TRUE(run.Dumps().empty()) << path;
    }
    std::filesystem::resize_file(large, 16u << 20);
    const auto atTheCap = RunGame({"--script", large});
    EXPECT_NE(atTheCap.Err.find("script line 2: unknown command \"\\x00\\x00"), std::string::npos)
        << "a file of exactly 16 MB is read (its zeros are no command): " << atTheCap.Err;
}

TEST(CommandLineTest, ADamagedSaveFileIsKeptAsideAndTheGameStartsFromDefaults) {
    // The first text gives its length of 12 because it holds a zero byte, where a plain conversion
    // would stop. The others are JSON cut off in the middle, valid JSON of the wrong shape, and a
    // file of zeros only.
    const std::string damages[] = {
        std::string("\x01\xff\x13garbage\x00\x7f", 12),
        "{\"format\": \"sinkshot-settings\", \"version\": 1, \"values\": {\"PlayerCoin\": {\"int\": 3",
        "[1, 2, 3]",
        std::string(64, '\0'),
    };
    for (const auto& damage : damages) {
        const std::string data = scenario::FreshFolder("damaged");
        scenario::WriteFileText(data + "/settings.json", damage);
        const auto run = RunGame({"--data-dir", data, "--dump"}, "set PlayerCoin int 12\n");
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const auto dumps = run.Dumps();
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["records"]["Player"]["ResistanceTower"], 40.0);
        // Equality with the whole object shows that nothing was salvaged: the cut-off file's
        // PlayerCoin of 3 must not appear beside or instead of the 12 set by the script.
        EXPECT_EQ(dumps[0]["prefs"], (nlohmann::json{{"PlayerCoin", 12}}));
        size_t warnings = 0;
        for (size_t at = run.Err.find("warning:"); at != std::string::npos; at = run.Err.find("warning:", at + 1))
            ++warnings;
        EXPECT_EQ(warnings, 1u) << run.Err;
        bool kept = false;
        // The name is matched by its start only, because a suffix follows it. The contents are
        // compared byte for byte.
        for (const auto& name : scenario::ListFolder(data))
            if (name.rfind("settings.json.damaged", 0) == 0)
                kept = scenario::ReadFileText(data + "/" + name) == damage;
        EXPECT_TRUE(kept) << "the damaged file must stay on disk, unchanged";
    }
}

TEST(CommandLineTest, StoredValuesSurviveARestartAndTheSameSeedRepeatsTheRun) {
    const std::string data = scenario::FreshFolder("restart");
    // The nickname has a space in it, so the text value must run to the end of its line. Level 4
    // of the third upgrade is what raises WeightBall from 2.5 to 3.5 below.
    ASSERT_EQ(RunGame({"--data-dir", data}, "set PlayerPseudo text Mira Holloway\nset PlayerUpgradeItem3 int 4\n").ExitCode, 0);
    const auto first = RunGame({"--data-dir", data, "--seed", "9", "--frames", "30", "--dump"});
    const auto second = RunGame({"--data-dir", data, "--seed", "9", "--frames", "30", "--dump"});
    const auto dumps = first.Dumps();
    ASSERT_EQ(dumps.size(), 1u);
    const auto& d = dumps[0];
    EXPECT_EQ(d["prefs"]["PlayerPseudo"], "Mira Holloway");
    EXPECT_EQ(d["records"]["Player"]["WeightBall"], 3.5);
    // Both runs use the same folder, so the first must leave nothing behind that changes the
    // second. All of the output is compared, and any value that varies between runs fails it.
    EXPECT_EQ(first.Out, second.Out);
}

} // namespace

namespace {

TEST(CommandLineNotificationsTest, ListsWhatAPlayedGameLeftPendingAndHeadlessRunsLeaveItAlone) {
    const std::string data = scenario::FreshFolder("notifications");
    const std::string file = data + "/notifications.json";
    // What a played game leaves behind: one reminder a day from now.
    engine::LocalNotifications::UseFile(file);
    engine::LocalNotifications::Schedule("Destroy tower enemies !", "Come back", engine::LocalNotifications::Now() + 86400,
                                         "sinkshotchannel");
    // The reminder was scheduled inside the test's own process. Its engine state is dropped here,
    // and from now on only the file links this test to the runs.
    engine::EngineContext::Get().Reset();
    const std::string before = scenario::ReadFileText(file);

    ASSERT_EQ(RunGame({"--data-dir", data, "--frames", "2"}).ExitCode, 0);
    EXPECT_EQ(scenario::ReadFileText(file), before) << "a headless run must not rewrite the player's reminders";

    const auto list = RunGame({"--notifications", "--data-dir", data});
    EXPECT_EQ(list.ExitCode, 0) << list.Err;
    // The line break belongs to the match: without it the singular would not be told apart from
    // other wording after it.
    EXPECT_NE(list.Out.find("1 pending notification\n"), std::string::npos) << list.Out;
    EXPECT_NE(list.Out.find(R"(["sinkshotchannel"]  "Destroy tower enemies !" - "Come back")"), std::string::npos) << list.Out;
}

// The list writes each time as strftime's "%Y-%m-%d %H:%M:%S" in local time would, and a
// time that no calendar year holds (a damaged or hand-edited file's) as its seconds
// instead of ending the run.
TEST(CommandLineNotificationsTest, TimesShowAsLocalDatesOrAsSecondsWhenNoDateHoldsThem) {
    const std::string data = scenario::FreshFolder("notifications-times");
    engine::LocalNotifications::UseFile(data + "/notifications.json");
    // The extra 3661 seconds are 1 hour, 1 minute and 1 second, which moves the hour, minute and
    // second away from the present ones. A list that printed the current time would not match.
    const int64_t soon = engine::LocalNotifications::Now() + 3 * 86400 + 3661;
    // 2 to the power 62 fits a signed 64-bit number, but its year does not fit the int that struct
    // tm keeps it in, so localtime has no date to return.
    const int64_t never = int64_t{1} << 62;
    engine::LocalNotifications::Schedule("Soon", "a", soon, "sinkshotchannel");
    engine::LocalNotifications::Schedule("Never", "b", never, "sinkshotchannel");
    engine::EngineContext::Get().Reset();

    const auto list = RunGame({"--notifications", "--data-dir", data});
    ASSERT_EQ(list.ExitCode, 0) << list.Err;
    // The expected date is worked out here with the same local time zone the game's process
    // inherits, so the test holds wherever it runs.
    const std::time_t t = static_cast<std::time_t>(soon);
    char when[64];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
    EXPECT_NE(list.Out.find(std::string(when) + "  [\"sinkshotchannel\"]  \"Soon\" - \"a\""), std::string::npos) << list.Out;
    EXPECT_NE(list.Out.find(std::to_string(never) + " s  [\"sinkshotchannel\"]  \"Never\" - \"b\""), std::string::npos) << list.Out;
}

} // namespace
