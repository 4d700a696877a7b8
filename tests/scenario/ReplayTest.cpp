// Replays: a recorded headless run played back reaches the recorded state at every
// frame (recorded natively, played by the runner under test, so under the wasm label a
// native recording plays in the WebAssembly build); damaged replays run nothing.
#include "ScenarioSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace scenario;

namespace {

// Checks replays from both ends through the game's command line. Scripted runs recorded by
// RunNativeGame are played by RunGame, and the two outputs must be equal. A hand-written replay,
// shown to play by its own test, is the base from which nearly all the damaged texts are cut or
// edited. Those must exit with 2, name a line and a reason, and print nothing. Options that clash
// with a replay or name an unusable path must be refused in the same way, without the line number.
struct RecordedRun {
    const char* Name;
    // Given to the recordings only. The playback gets none of these, so seed, screen and the rest
    // must come out of the replay file.
    std::vector<std::string> Args;
    std::string Script;
};

// The typed name holds a double quote and ends in a backslash, the characters most likely to break
// a text that the replay stores between quotes.
const RecordedRun Runs[] = {
    {"drag-and-fire battle",
     {"--battle", "--seed", "9"},
     "until IN_GAME 10\n"
     "repeat 3\n"
     "press 540 600\nmove 0 -20\nmove -15 -60\nmove 5 -40\nrelease\nframes 90\n"
     "end\n"},
    // The aimer's drags are recorded as the input they are; a tall screen, reduced motion.
    {"autoplayed battle",
     {"--battle", "--autoplay", "--aim-error", "30", "--seed", "19", "--screen", "1080x2340", "--reduced-motion"},
     "frames 700\n"},
    // Typing into the nickname field and a value stored from outside, between frames.
    {"menus with a typed name",
     {"--seed", "5"},
     "frames 20\ntap PseudoField\nframes 2\ntype Nell \"N\\\n"
     "frames 5\nset PlayerCoin int 400\nframes 3\n" +
         ToTheCountdown + "frames 120\n"},
};

TEST(Replay, ARecordedRunPlaysBackToTheRecordedStateAtEveryFrame) {
    const std::string folder = FreshFolder("replay-runs");
    for (const RecordedRun& run : Runs) {
        SCOPED_TRACE(run.Name);
        const std::string file = folder + "/native.replay";
        std::vector<std::string> record = run.Args;
        record.insert(record.end(), {"--record", file, "--dump-every"});
        const RunResult recorded = RunNativeGame(record, run.Script);
        ASSERT_EQ(recorded.ExitCode, 0) << recorded.Err;
        // Keeps the comparison below from passing on two nearly empty outputs.
        ASSERT_GT(recorded.Dumps().size(), 100u);

        // No script is passed: the input has to come from the file alone.
        const RunResult played = RunGame({"--replay", file, "--dump-every"});
        ASSERT_EQ(played.ExitCode, 0) << played.Err;
        // Compared inside EXPECT_TRUE so that a mismatch prints the message and not both outputs,
        // which hold a dump for every frame.
        EXPECT_TRUE(played.Out == recorded.Out) << "the played run's dumps differ from the recorded run's";

        // The other target records the same file, byte for byte.
        if (!OtherRunner().empty()) {
            // Recorded without --dump-every, so equal files also show that dumping leaves no trace
            // in the recording.
            const std::string other = folder + "/other.replay";
            std::vector<std::string> again = run.Args;
            again.insert(again.end(), {"--record", other});
            ASSERT_EQ(RunGame(again, run.Script).ExitCode, 0);
            EXPECT_TRUE(ReadFileText(other) == ReadFileText(file)) << "the targets record different replays";
        }
    }
}

// A replay by hand: a battle's first tap and two frames.
const std::string Intact = "sinkshot-replay 1\n"                  // 1
                           "seed 2\n"                             // 2
                           "screen 1080 1920\n"                   // 3
                           "insets 0x0p+0 0x0p+0 0x0p+0 0x0p+0\n" // 4
                           "calendar 1767225600\n"                // 5
                           "pointer touch\n"                      // 6
                           "reduced-motion 0\n"                   // 7
                           "battle 1\n"                           // 8
                           "frame 0x1.111112p-6\n"                // 9
                           "touch-down 0 0x1.0ep+9 0x1.ep+9\n"    // 10
                           "touch-up 0 0x1.0ep+9 0x1.ep+9\n"      // 11
                           "frame 0x1.111112p-6\n"                // 12
                           "end 2\n";                             // 13

// Changes the first occurrence only. `from` must occur in `text`: otherwise find gives npos and
// std::string::replace throws out_of_range, so a damage that no longer fits Intact fails the test
// instead of passing unedited.
std::string Replace(const std::string& text, const std::string& from, const std::string& to) {
    std::string out = text;
    out.replace(out.find(from), from.size(), to);
    return out;
}

// Shows that Intact itself is accepted, so the refusals below come from the damage. The hex floats
// are exact: 0x1.0ep+9 is 540 and 0x1.ep+9 is 960, the middle of the 1080 x 1920 screen, and
// 0x1.111112p-6 is about 1/60 s.
TEST(Replay, AnIntactHandWrittenReplayPlays) {
    const std::string file = FreshFolder("replay-intact") + "/intact.replay";
    WriteFileText(file, Intact);
    const RunResult played = RunGame({"--replay", file, "--dump"});
    ASSERT_EQ(played.ExitCode, 0) << played.Err;
    ASSERT_EQ(played.Dumps().size(), 1u);
    EXPECT_EQ(played.Dumps()[0]["frame"], 2);
    EXPECT_EQ(played.Dumps()[0]["phase"], "IS_STARTING") << "the recorded tap started the countdown";
}

TEST(Replay, ADamagedReplayIsRefusedWithItsLineAndReasonAndRunsNothing) {
    struct Damage {
        const char* Name;
        std::string Text;
        int Line;
        const char* Reason;
    };
    const Damage damages[] = {
        {"another version", Replace(Intact, "sinkshot-replay 1", "sinkshot-replay 2"), 1, "version \"2\""},
        {"not a replay at all", "frames 10\n", 1, "not a replay"},
        {"cut inside the last frame", Intact.substr(0, Intact.find("touch-up") + 20), 11,
         "touch-up takes a finger and a position"},
        {"cut before the end line", Intact.substr(0, Intact.find("end 2")), 13, "without its end line"},
        {"a duration that is not a number", Replace(Intact, "frame 0x1.111112p-6\nend", "frame soon\nend"), 12,
         "not a number: \"soon\""},
        {"an unknown event", Replace(Intact, "touch-up", "jump 0 0\ntouch-up"), 11, "unknown event \"jump\""},
        {"a header without its calendar", Replace(Intact, "calendar 1767225600\n", ""), 8,
         "the header has no calendar line"},
        {"an end line that miscounts", Replace(Intact, "end 2", "end 3"), 13, "counts 3 frames, the replay holds 2"},
        {"an event in the header", Replace(Intact, "battle 1\n", "battle 1\ntouch-up 0 0x0p+0 0x0p+0\n"), 9,
         "unknown header line"},
        {"an unclosed text", Replace(Intact, "touch-up 0 0x1.0ep+9 0x1.ep+9", "text \"Ada"), 11, "not closed"},
    };
    const std::string folder = FreshFolder("replay-damaged");
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        const std::string file = folder + "/damaged.replay";
        WriteFileText(file, damage.Text);
        const RunResult played = RunGame({"--replay", file, "--dump"});
        EXPECT_EQ(played.ExitCode, 2);
        EXPECT_NE(played.Err.find("replay line " + std::to_string(damage.Line) + ": "), std::string::npos)
            << played.Err;
        EXPECT_NE(played.Err.find(damage.Reason), std::string::npos) << played.Err;
        // --dump was asked for, so a run that got as far as its end would have printed something.
        EXPECT_TRUE(played.Out.empty()) << "a damaged replay ran";
    }
}

TEST(Replay, OptionsThatCannotActAreRefusedBeforeTheRun) {
    const std::string folder = FreshFolder("replay-options");
    // A valid replay, so that the --seed case can only be refused for its option.
    WriteFileText(folder + "/intact.replay", Intact);
    struct Case {
        std::vector<std::string> Args;
        const char* Says;
    };
    const Case cases[] = {
        {{"--replay", folder + "/intact.replay", "--seed", "3", "--dump"}, "takes no --seed"},
        {{"--replay", folder + "/missing.replay", "--dump"}, "cannot read the replay"},
        {{"--replay", folder, "--dump"}, "it is a folder"},
        {{"--record", folder + "/no/such/folder/run.replay", "--frames", "2", "--dump"}, "cannot write the replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Says);
        const RunResult run = RunGame(c.Args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
}

} // namespace
