// Index: the words of a line; one parser per command word; the table of words; the
// parser of the script's structure (repeat blocks, limits).
#include "app/common/ScriptParser.h"

#include "app/common/NumberText.h"
#include "engine/core/QuotedText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sinkshot {

using engine::Quoted;

namespace {

// === The words of a line =============================================================

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A line cut into words at blanks; Rest(k) is the line from word k on, as typed (inner
// blanks kept, trailing ones cut), for the commands that take a name or a text. No
// command reads past its fourth word, so only the first MaxWords are kept (the line
// needs no allocation); all of them are counted.
class LineWords {
public:
    static constexpr size_t MaxWords = 5;

    // Each word is a view into the caller's line, so nothing is copied and the words are valid
    // only as long as that line's text is.
    explicit LineWords(std::string_view line) : line(line) {
        for (size_t i = 0; i < line.size();) {
            while (i < line.size() && IsBlank(line[i])) ++i;
            const size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            // The blanks just skipped ran to the end of the line, so there is no word here: "wait
            // 2  " counts two words, not three.
            if (i == start) continue;
            if (count < MaxWords) words[count] = line.substr(start, i - start);
            ++count;
        }
    }

    size_t Count() const { return count; }
    // Asking for a word the line does not have gives an empty view, so a parser may compare or
    // quote it without checking the count first.
    std::string_view operator[](size_t k) const { return k < MaxWords ? words[k] : std::string_view(); }
    std::string_view Rest(size_t k) const {
        if (k >= count || k >= MaxWords) return {};
        // words[k] points into the line, so the distance between the two data pointers is the
        // word's offset. For "tap  Big  Button ", word 1 starts at offset 5 and Rest(1) is "Big
        // Button".
        std::string_view rest = line.substr(static_cast<size_t>(words[k].data() - line.data()));
        while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
        return rest;
    }

private:
    std::string_view line;
    std::array<std::string_view, MaxWords> words{};
    size_t count = 0;
};

// === One parser per command word =====================================================

// What a command's parser sees: its line, the run's frame duration, the script (for
// texts) and where to say why the line is refused.
struct LineInput {
    const LineWords& Words;
    float Dt;
    Script& Out;
    std::string& Reason;

    std::string_view Op() const { return Words[0]; }
    // The nullopt returned lets a parser refuse and return in one statement; the reason lands in
    // the string that AddLine reports with the line number.
    std::nullopt_t Refuse(std::string reason) {
        Reason = std::move(reason);
        return std::nullopt;
    }
    bool TakesArguments(size_t n) {
        // The command word itself is not an argument. The subtraction cannot wrap below zero,
        // because AddLine returns on a line without words before any parser runs.
        if (Words.Count() - 1 == n) return true;
        Refuse(Quoted(Op()) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
        return false;
    }
};

template <class T>
bool Number(std::string_view text, T& out) {
    return ParseNumber(std::string(text), out);
}

std::string FramesAtDt(float dt) { return "at --dt " + std::to_string(dt) + " s"; }

using ParsedAction = std::optional<ScriptAction>;

ParsedAction ParseFrames(LineInput& in) {
    script::Frames frames;
    if (!in.TakesArguments(1)) return {};
    if (!Number(in.Words[1], frames.Count) || frames.Count < 0)
        return in.Refuse("frames takes a whole number of frames, from 0 to " + std::to_string(INT64_MAX) + ", not " +
                         Quoted(in.Words[1]));
    return frames;
}

ParsedAction ParseWait(LineInput& in) {
    if (!in.TakesArguments(1)) return {};
    double seconds = 0;
    // A NaN is not below zero, so this test alone would let one pass; FramesFor then answers
    // nullopt for it.
    if (!Number(in.Words[1], seconds) || seconds < 0) return in.Refuse("wait takes seconds, not " + Quoted(in.Words[1]));
    // At a --dt of 1/60, "wait 0.5" becomes 30 frames, and "wait 0" becomes 0 frames and is
    // accepted.
    const auto frames = FramesFor(seconds, in.Dt);
    if (!frames)
        return in.Refuse("wait " + Quoted(in.Words[1]) + " is more frames " + FramesAtDt(in.Dt) +
                         " than a run can count");
    return script::Wait{*frames};
}

bool ParsePointer(LineInput& in, float& x, float& y) {
    if (!in.TakesArguments(2)) return false;
    // The first number may already be stored when the second one fails; both callers drop their
    // command in that case.
    if (Number(in.Words[1], x) && Number(in.Words[2], y)) return true;
    in.Refuse(std::string(in.Op()) + " takes two numbers (pixels), not " + Quoted(in.Words.Rest(1)));
    return false;
}

ParsedAction ParsePress(LineInput& in) {
    script::Press press;
    if (!ParsePointer(in, press.X, press.Y)) return {};
    return press;
}

ParsedAction ParseMove(LineInput& in) {
    script::Move move;
    if (!ParsePointer(in, move.Dx, move.Dy)) return {};
    return move;
}

ParsedAction ParseRelease(LineInput& in) {
    if (!in.TakesArguments(0)) return {};
    return script::Release{};
}

ParsedAction ParseTap(LineInput& in) {
    // The rest of the line is the name, so it may contain blanks, but not a '#', where AddLine has
    // already cut the line.
    const std::string_view name = in.Words.Rest(1);
    if (name.empty()) return in.Refuse("tap takes the name of a widget");
    return script::Tap{in.Out.AddText(name)};
}

// Unlike tap and screenshot, a bare "type" is accepted and has an empty text.
ParsedAction ParseType(LineInput& in) { return script::Type{in.Out.AddText(in.Words.Rest(1))}; }

ParsedAction ParseUntil(LineInput& in) {
    if (in.Words.Count() < 2 || in.Words.Count() > 3)
        return in.Refuse("until takes a phase and an optional timeout in seconds");
    // The phase must match a name exactly, letter case included.
    const auto phase = std::find_if(std::begin(AllGameStates), std::end(AllGameStates),
                                    [&](GameState s) { return in.Words[1] == GameStateName(s); });
    if (phase == std::end(AllGameStates)) return in.Refuse("no phase named " + Quoted(in.Words[1]));
    // 60 seconds is the timeout when the line gives none.
    script::Until until{*phase, 60.0};
    if (in.Words.Count() == 3 && (!Number(in.Words[2], until.TimeoutSeconds) || until.TimeoutSeconds <= 0))
        return in.Refuse("until's timeout takes seconds, not " + Quoted(in.Words[2]));
    // Only the check matters here: the command keeps the seconds, and the cap is worked out from
    // them again when needed. The default timeout is checked too, since a tiny --dt can make even
    // that too many frames.
    if (!UntilFrameCap(until.TimeoutSeconds, in.Dt))
        return in.Refuse("until's timeout " + Quoted(in.Words.Rest(2)) + " is more frames " + FramesAtDt(in.Dt) +
                         " than a run can count");
    return until;
}

ParsedAction ParseSet(LineInput& in) {
    const LineWords& w = in.Words;
    // "set KEY text" with nothing after it is valid and stores an empty text; int and float need a
    // value. The count is tested first so that w[2] is a real word.
    if (w.Count() < 3 || (w.Count() < 4 && w[2] != "text")) return in.Refuse("set takes KEY int|float|text VALUE");
    const std::string_view key = w[1], type = w[2], value = w.Rest(3);
    if (type == "int") {
        int32_t v = 0;
        // The value is the whole rest of the line, so the count must be exactly four: "set K int 5
        // 6" is refused, and the message quotes "5 6".
        if (w.Count() != 4 || !Number(value, v))
            return in.Refuse("set " + Quoted(key) + " int takes a 32-bit whole number, not " + Quoted(value));
        return script::SetInt{in.Out.AddText(key), v};
    }
    if (type == "float") {
        float v = 0;
        if (w.Count() != 4 || !Number(value, v))
            return in.Refuse("set " + Quoted(key) + " float takes a number, not " + Quoted(value));
        return script::SetFloat{in.Out.AddText(key), v};
    }
    if (type == "text") {
        const TextSpan keySpan = in.Out.AddText(key);
        return script::SetText{keySpan, in.Out.AddText(value)};
    }
    return in.Refuse("set's type is int, float or text, not " + Quoted(type));
}

ParsedAction ParseDump(LineInput& in) {
    if (!in.TakesArguments(0)) return {};
    return script::Dump{};
}

ParsedAction ParseScreenshot(LineInput& in) {
    const std::string_view path = in.Words.Rest(1);
    if (path.empty()) return in.Refuse("screenshot takes the path of a PNG file to write");
    return script::Screenshot{in.Out.AddText(path)};
}

// BlockSize stays 0 here, as the block has not been read yet; CloseRepeat fills it in at the
// matching "end". Zero rounds are allowed.
ParsedAction ParseRepeat(LineInput& in) {
    script::Repeat repeat;
    if (!in.TakesArguments(1)) return {};
    if (!Number(in.Words[1], repeat.Rounds) || repeat.Rounds < 0)
        return in.Refuse("repeat takes a whole number, not " + Quoted(in.Words[1]));
    return repeat;
}

// === The table of words ==============================================================

struct CommandWord {
    std::string_view Word;
    ParsedAction (*Parse)(LineInput&);
};

// "end" has no entry because it adds no command; AddLine handles it before searching this table.
constexpr CommandWord CommandWords[] = {
    {"frames", ParseFrames}, {"wait", ParseWait},       {"press", ParsePress},           {"move", ParseMove},
    {"release", ParseRelease}, {"tap", ParseTap},       {"type", ParseType},             {"until", ParseUntil},
    {"set", ParseSet},       {"dump", ParseDump},       {"screenshot", ParseScreenshot}, {"repeat", ParseRepeat},
};

std::string TooManyCommands() {
    return "the script runs more than " + std::to_string(ScriptParser::MaxCommands) +
           " commands (a repeat's block counts once per round)";
}

std::string TypesTooMuch() {
    return "the script types more than " + std::to_string(ScriptParser::MaxTypedBytes >> 20) +
           " MB (a repeat's block counts once per round)";
}

// The bytes a command types into a field each time it runs.
int64_t TypedBytes(const ScriptAction& action) {
    const auto* type = std::get_if<script::Type>(&action);
    return type ? static_cast<int64_t>(type->Text.Size) : 0;
}

} // namespace

// === The script's structure ==========================================================

ScriptParser::ScriptParser(float dt) : dt(dt) {}

// Once failed is set, AddLine and Finish return before doing anything else, so the first error is
// the one kept.
bool ScriptParser::Refuse(int line, std::string reason) {
    failed = true;
    error = {line, std::move(reason)};
    return false;
}

bool ScriptParser::Count(int64_t cost) {
    // A cost goes to the innermost open block only. It reaches the enclosing block, multiplied by
    // the rounds, when CloseRepeat runs.
    int64_t& total = open.empty() ? topCost : open.back().BlockCost;
    // The total sticks at one past the limit, so it cannot overflow and still reads as too large.
    total = std::min(total + cost, MaxCommands + 1);
    return total <= MaxCommands;
}

bool ScriptParser::CountTyped(int64_t bytes) {
    int64_t& total = open.empty() ? topTyped : open.back().BlockTyped;
    total = std::min(total + bytes, MaxTypedBytes + 1);
    return total <= MaxTypedBytes;
}

bool ScriptParser::AddLine(std::string_view raw) {
    if (failed) return false;
    // Blank and comment lines are counted too, so that an error's number matches the line in the
    // script.
    ++lineNumber;
    // A '#' starts a comment anywhere, even inside a text: "type a#b" types "a". Without one, find
    // gives npos and the whole line is kept.
    const LineWords words(raw.substr(0, raw.find('#')));
    if (words.Count() == 0) return true;
    if (words[0] == "end") {
        if (words.Count() != 1) return Refuse(lineNumber, "\"end\" takes no argument");
        if (open.empty()) return Refuse(lineNumber, "\"end\" without a \"repeat\"");
        return CloseRepeat();
    }
    const auto word = std::find_if(std::begin(CommandWords), std::end(CommandWords),
                                   [&](const CommandWord& c) { return c.Word == words[0]; });
    if (word == std::end(CommandWords)) return Refuse(lineNumber, "unknown command " + Quoted(words[0]));
    std::string reason;
    LineInput in{words, dt, script, reason};
    ParsedAction action = word->Parse(in);
    if (!action) return Refuse(lineNumber, reason);
    // This bounds the commands held, which Count cannot do while a block is open: 600,000 commands
    // before a repeat and 600,000 inside it would each stay within their own total until the
    // "end".
    if (script.Commands.size() >= static_cast<size_t>(MaxCommands)) return Refuse(lineNumber, TooManyCommands());
    const bool isRepeat = std::holds_alternative<script::Repeat>(*action);
    if (isRepeat && open.size() >= MaxDepth)
        return Refuse(lineNumber, "repeat blocks nest at most " + std::to_string(MaxDepth) + " deep");
    const int64_t typed = TypedBytes(*action);
    script.Commands.push_back({lineNumber, std::move(*action)});
    // The repeat is remembered by index, because a pointer into Commands would dangle when the
    // vector grows. Its own cost of 1 is added by CloseRepeat, not here.
    if (isRepeat)
        open.push_back({script.Commands.size() - 1, 0, 0});
    else if (!Count(1))
        return Refuse(lineNumber, TooManyCommands());
    else if (!CountTyped(typed))
        return Refuse(lineNumber, TypesTooMuch());
    return true;
}

bool ScriptParser::CloseRepeat() {
    const OpenRepeat closed = open.back();
    // The block must be popped before Count and CountTyped run, so that its cost goes to the block
    // around it, or to the script's total.
    open.pop_back();
    ScriptCommand& command = script.Commands[closed.Index];
    auto& repeat = std::get<script::Repeat>(command.Action);
    // With the repeat at index 4 and 8 commands stored, the block is the 3 commands 5, 6 and 7.
    // Inner repeats and their blocks are included, each command once.
    repeat.BlockSize = static_cast<uint32_t>(script.Commands.size() - closed.Index - 1);
    // A block of zero rounds still counts once: it is held all the same.
    const int64_t rounds = std::max<int64_t>(repeat.Rounds, 1);
    // Dividing the limit avoids a product that could overflow, as Rounds may be anything up to
    // INT64_MAX. An empty block costs nothing per round, so any number of rounds fits.
    const bool fits = closed.BlockCost == 0 || rounds <= MaxCommands / closed.BlockCost;
    // The 1 is the repeat itself: "repeat 3" around two commands costs 7, and a "repeat 10" around
    // that costs 71. The error names the line of the repeat, not of its "end".
    if (!fits || !Count(1 + rounds * closed.BlockCost)) return Refuse(command.Line, TooManyCommands());
    const bool typedFits = closed.BlockTyped == 0 || rounds <= MaxTypedBytes / closed.BlockTyped;
    if (!typedFits || !CountTyped(rounds * closed.BlockTyped)) return Refuse(command.Line, TypesTooMuch());
    return true;
}

bool ScriptParser::Finish() {
    if (failed) return false;
    // With several blocks open, the innermost one is reported.
    if (!open.empty()) return Refuse(script.Commands[open.back().Index].Line, "\"repeat\" without an \"end\"");
    return true;
}

std::optional<Script> ParseScript(std::string_view text, float dt, ScriptError& error) {
    ScriptParser parser(dt);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Text after the last newline is a line of its own; nothing after it is none.
        if (end == text.size() && start == end) break;
        // A refused line needs no handling here: Finish returns false after it and the error is
        // taken below.
        if (!parser.AddLine(text.substr(start, end - start))) break;
        // When the last line has no newline, this moves start past the size and ends the loop.
        start = end + 1;
    }
    if (!parser.Finish()) {
        error = parser.Error();
        return std::nullopt;
    }
    return parser.TakeScript();
}

} // namespace sinkshot
