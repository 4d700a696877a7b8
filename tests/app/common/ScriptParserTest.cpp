// The script parser: each word to its command type with its values converted once,
// repeat blocks as spans of the flat list, and the limits on what a script may cost.
#include "app/common/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>

namespace sinkshot {
namespace {

constexpr float Dt = 1.0f / 60.0f;

// For scripts that must parse. A refusal fails the test with its line and reason, then yields an
// empty script, so the caller's own checks still run.
Script Parse(const std::string& text, float dt = Dt) {
    ScriptError error;
    auto script = ParseScript(text, dt, error);
    EXPECT_TRUE(script) << "line " << error.Line << ": " << error.Reason;
    return script ? std::move(*script) : Script{};
}

// The counterpart of Parse for scripts that must be refused. The message shows only the first 200
// bytes, as some scripts here are megabytes long.
ScriptError Refusal(const std::string& text, float dt = Dt) {
    ScriptError error;
    EXPECT_FALSE(ParseScript(text, dt, error)) << text.substr(0, 200);
    return error;
}

// Returns the command at a flat index as type T, failing the test when the index or the type is
// wrong. A call whose result is dropped is therefore a check by itself. The reference points into
// the script, so with a temporary from Parse it holds only until the end of that full expression.
template <class T>
const T& As(const Script& script, size_t index) {
    // Static, so that the fallback can be returned by reference after a failed check.
    static const T none{};
    EXPECT_LT(index, script.Commands.size());
    // EXPECT_LT records a failure but does not stop the function, so the index must be tested
    // again before it is used.
    if (index >= script.Commands.size()) return none;
    const T* command = std::get_if<T>(&script.Commands[index].Action);
    EXPECT_TRUE(command) << "command " << index << " has another type";
    return command ? *command : none;
}

TEST(ScriptParserTest, EachWordGivesItsCommandWithItsValuesConverted) {
    const Script s = Parse("frames 12\n"
                           "wait 1\n"
                           "press 10 20.5\n"
                           "move -3 4   # a comment\n"
                           "release\n"
                           "tap   Play  Button  \n"
                           "type Mira  Holloway\n"
                           "type\n"
                           "until IS_ENDING 2.5\n"
                           "set PlayerCoin int -7\n"
                           "set Volume float 0.25\n"
                           "set PlayerPseudo text  Ada  L \n"
                           "dump\n"
                           "screenshot out/first shot.png\n");
    // An ASSERT, since the indices below mean nothing once a line has given no command or more
    // than one.
    ASSERT_EQ(s.Commands.size(), 14u);
    EXPECT_EQ(As<script::Frames>(s, 0).Count, 12);
    EXPECT_EQ(As<script::Wait>(s, 1).Frames, 60) << "sixty frames of 1/60 s make one second";
    EXPECT_EQ(As<script::Press>(s, 2).Y, 20.5f);
    EXPECT_EQ(As<script::Move>(s, 3).Dx, -3.0f);
    As<script::Release>(s, 4);
    // Blanks around an argument are dropped but those inside it stay, since a widget name or a
    // text may hold double spaces.
    EXPECT_EQ(s.Text(As<script::Tap>(s, 5).Widget), "Play  Button");
    EXPECT_EQ(s.Text(As<script::Type>(s, 6).Text), "Mira  Holloway");
    // A bare "type" is valid and types an empty text, unlike a bare "tap", which is refused.
    EXPECT_EQ(s.Text(As<script::Type>(s, 7).Text), "");
    EXPECT_EQ(As<script::Until>(s, 8).Phase, GameState::IS_ENDING);
    EXPECT_EQ(As<script::Until>(s, 8).TimeoutSeconds, 2.5);
    EXPECT_EQ(As<script::SetInt>(s, 9).Value, -7);
    EXPECT_EQ(s.Text(As<script::SetInt>(s, 9).Key), "PlayerCoin");
    EXPECT_EQ(As<script::SetFloat>(s, 10).Value, 0.25f);
    EXPECT_EQ(s.Text(As<script::SetText>(s, 11).Value), "Ada  L");
    As<script::Dump>(s, 12);
    EXPECT_EQ(s.Text(As<script::Screenshot>(s, 13).Path), "out/first shot.png");
    EXPECT_EQ(s.Commands[13].Line, 14);
}

TEST(ScriptParserTest, EveryPhaseIsKnownByItsName) {
    // No timeout is given here, so this also shows that until accepts a phase alone.
    for (GameState phase : AllGameStates)
        EXPECT_EQ(As<script::Until>(Parse(std::string("until ") + GameStateName(phase)), 0).Phase, phase);
}

TEST(ScriptParserTest, ARepeatHoldsTheCommandsOfItsBlockThatFollowIt) {
    const Script s = Parse("repeat 3\n"
                           "  frames 1\n"
                           "  repeat 2\n"
                           "    dump\n"
                           "  end\n"
                           "end\n"
                           "release\n");
    // Seven lines give five commands, because an "end" only closes its block and leaves no command
    // of its own.
    ASSERT_EQ(s.Commands.size(), 5u);
    EXPECT_EQ(As<script::Repeat>(s, 0).Rounds, 3);
    // The block size counts commands in the flat list, nested ones included: frames, the inner
    // repeat and its dump make 3. The command after the block is thus at 0 + 1 + 3 = 4, the
    // release checked last.
    EXPECT_EQ(As<script::Repeat>(s, 0).BlockSize, 3u);
    EXPECT_EQ(As<script::Repeat>(s, 2).BlockSize, 1u);
    As<script::Release>(s, 4);
}

// An unclosed repeat is reported at the line that opened it, not at the end of the script. The
// long frame count is 2^63, one more than a signed 64-bit integer holds.
TEST(ScriptParserTest, BadLinesAreRefusedWithTheirNumberAndReason) {
    struct Case {
        std::string text;
        int line;
        std::string reason;
    } cases[] = {
        {"dump\nend\n", 2, "\"end\" without a \"repeat\""},
        {"repeat 1\nend now\n", 2, "\"end\" takes no argument"},
        {"dump\nrepeat 2\nframes 1\n", 2, "\"repeat\" without an \"end\""},
        {"until MAIN_MENU 0\n", 1, "until's timeout takes seconds"},
        {"set K bool 1\n", 1, "set's type is int, float or text"},
        {"set K float\n", 1, "set takes KEY"},
        {"tap\n", 1, "tap takes the name of a widget"},
        {"wait -1\n", 1, "wait takes seconds"},
        {"frames 1.5\n", 1, "whole number of frames"},
        {"frames 9223372036854775808\n", 1, "whole number of frames"},
        {"wait 1e300\n", 1, "more frames at --dt"},
        {"until IN_GAME 1e300\n", 1, "more frames at --dt"},
    };
    for (const auto& c : cases) {
        const ScriptError error = Refusal(c.text);
        EXPECT_EQ(error.Line, c.line) << c.text;
        // Only a part of the reason is matched, so the wording around it may change without
        // breaking a case.
        EXPECT_NE(error.Reason.find(c.reason), std::string::npos) << c.text << " gave: " << error.Reason;
    }
}

TEST(ScriptParserTest, ALongBadTokenIsQuotedShortAndControlBytesEscaped) {
    // The token is the 10 letters of the word plus 2^20 = 1048576 more, which gives the 1048586
    // bytes the reason must state.
    const ScriptError error = Refusal("frobnicate" + std::string(1 << 20, 'x') + "\n");
    EXPECT_LT(error.Reason.size(), 160u) << error.Reason.substr(0, 200);
    EXPECT_NE(error.Reason.find("(1048586 bytes)"), std::string::npos) << error.Reason;
    // The escape byte must come back as the four printable characters \x1B, so that printing the
    // reason cannot send a control sequence to a terminal.
    EXPECT_EQ(Refusal("tap\x1b[2J\n").Reason, "unknown command \"tap\\x1B[2J\"");
}

// A repeat costs one command plus its rounds times the cost of its block: 999999 rounds of one
// dump cost exactly 1000000, and one more dump after them is refused at its own line.
TEST(ScriptParserTest, TheCommandsARunCostsAreCountedWithRepeatRounds) {
    const auto lines = [](int n, const std::string& line) {
        std::string text;
        for (int i = 0; i < n; ++i) text += line;
        return text;
    };
    // At the cap: a million commands, as lines or as rounds.
    EXPECT_EQ(Parse("repeat 999999\ndump\nend\n").Commands.size(), 2u);
    EXPECT_EQ(Parse(lines(1'000'000, "dump\n")).Commands.size(), 1'000'000u);
    EXPECT_EQ(Parse("repeat 1000000\nend\n").Commands.size(), 1u) << "an empty block costs nothing to run";
    // Past it.
    EXPECT_EQ(Refusal("repeat 999999\ndump\nend\ndump\n").Line, 4);
    EXPECT_EQ(Refusal("repeat 1000\nrepeat 1000\ndump\nend\nend\n").Line, 1);
    // Twice this round count overflows 64 bits, and the script must still be refused rather than
    // wrap round to a small cost.
    EXPECT_EQ(Refusal("repeat 9223372036854775807\ndump\ndump\nend\n").Line, 1);
    // Zero rounds would cost almost nothing to run, so this refusal shows that the commands listed
    // in a script are capped too.
    const ScriptError zeroRounds = Refusal("repeat 0\n" + lines(1'000'000, "dump\n") + "end\n");
    EXPECT_NE(zeroRounds.Reason.find("more than 1000000 commands"), std::string::npos) << zeroRounds.Reason;
    // Nesting.
    EXPECT_EQ(Parse(lines(100, "repeat 1\n") + lines(100, "end\n")).Commands.size(), 100u);
    const ScriptError deep = Refusal(lines(101, "repeat 1\n") + lines(101, "end\n"));
    // The refusal names the first repeat beyond the limit, the 101st line.
    EXPECT_EQ(deep.Line, 101);
    EXPECT_NE(deep.Reason.find("nest at most 100 deep"), std::string::npos) << deep.Reason;
}

TEST(ScriptParserTest, AWaitAndAnUntilCapAreFramesAtTheRunsDt) {
    // 0.1f lies slightly above 0.1, so the exact quotient is just under 5 and cutting off its
    // fraction would give 4 frames.
    EXPECT_EQ(As<script::Wait>(Parse("wait 0.5", 0.1f), 0).Frames, 5);
    EXPECT_EQ(As<script::Wait>(Parse("wait 0", 0.1f), 0).Frames, 0);
    EXPECT_EQ(UntilFrameCap(1.0, 0.125f), 9) << "its timeout's 8 frames and one more";
    // About 1e34 frames fit no 64-bit count, so the result is empty instead of a number.
    EXPECT_FALSE(FramesFor(1e30, 0.0001f));
}

} // namespace
} // namespace sinkshot
