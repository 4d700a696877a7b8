// ReplayWords: the words of a replay file's lines, written and read back exactly: a
// float as C's hexadecimal form ("0x1.111112p-6", every bit kept, read back the same by
// every target's library), a text in double quotes with '\\', '"' and every byte
// outside printable ASCII as an escape ("\\x0a"), so that any bytes survive, a line
// break included.
#pragma once

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sinkshot::replay {

std::string FloatWord(float value);
std::string TextWord(std::string_view text);

// The event's word ("touch-down"); a touch's line carries its finger, a mouse's none.
const char* PointerWord(engine::InputEventKind kind);
bool IsTouch(engine::InputEventKind kind);
constexpr engine::InputEventKind PointerKinds[] = {
    engine::InputEventKind::MouseDown, engine::InputEventKind::MouseMove, engine::InputEventKind::MouseUp,
    engine::InputEventKind::TouchDown, engine::InputEventKind::TouchMove, engine::InputEventKind::TouchUp};
// Lines, each ending with a line break.
std::string PointerLine(const engine::InputEvent& event);
std::string StoreLine(const std::string& key, const engine::SettingsValue& value);
std::string InsetsWords(const engine::SafeArea& area);

// A line cut into words at single spaces; a quoted word is one word, unescaped.
struct Word {
    std::string Value;
    bool Quoted = false;
};
// Nullopt, with `reason` set, when a quote is not closed or an escape is not one.
std::optional<std::vector<Word>> SplitWords(std::string_view line, std::string& reason);

// Strict: the whole word is a finite number of that kind.
bool ReadFloat(const Word& word, float& out);
// A stored float may also be "nan", "inf" or "-inf".
bool ReadStoredFloat(const Word& word, float& out);

} // namespace sinkshot::replay
