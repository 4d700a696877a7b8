#include "app/common/Script.h"

#include "app/common/NumberText.h"

#include "game/state/GameState.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace sinkshot {

namespace {
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <class T>
bool Number(const std::string& text, T& out) {
    return ParseNumber(text, out);
}

bool IsPhaseName(const std::string& name) {
    for (int i = 0; i <= 7; ++i)
        if (name == GameStateName(static_cast<GameState>(i))) return true;
    return false;
}

// The rest of the line after its first `count` words, as typed (inner spaces kept).
std::string SkipWords(const std::string& line, int count) {
    size_t start = 0;
    auto blank = [&](size_t i) { return line[i] == ' ' || line[i] == '\t'; };
    for (int n = 0; n < count; ++n) {
        while (start < line.size() && blank(start)) ++start;
        while (start < line.size() && !blank(start)) ++start;
    }
    while (start < line.size() && blank(start)) ++start;
    std::string rest = line.substr(start);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

bool ParseLine(const std::string& raw, int lineNumber, ScriptCommand& cmd, std::string& reason) {
    const std::vector<std::string> w = Words(raw);
    const std::string& op = w[0];
    cmd.Line = lineNumber;
    auto argc = [&](size_t n) {
        if (w.size() - 1 != n) {
            reason = "\"" + op + "\" takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
            return false;
        }
        return true;
    };
    using K = ScriptCommand::Kind;
    if (op == "frames") {
        cmd.kind = K::Frames;
        if (!argc(1)) return false;
        if (!Number(w[1], cmd.Count) || cmd.Count < 0) {
            reason = "frames takes a whole number of frames, not \"" + w[1] + "\"";
            return false;
        }
    } else if (op == "wait") {
        cmd.kind = K::Wait;
        if (!argc(1)) return false;
        if (!Number(w[1], cmd.Seconds) || cmd.Seconds < 0) {
            reason = "wait takes seconds, not \"" + w[1] + "\"";
            return false;
        }
    } else if (op == "press" || op == "move") {
        cmd.kind = op == "press" ? K::Press : K::Move;
        if (!argc(2)) return false;
        if (!Number(w[1], cmd.X) || !Number(w[2], cmd.Y)) {
            reason = op + " takes two numbers (pixels), not \"" + w[1] + " " + w[2] + "\"";
            return false;
        }
    } else if (op == "release") {
        cmd.kind = K::Release;
        if (!argc(0)) return false;
    } else if (op == "tap") {
        cmd.kind = K::Tap;
        cmd.Name = SkipWords(raw, 1);
        if (cmd.Name.empty()) {
            reason = "tap takes the name of a widget";
            return false;
        }
    } else if (op == "type") {
        cmd.kind = K::Type;
        cmd.Value = w.size() > 1 ? SkipWords(raw, 1) : std::string();
    } else if (op == "until") {
        cmd.kind = K::Until;
        if (w.size() < 2 || w.size() > 3) {
            reason = "until takes a phase and an optional timeout in seconds";
            return false;
        }
        cmd.Name = w[1];
        if (!IsPhaseName(cmd.Name)) {
            reason = "no phase named \"" + cmd.Name + "\"";
            return false;
        }
        cmd.Seconds = 60.0;
        if (w.size() == 3 && (!Number(w[2], cmd.Seconds) || cmd.Seconds <= 0)) {
            reason = "until's timeout takes seconds, not \"" + w[2] + "\"";
            return false;
        }
    } else if (op == "set") {
        cmd.kind = K::Set;
        if (w.size() < 3 || (w.size() < 4 && w[2] != "text")) {
            reason = "set takes KEY int|float|text VALUE";
            return false;
        }
        cmd.Name = w[1];
        cmd.ValueType = w[2];
        cmd.Value = w.size() > 3 ? SkipWords(raw, 3) : std::string();
        if (cmd.ValueType == "int") {
            int32_t v = 0;
            if (w.size() != 4 || !Number(cmd.Value, v)) {
                reason = "set " + cmd.Name + " int takes a 32-bit whole number, not \"" + cmd.Value + "\"";
                return false;
            }
        } else if (cmd.ValueType == "float") {
            float v = 0;
            if (w.size() != 4 || !Number(cmd.Value, v)) {
                reason = "set " + cmd.Name + " float takes a number, not \"" + cmd.Value + "\"";
                return false;
            }
        } else if (cmd.ValueType != "text") {
            reason = "set's type is int, float or text, not \"" + cmd.ValueType + "\"";
            return false;
        }
    } else if (op == "dump") {
        cmd.kind = K::Dump;
        if (!argc(0)) return false;
    } else if (op == "screenshot") {
        cmd.kind = K::Screenshot;
        cmd.Name = SkipWords(raw, 1);
        if (cmd.Name.empty()) {
            reason = "screenshot takes the path of a PNG file to write";
            return false;
        }
    } else if (op == "repeat") {
        cmd.kind = K::Repeat;
        if (!argc(1)) return false;
        if (!Number(w[1], cmd.Count) || cmd.Count < 0) {
            reason = "repeat takes a whole number, not \"" + w[1] + "\"";
            return false;
        }
    } else {
        reason = "unknown command \"" + op + "\"";
        return false;
    }
    return true;
}
} // namespace

std::optional<std::vector<ScriptCommand>> ParseScript(const std::string& text, ScriptError& error) {
    std::vector<std::vector<ScriptCommand>*> stack;
    std::vector<ScriptCommand> top;
    std::vector<ScriptCommand*> openRepeats;
    stack.push_back(&top);
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        if (Words(raw).empty()) continue;
        if (Words(raw)[0] == "end") {
            if (Words(raw).size() != 1) {
                error = {lineNumber, "\"end\" takes no argument"};
                return std::nullopt;
            }
            if (openRepeats.empty()) {
                error = {lineNumber, "\"end\" without a \"repeat\""};
                return std::nullopt;
            }
            openRepeats.pop_back();
            stack.pop_back();
            continue;
        }
        ScriptCommand cmd;
        std::string reason;
        if (!ParseLine(raw, lineNumber, cmd, reason)) {
            error = {lineNumber, reason};
            return std::nullopt;
        }
        stack.back()->push_back(std::move(cmd));
        if (stack.back()->back().kind == ScriptCommand::Kind::Repeat) {
            ScriptCommand* repeat = &stack.back()->back();
            openRepeats.push_back(repeat);
            stack.push_back(&repeat->Body);
        }
    }
    if (!openRepeats.empty()) {
        error = {openRepeats.back()->Line, "\"repeat\" without an \"end\""};
        return std::nullopt;
    }
    return top;
}

} // namespace sinkshot
