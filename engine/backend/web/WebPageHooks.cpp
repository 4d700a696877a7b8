// WebPageHooks: see WebPageHooks.h.
#include "engine/backend/web/WebPageHooks.h"

#include "engine/backend/web/WebCanvas.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/RectTransform.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" {
void sinkshot_web_install_hooks();
void sinkshot_web_mark_first_frame();
}

namespace engine::backend {

namespace {
std::function<std::string()> dumpState;
// Set once and never cleared, so of all the frames of a run only the first reaches the page's
// mark.
bool firstFrameDone = false;

// The page's answer until the entry point sets the game's dump.
std::string SmallDump() {
    nlohmann::json prefs = nlohmann::json::object();
    // Each value goes in with the type it is stored as, so a number stays a JSON number and text
    // becomes a JSON string.
    for (const auto& entry : Settings::Store().Values())
        std::visit([&](const auto& v) { prefs[entry.first] = v; }, entry.second);
    nlohmann::json dump = {{"frame", Time::FrameCount()}, {"time", Time::GameTime()}, {"prefs", prefs}};
    // Stored text may hold bytes that are not valid UTF-8. The replace handler writes U+FFFD for
    // them, where the default strict one would throw. Indent -1 keeps the dump on one line.
    return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns JSON text in every case: "null" when there is no scene or no match, so the caller can
// always parse the answer.
std::string WidgetRect(const std::string& name) {
    Scene* scene = SceneManager::Active();
    if (!scene) return "null";
    const RectTransform* found = nullptr;
    scene->ForEachObject([&](SceneObject& object) {
        // The return leaves only the lambda, so once a widget is found the remaining objects are
        // passed over here. An active object of that name without a RectTransform leaves found
        // null, and the next one of the same name is tried.
        if (found || object.Name != name || !object.ActiveInHierarchy()) return;
        found = object.GetComponent<RectTransform>();
    });
    if (!found) return "null";
    double css[4];
    WebCanvas::ToWindowCss(found->WorldRect(), css);
    return nlohmann::json{{"left", css[0]}, {"top", css[1]}, {"width", css[2]}, {"height", css[3]}}.dump();
}
} // namespace

void WebPageHooks::Install() { sinkshot_web_install_hooks(); }

void WebPageHooks::SetDump(std::function<std::string()> dump) { dumpState = std::move(dump); }

void WebPageHooks::FrameDone() {
    if (firstFrameDone) return;
    firstFrameDone = true;
    sinkshot_web_mark_first_frame();
}

} // namespace engine::backend

// Read by WebLibrary.js; each text lives until the next call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sinkshot_web_dump() {
    static std::string text;
    text = engine::backend::dumpState ? engine::backend::dumpState() : engine::backend::SmallDump();
    return text.c_str();
}

// Module.sinkshotSet: one stored value, written as a headless script's `set` writes it.
EMSCRIPTEN_KEEPALIVE int sinkshot_web_set_value(const char* key, const char* type, const char* value) {
    // A null type matches no kind and is refused at the end. A null value counts as empty text,
    // which is stored for "text" but refused for the number kinds.
    const std::string kind = type ? type : "", text = value ? value : "";
    char* end = nullptr;
    engine::SettingsStore& store = engine::Settings::Store();
    if (kind == "text") {
        store.SetString(key, text);
        return 1;
    }
    if (kind == "int") {
        const long long v = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be the number: "12a" stops at the a and is refused. Empty text needs
        // its own test, because there end already points at the terminator. Parsing into 64 bits
        // lets 3000000000 be seen as too large and refused instead of wrapping.
        if (text.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return 0;
        store.SetInt(key, static_cast<int32_t>(v));
        return 1;
    }
    if (kind == "float") {
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0') return 0;
        store.SetFloat(key, static_cast<float>(v));
        return 1;
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE const char* sinkshot_web_widget_rect(const char* name) {
    static std::string text;
    text = engine::backend::WidgetRect(name ? name : "");
    return text.c_str();
}

} // extern "C"
