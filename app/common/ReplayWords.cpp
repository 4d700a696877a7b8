/*
 * Turns values into the words and lines of a replay, and cuts a line back into words. FloatWord
 * and TextWord are the base that the line builders share; SplitWords undoes TextWord's escapes,
 * and ReadStoredFloat takes the three special words FloatWord writes. The two directions have to
 * change together, or a recorded replay no longer reads back as the same values.
 */
#include "app/common/ReplayWords.h"

#include "app/common/NumberText.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace sinkshot::replay {

// NaN and the infinities get fixed words, since printf's spelling of them can differ between
// libraries; a NaN's sign and payload are not kept. Widening to double is exact, so 0.5f is
// written as 0x1p-1 without rounding.
std::string FloatWord(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[48];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

std::string TextWord(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string word = "\"";
    for (const char c : text) {
        // Unsigned, because a plain char may be negative: a byte such as 0xe9 would then shift to
        // a negative index into Hex.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            word += '\\';
            word += c;
        } else if (byte < 0x20 || byte > 0x7e) {
            word += "\\x";
            // High digit first: a line break, byte 10, gives 0 and then a, so \x0a.
            word += Hex[byte >> 4];
            word += Hex[byte & 15];
        } else {
            word += c;
        }
    }
    return word + "\"";
}

const char* PointerWord(engine::InputEventKind kind) {
    switch (kind) {
    case engine::InputEventKind::MouseDown: return "mouse-down";
    case engine::InputEventKind::MouseMove: return "mouse-move";
    case engine::InputEventKind::MouseUp: return "mouse-up";
    case engine::InputEventKind::TouchDown: return "touch-down";
    case engine::InputEventKind::TouchMove: return "touch-move";
    case engine::InputEventKind::TouchUp: return "touch-up";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

bool IsTouch(engine::InputEventKind kind) {
    return kind == engine::InputEventKind::TouchDown || kind == engine::InputEventKind::TouchMove ||
           kind == engine::InputEventKind::TouchUp;
}

std::string PointerLine(const engine::InputEvent& event) {
    std::string line = PointerWord(event.Kind);
    if (IsTouch(event.Kind)) line += " " + std::to_string(event.FingerId);
    return line + " " + FloatWord(event.Position.x) + " " + FloatWord(event.Position.y) + "\n";
}

// The type word keeps an int 1 and a float 1 apart: the first is written as 1, the second as
// 0x1p+0.
std::string StoreLine(const std::string& key, const engine::SettingsValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        return "store int " + TextWord(key) + " " + std::to_string(*i) + "\n";
    if (const auto* f = std::get_if<float>(&value)) return "store float " + TextWord(key) + " " + FloatWord(*f) + "\n";
    return "store text " + TextWord(key) + " " + TextWord(std::get<std::string>(value)) + "\n";
}

// Words only, without a line break: the caller puts its own keyword before them and the break
// after. The order is left, right, bottom, top.
std::string InsetsWords(const engine::SafeArea& a) {
    return FloatWord(a.Left) + " " + FloatWord(a.Right) + " " + FloatWord(a.Bottom) + " " + FloatWord(a.Top);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// Runs of spaces count as one separator, and an empty line gives no words. A quote opens a quoted
// word only at a word's start; inside a bare word it is an ordinary character. An empty quoted
// text still gives a word, with Quoted set.
std::optional<std::vector<Word>> SplitWords(std::string_view line, std::string& reason) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        Word word;
        if (line[i] != '"') {
            const size_t start = i;
            while (i < line.size() && line[i] != ' ') ++i;
            word.Value = line.substr(start, i - start);
            words.push_back(std::move(word));
            continue;
        }
        word.Quoted = true;
        // No condition in the loop head: it ends at the closing quote, or refuses the line when
        // the text runs out first.
        for (++i;; ++i) {
            if (i >= line.size()) {
                reason = "a quoted text is not closed";
                return std::nullopt;
            }
            const char c = line[i];
            if (c == '"') break;
            if (c != '\\') {
                word.Value += c;
                continue;
            }
            if (i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word.Value += line[++i];
                continue;
            }
            // The length is tested first, so neither digit is read past the line's end. A bad
            // first digit makes `low` -1 as well, so the one test below covers both.
            const int high = i + 3 < line.size() && line[i + 1] == 'x' ? HexDigit(line[i + 2]) : -1;
            const int low = high >= 0 ? HexDigit(line[i + 3]) : -1;
            if (low < 0) {
                reason = "a quoted text has an escape that is not \\\\, \\\" or \\xNN";
                return std::nullopt;
            }
            // For \x0a this is 0 * 16 + 10 = 10. The backslash and three more characters are used
            // up: i moves by 3 here and by 1 in the loop head.
            word.Value += static_cast<char>(high * 16 + low);
            i += 3;
        }
        ++i; // the closing quote
        if (i < line.size() && line[i] != ' ') {
            reason = "a quoted text runs into the next word";
            return std::nullopt;
        }
        words.push_back(std::move(word));
    }
    return words;
}

// A quoted number is refused, so "1" in quotes stays a text.
bool ReadFloat(const Word& word, float& out) { return !word.Quoted && ParseNumber(word.Value, out); }

bool ReadStoredFloat(const Word& word, float& out) {
    if (word.Quoted) return false;
    if (word.Value == "nan")
        out = std::numeric_limits<float>::quiet_NaN();
    else if (word.Value == "inf")
        out = std::numeric_limits<float>::infinity();
    else if (word.Value == "-inf")
        out = -std::numeric_limits<float>::infinity();
    else
        return ParseNumber(word.Value, out);
    return true;
}

} // namespace sinkshot::replay
