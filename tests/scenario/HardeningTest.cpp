// Hardening: the faults found by trying the game as a new user and as an attacker
// would, one row each: the reproduction through the command line and the sound outcome
// (the exit code, what is said, what the last dump shows). A row names the fault's
// number in the review that found it; several rows may share a number.
#include "ScenarioSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using scenario::QuickBattle;

// A victory of the built-in aimer (with --autoplay), waited out past the coins' arrival.
const std::string QuickVictory = QuickBattle + scenario::ToTheCountdown + "until END_GAME_WIN 240\nwait 8\ndump\n";
// A defeat of an idle player, waited out past the loss.
const std::string QuickDefeat = QuickBattle + scenario::ToTheCountdown + "until END_GAME_LOOSE 300\nwait 3\ndump\n";

// Builds the text that a row passes as SaidOnce. The stored value comes as text so that it appears
// just as the script wrote it: with "99" and 10 the result ends in "is 99, outside the levels 1 to
// 10; it reads as level 10".
std::string LevelWarning(const std::string& key, const std::string& stored, int reads) {
    return "warning: stored " + key + " is " + stored + ", outside the levels 1 to 10; it reads as level " +
           std::to_string(reads);
}

// Rows fill these members by position, so a row that needs a later one writes {} for those it
// skips, and members left off the end keep their defaults. Adding or moving a member shifts the
// meaning of each row. Prepare is declared last but runs first, before the game starts.
struct Row {
    int Fault = 0;    // the fault's number in the review
    std::string Case; // what the row shows
    // The reproduction: options after --headless --data-dir DATA, and the script fed on
    // standard input.
    std::vector<std::string> Args;
    // An empty script is a valid one. Such rows get their dump, if they need one, from --dump in
    // Args.
    std::string Script;
    // The outcome: the exit code; a line said exactly once on standard error ("" asks
    // nothing); values the last dump must hold (a subset of its keys, to any depth).
    int ExitCode = 0;
    std::string SaidOnce;
    // The default is an empty object and a row's {} makes a null value. Both count as empty, and
    // the test then asks for no dump at all.
    json LastDump = json::object();
    // Anything a row checks beyond these, on the run's result and its data folder.
    std::function<void(const scenario::RunResult&, const std::string& data)> Also;
    // What the data folder holds before the run (a file an earlier run left).
    std::function<void(const std::string& data)> Prepare;
};

// A run refused before the game starts stores nothing: no settings file is written.
void StoresNothing(const scenario::RunResult&, const std::string& data) {
    // Other files may be present. Several of the rows that use this check begin their script with
    // a set command, so a settings file would betray that the line ran before the refusal.
    for (const auto& name : scenario::ListFolder(data)) EXPECT_NE(name, "settings.json");
}

// A script just past the 16 MB cap (long comment lines, so no other cap comes first),
// after a line that would store a value.
std::string OversizedScript() {
    std::string script = "set PlayerCoin int 5\n";
    const std::string comment = "#" + std::string(1022, '-') + "\n";
    while (script.size() <= (16u << 20)) script += comment;
    return script;
}

