// ScriptCommand: one parsed line of a headless script, one type per command. Values are
// checked and converted once, when the script is parsed: a wait is already a number of
// frames, a phase a GameState, a stored value an int, a float or a text. Texts (names,
// keys, typed text, paths) live in the Script and are referred to by span, which keeps
// a command at 32 bytes, so a script of a million commands stays small.
#pragma once

#include "game/state/GameState.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace sinkshot {

// A piece of the Script's text store.
struct TextSpan {
    uint32_t Start = 0;
    uint32_t Size = 0;
};

namespace script {

struct Frames {
    int64_t Count = 0;
};
// `wait S`: the whole frames that sum to at least S at the run's --dt.
struct Wait {
    int64_t Frames = 0;
};
struct Press {
    float X = 0.0f, Y = 0.0f; // headless screen pixels
};
struct Move {
    float Dx = 0.0f, Dy = 0.0f;
};
struct Release {};
struct Tap {
    TextSpan Widget;
};
struct Type {
    TextSpan Text;
};
// Runs frames until the phase is reached; gives up when the game time reaches the
// timeout or, whatever the game time does, after UntilFrameCap frames.
struct Until {
    GameState Phase = GameState::MAIN_MENU;
    double TimeoutSeconds = 0.0;
};
// `set KEY int|float|text VALUE`: one type for each kind of stored value.
struct SetInt {
    TextSpan Key;
    int32_t Value = 0;
};
struct SetFloat {
    TextSpan Key;
    float Value = 0.0f;
};
struct SetText {
    TextSpan Key;
    TextSpan Value;
};
struct Dump {};
struct Screenshot {
    TextSpan Path;
};
// `repeat N` ... `end`: the BlockSize commands that follow it in the script, N times.
struct Repeat {
    int64_t Rounds = 0;
    uint32_t BlockSize = 0;
};

} // namespace script

using ScriptAction = std::variant<script::Frames, script::Wait, script::Press, script::Move, script::Release,
                                  script::Tap, script::Type, script::Until, script::SetInt, script::SetFloat,
                                  script::SetText, script::Dump, script::Screenshot, script::Repeat>;

struct ScriptCommand {
    int Line = 0;
    ScriptAction Action;
};
// A million commands must stay far below the script's memory budget.
static_assert(sizeof(ScriptCommand) <= 32);

// The whole frames of `dt` seconds that sum to at least `seconds`, within the engine's
// wait tolerance (so sixty frames of 1/60 s make one second); nullopt when the count
// does not fit in a frame counter.
std::optional<int64_t> FramesFor(double seconds, float dt);
// The frames an `until` runs at most: its timeout's frames and one more, so that the
// game-time check, which sees the same sum, ends it first while game time flows.
std::optional<int64_t> UntilFrameCap(double timeoutSeconds, float dt);

} // namespace sinkshot
