// Fuzz target: the headless script parser, at the default and the smallest frame
// duration. A script either parses into commands whose texts and repeat blocks lie
// within it and within the limits, or is refused with a line and a short reason.
#include "FuzzCheck.h"

#include "app/common/Options.h"
#include "app/common/ScriptParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace {
using namespace sinkshot;

bool Within(const Script& script, TextSpan span) {
    return script.Text(span).size() == span.Size; // Text() cuts a span that runs past the store
}

void CheckScript(const Script& script, int lines) {
    const size_t count = script.Commands.size();
    FUZZ_CHECK(count <= static_cast<size_t>(ScriptParser::MaxCommands));
    int previousLine = 0;
    for (size_t i = 0; i < count; ++i) {
        const ScriptCommand& c = script.Commands[i];
        FUZZ_CHECK(c.Line > previousLine && c.Line <= lines);
        previousLine = c.Line;
        std::visit(
            [&](const auto& command) {
                using T = std::decay_t<decltype(command)>;
                if constexpr (std::is_same_v<T, script::Repeat>) {
                    FUZZ_CHECK(command.Rounds >= 0 && i + command.BlockSize < count);
                } else if constexpr (std::is_same_v<T, script::Tap>) {
                    FUZZ_CHECK(Within(script, command.Widget) && command.Widget.Size > 0);
                } else if constexpr (std::is_same_v<T, script::Type>) {
                    FUZZ_CHECK(Within(script, command.Text));
                } else if constexpr (std::is_same_v<T, script::SetText>) {
                    FUZZ_CHECK(Within(script, command.Key) && Within(script, command.Value));
                } else if constexpr (std::is_same_v<T, script::SetInt> || std::is_same_v<T, script::SetFloat>) {
                    FUZZ_CHECK(Within(script, command.Key));
                } else if constexpr (std::is_same_v<T, script::Screenshot>) {
                    FUZZ_CHECK(Within(script, command.Path));
                } else if constexpr (std::is_same_v<T, script::Frames>) {
                    FUZZ_CHECK(command.Count >= 0);
                } else if constexpr (std::is_same_v<T, script::Wait>) {
                    FUZZ_CHECK(command.Frames >= 0);
                } else if constexpr (std::is_same_v<T, script::Until>) {
                    FUZZ_CHECK(command.TimeoutSeconds > 0);
                }
            },
            c.Action);
    }
}

int LineCount(std::string_view text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (text.empty() || text.back() == '\n' ? 0 : 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = LineCount(text);
    for (const float dt : {1.0f / 60.0f, Options::MinDt * 1.0001f}) {
        ScriptError error;
        if (auto script = ParseScript(text, dt, error)) {
            CheckScript(*script, lines);
        } else {
            FUZZ_CHECK(error.Line >= 1 && error.Line <= lines && !error.Reason.empty());
            // At most two tokens quoted, each at most 80 bytes, a control byte shown as 4.
            FUZZ_CHECK(error.Reason.size() < 1024);
        }
    }
    return 0;
}