// Counts matches that do not overlap, since the search goes on after the end of each one: "aa" is
// found twice in "aaaa". The piece must not be empty, because the position would then never
// advance and the loop would not end.
size_t Occurrences(const std::string& text, const std::string& piece) {
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

// --- The data folder's files -----------------------------------------------------

mode_t TypeOf(const std::string& path) {
    struct stat info;
    // lstat looks at the entry itself, where stat would follow a link and report its target. The
    // link rows depend on that difference. A path that does not exist gives 0, which equals none
    // of the file types the rows compare with.
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The one entry of `data` whose name starts with "NAME.damaged-", or "" (with a failure).
std::string MovedAside(const std::string& data, const std::string& name) {
    std::vector<std::string> found;
    // The rest of the name, after the dash, is left open, so callers need not know what the game
    // appends.
    for (const auto& entry : scenario::ListFolder(data))
        if (entry.rfind(name + ".damaged-", 0) == 0) found.push_back(data + "/" + entry);
    EXPECT_EQ(found.size(), 1u) << "one moved-aside " << name;
    // The empty path makes TypeOf return 0, so the caller's own check fails in an ordinary way
    // instead of reading an element that is not there.
    return found.empty() ? "" : found[0];
}

// A folder beside the data folder, for links that point out of it.
std::string Elsewhere(const std::string& data) {
    const std::string folder = data + "-elsewhere";
    // Every call empties the folder, so only a row's Prepare may call this, and before it puts
    // files there. The checks after the run spell out data + "-elsewhere" themselves, since a call
    // here would wipe what they are to look at.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The relative target of a link in `data` to `file` in Elsewhere(data).
std::string FromData(const std::string& data, const std::string& file) {
    // A relative link is resolved from the folder that holds it, so the path climbs out of data
    // and down into its neighbour: for a data folder "/t/x" and "real.json" it is
    // "../x-elsewhere/real.json". The suffix must stay the same as in Elsewhere, and data must not
    // end in a slash, or its filename would be empty.
    return "../" + std::filesystem::path(data).filename().string() + "-elsewhere/" + file;
}

// The target need not exist when a link is made, which is how the dangling link and the loop can
// be set up. A failed assertion returns from this function only, and the row goes on.
void Link(const std::string& target, const std::string& at) { ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0); }

// Gives -1 when the file is not JSON, lacks the key, or stores it under a type other than int, so
// -1 is no use as an expected value. For PlayerCoin the pointer is "/values/PlayerCoin/int".
// Parsing is told not to throw, so a broken file fails the comparison and not the whole test.
int StoredInt(const std::string& settingsFile, const char* key) {
    const json document = json::parse(scenario::ReadFileText(settingsFile), nullptr, false);
    const json::json_pointer at("/values/" + std::string(key) + "/int");
    return !document.is_discarded() && document.contains(at) ? document[at].get<int>() : -1;
}

// Every line of the analytics file parses, and there are `count`.
void AnalyticsLinesParse(const std::string& file, size_t count) {
    const std::string text = scenario::ReadFileText(file);
    // Asserted first, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    size_t lines = 0;
    // Each round takes the text from one line break to the next and counts it. A last piece
    // without a line break would never be visited, which is why the text must end in one, as
    // checked above.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
        EXPECT_FALSE(json::parse(text.substr(start, end - start), nullptr, false).is_discarded()) << text;
    EXPECT_EQ(lines, count) << text;
}

// Used where a link is legitimate: following it must not be reported as damage.
void NoWarning(const scenario::RunResult& run) { EXPECT_EQ(Occurrences(run.Err, "warning:"), 0u) << run.Err; }

// A whole, valid settings file. Its 7 coins let a row tell whether the file behind a link was
// really read before it was written again.
const std::string SevenCoins = R"({"format": "sinkshot-settings", "version": 1, "values": {"PlayerCoin": {"int": 7}}})";
// A battle that reaches its start, which reports game_started.
const std::string BattleStarted = "until IN_GAME 10\ndump\n";

// The strings used here, such as QuickVictory and BattleStarted, must be defined above the table,
// because constants of one file are initialised from top to bottom. A row's position becomes part
// of its test's name, so inserting one renames those that follow, and new rows disturb least at
// the end. Texts in SaidOnce are matched as pieces, so they may leave out the parts of a message
// that vary.
const Row Rows[] = {
    {1, "coins at the top of the range stay there after a victory's reward", {"--autoplay"},
     "set PlayerCoin int 2147483647\n" + QuickVictory, 0, "",
     {{"phase", "END_GAME_WIN"}, {"prefs", {{"PlayerCoin", 2147483647}}}, {"texts", {{"WinMenu/CoinCount", "2147483647"}}}}},
    {2, "trophies at the top of the range draw an opponent's count within the range", {},
     "set PlayerTrophy int 2147483647\ntap PlayButton\nframes 30\ndump\n", 0, "",
     {{"prefs", {{"PlayerTrophy", 2147483647}}},
      {"texts", {{"FindingOpponentMenu/PlayerCard/PlayerTrophies", "2147483647"}}}},
     [](const scenario::RunResult& run, const std::string&) {
         // The label's text falls back to "" when it is absent, and stoll then throws, which fails
         // the test. Reading into a long long keeps a count beyond the 32-bit range visible as
         // such: 2147483648 would break the upper bound, and a value wrapped to a negative number
         // the lower one.
         const std::string bot = run.Dumps().back()["texts"].value("FindingOpponentMenu/BotCard/BotPlayerTrophies", "");
         const long long count = std::stoll(bot);
         EXPECT_GE(count, 2147483647LL - 6);
         EXPECT_LE(count, 2147483647LL);
     }},
    {2, "trophies at the bottom of the range lose nothing and store 0 after a defeat", {},
     "set PlayerTrophy int -2147483648\n" + QuickDefeat, 0, "",
     {{"phase", "END_GAME_LOOSE"},
      {"prefs", {{"PlayerTrophy", 0}, {"PlayerCoin", 0}}},
      {"texts", {{"LoseMenu/Losses/TrophiesLose", "-0"}}}}},
    {6, "a level of 0 reads as level 1: 0 coins buy nothing", {},
     "set PlayerUpgradeItem1 int 0\ntap ReloadItem\ndump\n", 0, LevelWarning("PlayerUpgradeItem1", "0", 1),
     {{"prefs", {{"PlayerUpgradeItem1", 0}, {"PlayerCoin", 0}}},
      {"texts", {{"MainMenu/ReloadItem/LevelText", "LVL 1"}}},
      {"records", {{"Player", {{"ReloadTime", 4.0}}}}}}},
    {6, "the lowest level reads as level 1: a purchase pays level 1's price and stores 2", {},
     "set PlayerCoin int 15\nset PlayerUpgradeItem1 int -2147483648\ntap ReloadItem\ndump\n", 0,
     LevelWarning("PlayerUpgradeItem1", "-2147483648", 1),
     {{"prefs", {{"PlayerUpgradeItem1", 2}, {"PlayerCoin", 0}}},
      {"texts", {{"MainMenu/ReloadItem/LevelText", "LVL 2"}}},
      {"records", {{"Player", {{"ReloadTime", 3.5}}}}}}},
    {6, "a level above the top reads as the top: nothing more to buy", {},
     "set PlayerCoin int 100\nset PlayerUpgradeItem2 int 99\ntap ResistanceItem\ndump\n", 0,
     LevelWarning("PlayerUpgradeItem2", "99", 10),
     {{"prefs", {{"PlayerUpgradeItem2", 99}, {"PlayerCoin", 100}}},
      {"texts", {{"MainMenu/ResistanceItem/LevelText", "LVL MAX"}}},
      {"records", {{"Player", {{"ResistanceTower", 90.0}}}}}}},
    {7, "a frame of 1e-30 s is refused (an until then never ended)", {"--dt", "1e-30"}, "until IN_GAME 1\n", 2,
     "sinkshot: --dt takes seconds above 0.0001 and at most 0.1 (the engine caps a frame at 0.1 s), not \"1e-30\"",
     {}, StoresNothing},
    {7, "a frame longer than the engine's cap is refused (0.5 ran as 0.1)", {"--dt", "0.5"}, "wait 1\ndump\n", 2,
     "not \"0.5\"", {}, StoresNothing},
    {7, "a wait of more frames than can be counted is refused with its line (it ran 0 frames)", {},
     "set PlayerCoin int 5\nwait 1e300\ndump\n", 2,
     "script line 2: wait \"1e300\" is more frames at --dt 0.016667 s than a run can count", {}, StoresNothing},
    {7, "frames past the frame counter's range are refused with their line", {}, "frames 9223372036854775808\n", 2,
     "script line 1: frames takes a whole number of frames, from 0 to 9223372036854775807, not "
     "\"9223372036854775808\"",
     {}, StoresNothing},
    {7, "an until's timeout of more frames than can be counted is refused with its line", {},
     "dump\nuntil IN_GAME 1e300\n", 2,
     "script line 2: until's timeout \"1e300\" is more frames at --dt 0.016667 s than a run can count"},
    {7, "an until at the smallest frames still ends at its timeout", {"--dt", "0.001"}, "until IN_GAME 1\n", 3,
     "script line 1: until IN_GAME timed out after 1.000000 s (phase is MAIN_MENU)"},
    {8, "a script past 16 MB is refused before anything runs (100 MB took 2.7 GB)", {}, OversizedScript(), 2,
     "cannot read the script \"-\": the script is larger than 16 MB", {}, StoresNothing},
    {8, "a folder given as the script is refused (it ran as an empty script)", {"--script", "/"}, "", 2,
     "cannot read the script \"/\": it is a folder, not a file"},
    {8, "a script of more than a million commands, repeats counted out, is refused", {},
     "set PlayerCoin int 5\nrepeat 1000\nrepeat 1000\nframes 0\nend\nend\n", 2,
     "script line 2: the script runs more than 1000000 commands (a repeat's block counts once per round)", {},
     StoresNothing},
    {8, "a 1 MB bad token is quoted to 80 characters (it was echoed whole)", {},
     "frobnicate" + std::string(1 << 20, 'x') + "\n", 2,
     "script line 1: unknown command \"frobnicate" + std::string(70, 'x') + "\"... (1048586 bytes)\n", {},
     [](const scenario::RunResult& run, const std::string&) { EXPECT_LT(run.Err.size(), 200u) << run.Err.size(); }},
    {13, "an input field's text is in the dump after a restart", {"--frames", "2", "--dump"}, "", 0, "",
     {{"prefs", {{"PlayerPseudo", "Mira Holloway"}}}, {"texts", {{"MainMenu/PseudoField", "Mira Holloway"}}}}, {},
     [](const std::string& data) {
         // The {} before this function fills Also, so this one lands in Prepare. The script is
         // empty and nothing is typed, so the field's text in the dump can only come from the
         // stored nickname.
         scenario::WriteFileText(data + "/settings.json",
                                 R"({"format": "sinkshot-settings", "version": 1,)"
                                 R"( "values": {"PlayerPseudo": {"text": "Mira Holloway"}}})");
     }},
    {3, "a torn analytics line from an earlier run is cut off before the first report", {"--battle"},
     BattleStarted, 0, "cut it back to the last whole line", {{"analyticsCount", 1}},
     [](const scenario::RunResult&, const std::string& data) { AnalyticsLinesParse(data + "/analytics.jsonl", 2); },
     [](const std::string& data) {
         // One whole line and the start of another without its line break. Cutting back keeps the
         // first, and the battle's game_started adds one, which gives the 2 lines checked above.
         // analyticsCount is still 1, as it leaves out the line from before this run.
         scenario::WriteFileText(data + "/analytics.jsonl", "{\"event\":\"game_started\",\"time\":1}\n{\"event\":");
     }},
    {4, "a FIFO named settings.json is moved aside, and the game starts and saves", {},
     "set PlayerCoin int 12\ndump\n", 0, "(it is a FIFO)", {{"prefs", {{"PlayerCoin", 12}}}},
     [](const scenario::RunResult&, const std::string& data) {
         // The entry keeps its type under the new name, which shows that it was renamed and not
         // replaced by a copy or deleted. The two checks after it show that a regular file took
         // its place and received the save.
         EXPECT_EQ(TypeOf(MovedAside(data, "settings.json")), S_IFIFO);
         EXPECT_EQ(TypeOf(data + "/settings.json"), S_IFREG);
         EXPECT_EQ(StoredInt(data + "/settings.json", "PlayerCoin"), 12);
     },
     [](const std::string& data) { TempFolder::Fifo(data + "/settings.json"); }},
    {4, "a FIFO named analytics.jsonl is moved aside, and the reports go to a fresh file", {"--battle"},
     BattleStarted, 0, "(it is a FIFO)", {{"analyticsCount", 1}},
     [](const scenario::RunResult&, const std::string& data) {
         EXPECT_EQ(TypeOf(MovedAside(data, "analytics.jsonl")), S_IFIFO);
         // Just the one report from this run, since the FIFO held no earlier lines to carry over.
         AnalyticsLinesParse(data + "/analytics.jsonl", 1);
     },
     [](const std::string& data) { TempFolder::Fifo(data + "/analytics.jsonl"); }},
    {5, "a settings.json link to a file elsewhere is read, its target written, and it stays a link", {},
     "set PlayerTrophy int 3\ndump\n", 0, "", {{"prefs", {{"PlayerCoin", 7}, {"PlayerTrophy", 3}}}},
     [](const scenario::RunResult& run, const std::string& data) {
         NoWarning(run);
         // Saving by renaming a new file over this path would turn the link into a regular file,
         // so the save has to go to the link's target.
         EXPECT_EQ(TypeOf(data + "/settings.json"), S_IFLNK);
         EXPECT_EQ(StoredInt(data + "-elsewhere/real.json", "PlayerTrophy"), 3);
         // The script only sets trophies. The 7 coins survive only if the target was read at the
         // start and written back in full.
         EXPECT_EQ(StoredInt(data + "-elsewhere/real.json", "PlayerCoin"), 7);
         // The exact list also rules out a temporary file left beside the target.
         EXPECT_EQ(scenario::ListFolder(data + "-elsewhere"), std::vector<std::string>{"real.json"});
     },
     [](const std::string& data) {
         // Elsewhere has to come first: it creates the folder, and calling it after the file was
         // written would delete the file.
         scenario::WriteFileText(Elsewhere(data) + "/real.json", SevenCoins);
         Link(FromData(data, "real.json"), data + "/settings.json");
     }},
    {5, "a dangling settings.json link into a folder that exists gets its target written", {},
     "set PlayerTrophy int 3\ndump\n", 0, "", {{"prefs", {{"PlayerTrophy", 3}}}},
     [](const scenario::RunResult& run, const std::string& data) {
         NoWarning(run);
         EXPECT_EQ(TypeOf(data + "/settings.json"), S_IFLNK);
         // The target did not exist before the run, so this value shows that the save created it
         // through the link.
         EXPECT_EQ(StoredInt(data + "-elsewhere/new.json", "PlayerTrophy"), 3);
     },
     [](const std::string& data) {
         // Called only to create the folder. No new.json is put in it, and that is what leaves the
         // link dangling.
         Elsewhere(data);
         Link(FromData(data, "new.json"), data + "/settings.json");
     }},
    {5, "a settings.json link to a FIFO is moved aside, and the FIFO stays where it is", {},
     "set PlayerCoin int 12\ndump\n", 0, "(it is a link to a FIFO)", {{"prefs", {{"PlayerCoin", 12}}}},
     [](const scenario::RunResult&, const std::string& data) {
         EXPECT_EQ(TypeOf(MovedAside(data, "settings.json")), S_IFLNK);
         // The FIFO still being here shows that the link itself was moved, not what it points to.
         EXPECT_EQ(TypeOf(data + "-elsewhere/fifo"), S_IFIFO);
         EXPECT_EQ(StoredInt(data + "/settings.json", "PlayerCoin"), 12);
     },
     [](const std::string& data) {
         TempFolder::Fifo(Elsewhere(data) + "/fifo");
         Link(FromData(data, "fifo"), data + "/settings.json");
     }},
    {5, "a settings.json link loop is moved aside", {}, "set PlayerCoin int 12\ndump\n", 0, "(it is a link loop)",
     {{"prefs", {{"PlayerCoin", 12}}}},
     [](const scenario::RunResult&, const std::string& data) {
         EXPECT_EQ(TypeOf(MovedAside(data, "settings.json")), S_IFLNK);
         // This link still names settings.json, which is now the fresh regular file, so following
         // it would report a regular file. TypeOf does not follow it and sees the link that was
         // left alone.
         EXPECT_EQ(TypeOf(data + "/loop"), S_IFLNK);
         EXPECT_EQ(StoredInt(data + "/settings.json", "PlayerCoin"), 12);
     },
     [](const std::string& data) {
         // The two links name each other, settings.json to loop and loop back to settings.json, so
         // opening either one fails however many steps are followed.
         Link("settings.json", data + "/loop");
         Link("loop", data + "/settings.json");
     }},
    {9, "the dump counts every report beside the ones it keeps", {"--battle"}, BattleStarted, 0, "",
     {{"analyticsCount", 1}},
     [](const scenario::RunResult& run, const std::string&) {
         const json analytics = run.Dumps().back()["analytics"];
         // Asserted before the first element is read, so that a dump with no reports fails here
         // and is not indexed.
         ASSERT_EQ(analytics.size(), 1u);
         EXPECT_EQ(analytics[0]["event"], "game_started");
     }},
    {14, "a data folder that is a file is said once", {}, "dump\n", 0, "warning: no data folder", {}, {},
     [](const std::string& data) {
         // The test has already created the folder, so it must go before a plain file can take the
         // same path.
         std::filesystem::remove_all(data);
         scenario::WriteFileText(data, "not a folder");
     }},
    {15, "a nickname typed with bytes that are not UTF-8 is dumped with U+FFFD for each, not a crash", {},
     "tap PseudoField\ntype ab\xff\xfe" "cd\ndump\n", 0, "", {{"prefs", {{"PlayerPseudo", "ab\uFFFD\uFFFDcd"}}}}},
};

// --- The second round: faults found after the first round's fixes -----------------

// A settings file holding `values` (members of "values", as the file writes them).
std::string SettingsFile(const std::string& values) {
    // The members are pasted in as they are, with no escaping, so the caller must hand over valid
    // JSON: quoted keys, a typed value for each, and commas between them.
    return R"({"format": "sinkshot-settings", "version": 1, "values": {)" + values + "}}";
}

// What the storage banner says while it shows.
const json BannerShown = {{"SaveWarning/Banner/Title", "PROGRESS CAN'T BE SAVED"}};

// The longest stored nickname a label sees: the nickname field's limit.
const std::string SixteenW(16, 'W');
// One repeated ASCII letter, so bytes and characters are the same number, and whatever cuts it to
// 16 must give exactly SixteenW.
const std::string LongNickname(100000, 'W');

// The length of a text the dump shows (0 when it is absent), so a failure prints a number.
size_t ShownLength(const json& dump, const std::string& path) {
    // The dump must have a "texts" object, as the const lookup does not create one. Since an
    // absent label counts as 0, a check for exactly 16 also proves that the label is there, while
    // an upper limit alone does not.
    const json& texts = dump["texts"];
    return texts.contains(path) && texts[path].is_string() ? texts[path].get_ref<const std::string&>().size() : 0;
}

// A script that types `rounds` times a text of `bytes` bytes, two texts taking turns.
std::string TypesRepeatedly(int rounds, size_t bytes) {
    return "tap PseudoField\nrepeat " + std::to_string(rounds) + "\ntype " + std::string(bytes, 'a') + "\ntype " +
           std::string(bytes, 'b') + "\nend\ndump\n";
}

// A pending reminder whose title and text hold control bytes, as a damaged file may.
const std::string DamagedReminders =
    R"({"format": "sinkshot-notifications", "version": 1, "nextId": 2, "channels": [],)"
    R"( "pending": [{"id": 1, "title": "ab\u001b[31mRED\u0007", "text": ")" + std::string(300, 'x') +
    R"(", "fireTime": 4102444800, "channelId": "sinkshotchannel"}]})";

