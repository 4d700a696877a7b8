/*
 * Reads a replay's text line by line into a Replay, stopping at the first line it refuses. Parse
 * splits each line into words and wraps them in a LineParser, whose readers convert single words
 * and remember the first refusal. Until the first frame line, lines fill the replay's Start; after
 * it, each event joins the latest frame. The end line must then count the frames correctly.
 * ReadReplayFile checks the file itself before handing its text to Parse.
 */
#include "app/common/ReplayParser.h"

#include "app/common/NumberText.h"
#include "app/common/ReplayWords.h"
#include "engine/core/QuotedText.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace sinkshot {

using engine::Quoted;
using replay::Word;

namespace {

// The header's lines, every one required once (store lines: any number).
constexpr const char* HeaderFields[] = {"seed", "screen", "insets", "calendar", "pointer", "reduced-motion", "battle"};

// Reads one line's words; the first refusal is kept (the build has no exceptions), and
// later reads of that line return defaults.
class LineParser {
public:
    // The list must hold at least one word, because Keyword reads words[0]; Parse skips lines
    // without words.
    explicit LineParser(std::vector<Word> words) : words(std::move(words)) {}

    bool Refused() const { return !reason.empty(); }
    const std::string& Reason() const { return reason; }
    // Const, with a mutable reason, so that the const readers can refuse. Later reasons are
    // dropped: they often only follow from the first.
    void Refuse(const std::string& why) const {
        if (reason.empty()) reason = why;
    }

    const std::string& Keyword() const { return words[0].Value; }

    // False (refused) unless the line has exactly that many words after its keyword.
    bool Expect(size_t arguments, const char* usage) const {
        // The keyword counts as a word, so a frame line with its one duration has size 2.
        if (words.size() == arguments + 1) return true;
        Refuse(Keyword() + " takes " + usage);
        return false;
    }
    // k counts from the keyword at 0, so arguments start at 1. A missing word is refused like a
    // malformed one, and the message then quotes an empty text.
    float Float(size_t k, const char* what) const {
        float value = 0;
        if (k >= words.size() || !replay::ReadFloat(words[k], value))
            Refuse(Keyword() + "'s " + what + " is not a number: " + Quoted(Value(k)));
        return value;
    }
    template <class T>
    T Whole(size_t k, const char* what) const {
        // T sets the accepted range: 3000000000 is refused as a 32-bit int but fits an int64_t. A
        // number in quotes is refused too.
        T value{};
        if (k >= words.size() || words[k].Quoted || !ParseNumber(words[k].Value, value))
            Refuse(Keyword() + "'s " + what + " is not a whole number: " + Quoted(Value(k)));
        return value;
    }
    bool Flag(size_t k) const {
        const std::string& v = Value(k);
        if (k >= words.size() || words[k].Quoted || (v != "0" && v != "1"))
            Refuse(Keyword() + " takes 0 or 1, not " + Quoted(v));
        return v == "1";
    }
    // The reference points into this parser's words, so it must be copied before the parser goes
    // away.
    const std::string& Text(size_t k, const char* what) const {
        if (k >= words.size() || !words[k].Quoted)
            Refuse(Keyword() + "'s " + what + " is not a quoted text: " + Quoted(Value(k)));
        return Value(k);
    }
    const std::string& Bare(size_t k, const char* what) const {
        if (k >= words.size() || words[k].Quoted) Refuse(Keyword() + "'s " + what + " is a word, not a quoted text");
        return Value(k);
    }
    engine::SafeArea Area() const {
        if (!Expect(4, "four numbers (left right bottom top)")) return {};
        // A braced list is evaluated from left to right, so the first bad number on the line is
        // the one reported.
        engine::SafeArea a{Float(1, "left"), Float(2, "right"), Float(3, "bottom"), Float(4, "top")};
        if (a.Left < 0 || a.Right < 0 || a.Bottom < 0 || a.Top < 0) Refuse("insets cannot be negative");
        return a;
    }
    // Serves both the header's store lines and those between frames. The kind word decides how the
    // fourth word is read: int 5 gives an int32_t, text needs a quoted value.
    replay::Store Stored() const {
        if (words.size() != 4) {
            Refuse("store takes int|float|text \"KEY\" VALUE");
            return {};
        }
        replay::Store s{Text(2, "key"), {}};
        const std::string& kind = words[1].Value;
        if (kind == "int") {
            s.Value = Whole<int32_t>(3, "value");
        } else if (kind == "float") {
            float f = 0;
            if (!replay::ReadStoredFloat(words[3], f))
                Refuse("store float's value is not a number: " + Quoted(words[3].Value));
            s.Value = f;
        } else if (kind == "text") {
            s.Value = Text(3, "value");
        } else {
            Refuse("store's kind is int, float or text, not " + Quoted(kind));
        }
        return s;
    }
    engine::InputEvent Pointer(engine::InputEventKind kind, bool touch) const {
        engine::InputEvent e;
        e.Kind = kind;
        if (!(touch ? Expect(3, "a finger and a position (FINGER X Y)") : Expect(2, "a position (X Y)"))) return e;
        if (touch) e.FingerId = Whole<int>(1, "finger");
        // A touch line has its finger at word 1, which moves X and Y to words 2 and 3; otherwise
        // they are words 1 and 2.
        const size_t x = touch ? 2 : 1;
        e.Position = {Float(x, "x"), Float(x + 1, "y")};
        return e;
    }

private:
    const std::string& Value(size_t k) const {
        // Static, so that the reference returned for a missing word stays valid after the call.
        static const std::string none;
        return k < words.size() ? words[k].Value : none;
    }

