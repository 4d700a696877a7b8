// WebReplayHook: the page's side of Platform.h's SetReplayHook: the recording of the
// run, handed to a harness that asks for it.
#include "engine/backend/Platform.h"

#include <emscripten/emscripten.h>

#include <string>

namespace engine::backend {

namespace {
std::function<std::string()> replayText;
} // namespace

void SetReplayHook(std::function<std::string()> replay) { replayText = std::move(replay); }

} // namespace engine::backend

extern "C" {

// The replay file's text so far, in UTF-8 (JavaScript: UTF8ToString(Module._sinkshot_web_replay())),
// empty when the run is not recorded. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* sinkshot_web_replay() {
    static std::string text;
    text = engine::backend::replayText ? engine::backend::replayText() : std::string();
    return text.c_str();
}

} // extern "C"