// The rows go through the same test as the first table, but their fault numbers are a separate
// series: fault 4 here has nothing to do with fault 4 above.
const Row SecondRoundRows[] = {
    {1, "a settings file that exists but cannot be read is left as it is: the game plays on values in memory and "
        "says so (it was moved aside and a fresh file written over the player's place)",
     {}, "set PlayerCoin int 12\nframes 2\ndump\n", 0, "cannot be read",
     {{"prefs", {{"PlayerCoin", 12}}}, {"texts", BannerShown}},
     [](const scenario::RunResult&, const std::string& data) {
         EXPECT_EQ(TypeOf(data + "/settings.json"), S_IFLNK);
         // The exact list shows two things at once: no moved-aside entry was made, and no new file
         // was written next to the link.
         EXPECT_EQ(scenario::ListFolder(data), std::vector<std::string>{"settings.json"});
     },
     // Reading /proc/self/mem from its start fails (EIO), even for root.
     [](const std::string& data) { Link("/proc/self/mem", data + "/settings.json"); }},
    {4, "a stored nickname of 100,000 characters reaches the field and the search's card as its first 16, said once",
     {}, "tap PlayButton\nframes 30\ndump\n", 0, "stored PlayerPseudo is 100000 characters long",
     {},
     [](const scenario::RunResult& run, const std::string&) {
         const auto dumps = run.Dumps();
         // These rows leave LastDump empty, so the test has not checked that a dump exists, and
         // they must do it before calling back().
         ASSERT_FALSE(dumps.empty());
         EXPECT_EQ(ShownLength(dumps.back(), "FindingOpponentMenu/PlayerCard/PlayerPseudo"), 16u);
         // The stored text itself is kept until the player types another nickname.
         EXPECT_EQ(dumps.back()["prefs"].value("PlayerPseudo", "").size(), LongNickname.size());
     },
     [](const std::string& data) {
         // The pieces around the nickname close what the raw string opens: the quote ends the text
         // and the brace ends its typed value.
         scenario::WriteFileText(data + "/settings.json", SettingsFile(R"("PlayerPseudo": {"text": ")" + LongNickname + "\"}"));
     }},
    {4, "a stored nickname of 100,000 characters reaches the battle's name label as its first 16", {"--battle"},
     "frames 2\ndump\n", 0, "", {},
     [](const scenario::RunResult& run, const std::string&) {
         const auto dumps = run.Dumps();
         ASSERT_FALSE(dumps.empty());
         // Goes through every label and not just the name's, so the long text is caught wherever
         // the battle screen shows it. The limit of 64 allows for other labels longer than a
         // nickname and is still far below 100,000.
         for (const auto& [path, text] : dumps.back()["texts"].items()) EXPECT_LE(ShownLength(dumps.back(), path), 64u) << path;
     },
     [](const std::string& data) {
         scenario::WriteFileText(data + "/settings.json", SettingsFile(R"("PlayerPseudo": {"text": ")" + LongNickname + "\"}"));
     }},
    {4, "a typed text of 100,000 characters is cut to the field's 16 at once", {},
     "tap PseudoField\ntype " + LongNickname + "\ndump\n", 0, "",
     {{"prefs", {{"PlayerPseudo", SixteenW}}}, {"texts", {{"MainMenu/PseudoField", SixteenW}}}}},
    {4, "typing more than 16 MB, repeats counted out, is refused before anything runs", {},
     "set PlayerCoin int 5\n" + TypesRepeatedly(500, 20000), 2,
     "script line 3: the script types more than 16 MB (a repeat's block counts once per round)", {}, StoresNothing},
    {8, "--aim-error's value is quoted with its control bytes escaped (ESC and BEL reached the terminal)",
     {"--aim-error", "ab\x1b[31mRED\a"}, "", 2,
     "sinkshot: --aim-error takes screen pixels from 0 to 1000, not \"ab\\x1B[31mRED\\x07\"\n", {}, StoresNothing},
    {8, "a 600-byte --aim-error value is quoted to 80 bytes (it printed a 664-byte line)",
     {"--aim-error", std::string(600, '9')}, "", 2,
     "not \"" + std::string(80, '9') + "\"... (600 bytes)\n", {},
     [](const scenario::RunResult& run, const std::string&) {
         // The position of the first line break is the length of the first line. Without any line
         // break, find gives npos, the largest value, and the check fails as it should.
         EXPECT_LT(run.Err.find('\n'), 200u) << run.Err;
     }},
    {9, "--notifications quotes stored titles and texts, escaped and to 80 bytes (control bytes reached the terminal)",
     {"--notifications"}, "", 0, "", {},
     [](const scenario::RunResult& run, const std::string&) {
         // The list goes to standard output, which SaidOnce does not search, so the line is
         // checked here. ESC and BEL must appear as the four plain characters of their escapes,
         // and the 300-byte text as its first 80 followed by its full size.
         EXPECT_EQ(Occurrences(run.Out, "\"ab\\x1B[31mRED\\x07\" - \"" + std::string(80, 'x') + "\"... (300 bytes)\n"),
                   1u) << run.Out;
         // Looks over the whole output for raw control bytes other than line breaks. The cast
         // matters where char is signed: bytes from 0x80 up would be negative there and count as
         // below 0x20.
         EXPECT_EQ(std::count_if(run.Out.begin(), run.Out.end(),
                                 [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; }),
                   0) << run.Out;
     },
     [](const std::string& data) { scenario::WriteFileText(data + "/notifications.json", DamagedReminders); }},
    {9, "a stored NaN and infinities are dumped as the texts the settings file writes (they were null)", {},
     "dump\n", 0, "",
     {{"prefs", {{"Nan", "NaN"}, {"Up", "Infinity"}, {"Down", "-Infinity"}, {"Tenth", 0.1}}}}, {},
     [](const std::string& data) {
         // JSON has no number for NaN or the infinities, so the file holds them as texts under the
         // float type. The ordinary 0.1 shows that other floats are still dumped as numbers, not
         // as texts.
         scenario::WriteFileText(data + "/settings.json",
                                 SettingsFile(R"("Nan": {"float": "NaN"}, "Up": {"float": "Infinity"},)"
                                              R"( "Down": {"float": "-Infinity"}, "Tenth": {"float": 0.1})"));
     }},
};