    std::vector<Word> words;
    mutable std::string reason;
};

// The results of Expect are not tested here, because a refusal stays in the parser and the readers
// cope with missing words. The caller must check Refused before it uses the action.
ReplayAction ParseEvent(const LineParser& in) {
    const std::string& word = in.Keyword();
    for (const engine::InputEventKind kind : replay::PointerKinds)
        if (word == replay::PointerWord(kind)) return in.Pointer(kind, replay::IsTouch(kind));
    if (word == "text") {
        in.Expect(1, "one quoted text");
        return replay::Text{in.Text(1, "text")};
    }
    if (word == "focus") {
        in.Expect(1, "the field's quoted name");
        return replay::Focus{in.Text(1, "name")};
    }
    if (word == "unfocus") {
        in.Expect(0, "nothing");
        return replay::Unfocus{};
    }
    if (word == "canvas") {
        in.Expect(2, "a width and a height (reference pixels)");
        const replay::Canvas c{in.Float(1, "width"), in.Float(2, "height")};
        // Written as a negated test so that a NaN would be refused along with 0 and negative
        // sizes.
        if (!(c.Width > 0 && c.Height > 0)) in.Refuse("canvas takes sizes above 0");
        return c;
    }
    if (word == "insets") return replay::Insets{in.Area()};
    if (word == "calendar") {
        in.Expect(1, "Unix seconds");
        return replay::Calendar{in.Whole<int64_t>(1, "seconds")};
    }
    if (word == "store") return in.Stored();
    in.Refuse("unknown event " + Quoted(word));
    // Only fills the return type; Parse discards it because the line has been refused.
    return replay::Unfocus{};
}

// Writes straight into start, even from a line that turns out bad; Parse then gives up the whole
// replay, so a half-filled start is not returned.
void ParseHeaderLine(const LineParser& in, ReplayStart& start) {
    const std::string& word = in.Keyword();
    if (word == "seed") {
        in.Expect(1, "a whole number");
        start.Seed = in.Whole<uint64_t>(1, "value");
    } else if (word == "screen") {
        in.Expect(2, "a width and a height (pixels)");
        start.ScreenWidth = in.Whole<int>(1, "width");
        start.ScreenHeight = in.Whole<int>(2, "height");
        // A width such as abc leaves 0 and fails here as well, but the earlier reason, that it is
        // not a whole number, is the one kept.
        for (int side : {start.ScreenWidth, start.ScreenHeight})
            if (side < 64 || side > 16384) in.Refuse("screen takes pixels from 64 to 16384");
    } else if (word == "insets") {
        start.Insets = in.Area();
    } else if (word == "calendar") {
        in.Expect(1, "Unix seconds");
        start.Calendar = in.Whole<int64_t>(1, "seconds");
    } else if (word == "pointer") {
        in.Expect(1, "unknown, touch or mouse");
        const std::string& kind = in.Bare(1, "kind");
        if (kind == "unknown")
            start.Pointer = engine::PointerKind::Unknown;
        else if (kind == "touch")
            start.Pointer = engine::PointerKind::Touch;
        else if (kind == "mouse")
            start.Pointer = engine::PointerKind::Mouse;
        else
            in.Refuse("pointer is unknown, touch or mouse, not " + Quoted(kind));
    } else if (word == "reduced-motion") {
        in.Expect(1, "0 or 1");
        start.ReducedMotion = in.Flag(1);
    } else if (word == "battle") {
        in.Expect(1, "0 or 1");
        start.Battle = in.Flag(1);
    } else {
        in.Refuse("unknown header line " + Quoted(word));
    }
}

} // namespace