// Every key of `expected` holds the same value in `actual`, to any depth.
void ExpectHolds(const json& actual, const json& expected, const std::string& path) {
    // Anything that is not an object is compared whole, arrays included, so an expected array must
    // match in length and order. Only objects are matched as subsets, and an expected empty object
    // accepts any value.
    if (!expected.is_object()) {
        EXPECT_EQ(actual, expected) << path;
        return;
    }
    for (const auto& [key, value] : expected.items()) {
        // Checked before the recursion indexes into actual. A failure leaves only the current
        // level: the other keys of this object are skipped, while the caller goes on with its next
        // key. The path grows on the way down, so a wrong coin count is reported as
        // /prefs/PlayerCoin.
        ASSERT_TRUE(actual.is_object() && actual.contains(key)) << path + "/" + key << " is missing";
        ExpectHolds(actual[key], value, path + "/" + key);
    }
}

// How a failing row names itself.
void PrintTo(const Row& row, std::ostream* out) { *out << "fault " << row.Fault << ": " << row.Case; }

// Both tables run through this one class, each by its own instantiation below, and GetParam hands
// the test its row.
class HardeningTest : public testing::TestWithParam<Row> {};

// The order is fixed: a fresh folder, then Prepare, then the run, then the checks that apply to
// all rows, and last the row's own. Most checks are expectations, so one failing row reports
// everything that is wrong with it.
TEST_P(HardeningTest, TheFaultHasItsSoundOutcome) {
    const Row& row = GetParam();
    SCOPED_TRACE("fault " + std::to_string(row.Fault) + ": " + row.Case);
    const std::string data =
        scenario::FreshFolder(std::string("hardening/") + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> args{"--data-dir", data};
    // The row's options follow --data-dir, so each row works in the folder made for it without
    // having to name it.
    args.insert(args.end(), row.Args.begin(), row.Args.end());
    // Has to come after the folder is made, or its files would be cleared away, and before the run
    // that is to find them. Rows without one hold an empty function, which must not be called.
    if (row.Prepare) row.Prepare(data);
    const auto run = scenario::RunGame(args, row.Script);

    EXPECT_EQ(run.ExitCode, row.ExitCode) << run.Err;
    // The undefined-behaviour sanitizer writes these words and by default lets the program carry
    // on, so the exit code alone could still look right.
    EXPECT_EQ(Occurrences(run.Err, "runtime error"), 0u) << "a sanitizer's report: " << run.Err;
    if (!row.SaidOnce.empty()) {
        // Exactly one match is wanted: none means the message was lost, and two that the same
        // thing was said again.
        EXPECT_EQ(Occurrences(run.Err, row.SaidOnce), 1u) << run.Err;
    }
    const auto dumps = run.Dumps();
    if (!row.LastDump.empty()) {
        // Stops here when the run printed no dump, since back() needs one. Rows whose Also reads
        // the last dump unguarded rely on this by giving a LastDump.
        ASSERT_FALSE(dumps.empty()) << run.Err;
        ExpectHolds(dumps.back(), row.LastDump, "");
    }
    // Runs even if an expectation above failed, but not if there was no dump where the row wanted
    // one.
    if (row.Also) row.Also(run, data);
}

// One test a row, named after its fault and its place in the table: Fault6_Row4.
INSTANTIATE_TEST_SUITE_P(Rows, HardeningTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants each one unique within its suite. The index,
                             // counted from 0, tells apart rows that share a fault number.
                             return "Fault" + std::to_string(info.param.Fault) + "_Row" + std::to_string(info.index);
                         });

// The second round's rows, numbered as that round's review numbers them: SecondRound/...Fault4_Row1.
INSTANTIATE_TEST_SUITE_P(SecondRound, HardeningTest, testing::ValuesIn(SecondRoundRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             // The index starts again from 0 for this table, so it is the
                             // SecondRound prefix that tells these tests from the first table's.
                             return "Fault" + std::to_string(info.param.Fault) + "_Row" + std::to_string(info.index);
                         });

} // namespace