// Returns the replay only when every line was accepted and the end line was found; otherwise error
// holds the line and the reason.
std::optional<Replay> ReplayParser::Parse(std::string_view text, ReplayError& error) {
    Replay replay;
    std::set<std::string> seen;
    bool ended = false;
    int line = 0;
    // Captures line by reference, so the error carries the number of the line being read at the
    // time of the call.
    auto refuse = [&](const std::string& reason) {
        error = {line, reason};
        return std::nullopt;
    };
    size_t at = 0;
    while (at < text.size()) {
        ++line;
        const size_t newline = text.find('\n', at);
        std::string_view content =
            text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
        // A newline at the very end moves at to the text's size and ends the loop, so it does not
        // count as one more empty line.
        at = newline == std::string_view::npos ? text.size() : newline + 1;
        // Lets files with CRLF line ends read the same as those with LF.
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);

        if (line == 1) {
            if (content == FirstLine) continue;
            // Tells a replay of another version from a file that is no replay at all, so that the
            // message fits.
            const std::string_view magic = "sinkshot-replay ";
            if (content.substr(0, magic.size()) == magic)
                return refuse("replay version " + Quoted(content.substr(magic.size())) +
                              " is not one this build reads (it reads " + FirstLine + ")");
            return refuse(std::string("not a replay: the first line is not ") + Quoted(FirstLine));
        }
        // This comes before the check for the end line, so blank lines and comments may still
        // follow it.
        if (content.empty() || content.front() == '#') continue;
        if (ended) return refuse("a line after the end line");

        std::string reason;
        auto words = replay::SplitWords(content, reason);
        if (!words) return refuse(reason);
        if (words->empty()) continue;
        const LineParser in(std::move(*words));
        const std::string& word = in.Keyword();
        // The header ends once a frame is stored. Words such as insets and calendar are valid on
        // both sides: before it they set the start, after it they are events.
        const bool inHeader = replay.Frames.empty();
        // Runs at the first frame line, or at the end line of a replay without frames. A complete
        // header followed by a count of 0 is therefore accepted.
        if ((word == "frame" || word == "end") && inHeader)
            for (const char* field : HeaderFields)
                if (!seen.count(field)) return refuse(std::string("the header has no ") + field + " line");
        if (word == "frame") {
            if (!in.Expect(1, "the frame's duration (seconds)")) return refuse(in.Reason());
            const float duration = in.Float(1, "duration");
            if (in.Refused()) return refuse(in.Reason());
            // Zero passes: a frame may take no time.
            if (duration < 0) return refuse("a frame's duration cannot be negative");
            replay.Frames.push_back({line, duration, {}});
        } else if (word == "end") {
            if (!in.Expect(1, "the number of frames")) return refuse(in.Reason());
            const auto count = in.Whole<uint64_t>(1, "count");
            if (in.Refused()) return refuse(in.Reason());
            // Catches frames lost or added in the middle of a file, which the presence of an end
            // line alone would not show.
            if (count != replay.Frames.size())
                return refuse("the end line counts " + std::to_string(count) + " frames, the replay holds " +
                              std::to_string(replay.Frames.size()));
            ended = true;
        } else if (!inHeader) {
            ReplayAction action = ParseEvent(in);
            if (in.Refused()) return refuse(in.Reason());
            replay.Frames.back().Events.push_back({line, std::move(action)});
        } else if (word == "store") {
            replay::Store s = in.Stored();
            if (in.Refused()) return refuse(in.Reason());
            // Store lines skip the check for duplicates: several may name the same key, and they
            // are kept in file order.
            replay.Start.Stored.emplace_back(std::move(s.Key), std::move(s.Value));
        } else {
            // The word is recorded before its line is parsed, but a bad line ends the parse, so a
            // field in seen has also been read successfully when the header is checked.
            if (!seen.insert(word).second) return refuse("a second " + word + " line");
            ParseHeaderLine(in, replay.Start);
            if (in.Refused()) return refuse(in.Reason());
        }
    }
    if (line == 0) return refuse("the file is empty");
    if (!ended) {
        // Points the message at the place where the missing line would be: after 10 lines it says
        // 11.
        ++line;
        return refuse("the replay stops here without its end line (cut short?)");
    }
    return replay;
}

std::optional<Replay> ReadReplayFile(const std::string& path, ReplayError& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = {0, std::strerror(errno)};
        return std::nullopt;
    }
    // Asked before opening, since a named pipe could block the open and a folder has no text to
    // read.
    if (!S_ISREG(info.st_mode)) {
        error = {0, S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file"};
        return std::nullopt;
    }
    // The size is checked before reading, because the whole file is then held in memory.
    if (static_cast<unsigned long long>(info.st_size) > ReplayParser::MaxBytes) {
        error = {0, "the replay is larger than " + std::to_string(ReplayParser::MaxBytes >> 20) + " MB"};
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened has left the stream failed and is caught here. An empty one
    // opens normally and goes on to Parse, which reports it as empty.
    if (!in && !in.eof()) {
        error = {0, "it could not be read"};
        return std::nullopt;
    }
    return ReplayParser::Parse(text.str(), error);
}

} // namespace sinkshot
