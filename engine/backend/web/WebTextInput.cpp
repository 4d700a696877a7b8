// WebTextInput: see WebTextInput.h.
#include "engine/backend/web/WebTextInput.h"

#include "engine/backend/web/WebCanvas.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <emscripten/emscripten.h>

#include <cmath>

extern "C" {
void sinkshot_web_text_show(double left, double top, double width, double height, const char* text, int maxLength);
void sinkshot_web_text_hide();
}

namespace engine::backend {

namespace {
// The field the <input> stands for. Compared by address only, never followed unless it
// is also InputField::Focused() (a field that goes away unfocuses itself).
InputField* shown = nullptr;
double shownRect[4] = {0, 0, 0, 0};

bool SameRect(const double a[4], const double b[4]) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) > 0.5) return false;
    return true;
}

void FieldRect(const InputField& field, double rect[4]) {
    if (const auto* rt = field.Object().GetComponent<RectTransform>()) {
        WebCanvas::ToWindowCss(rt->WorldRect(), rect);
        return;
    }
    // A field without a rectangle still gets a keyboard: a strip mid-screen.
    const CanvasLayout& c = WebCanvas::Layout();
    rect[0] = c.Left + c.CssWidth * 0.1;
    rect[1] = c.Top + c.CssHeight * 0.4;
    rect[2] = c.CssWidth * 0.8;
    rect[3] = c.CssWidth * 0.12;
}

void Show(InputField& field) {
    double rect[4] = {0, 0, 0, 0};
    FieldRect(field, rect);
    if (&field == shown && SameRect(rect, shownRect)) return;
    if (&field != shown && shown) sinkshot_web_text_hide();
    shown = &field;
    for (int i = 0; i < 4; ++i) shownRect[i] = rect[i];
    sinkshot_web_text_show(rect[0], rect[1], rect[2], rect[3], field.GetText().c_str(), field.CharacterLimit);
}
} // namespace

void WebTextInput::Sync() {
    InputField* field = InputField::Focused();
    if (!field) {
        if (shown) sinkshot_web_text_hide();
        shown = nullptr;
        return;
    }
    Show(*field);
}

void WebTextInput::OpenForTouch(const Vec2& screenPoint) {
    Scene* scene = SceneManager::Active();
    if (!scene) return;
    InputField* hit = nullptr;
    scene->ForEachObject([&](SceneObject& object) {
        auto* field = object.GetComponent<InputField>();
        if (hit || !field || !field->Enabled || !object.ActiveInHierarchy()) return;
        const auto* rt = object.GetComponent<RectTransform>();
        if (rt && rt->WorldRect().Contains(screenPoint)) hit = field;
    });
    if (!hit) return;
    // Focused now, not one frame later, so that keys typed before that frame still land
    // in the field; the frame's own tap handling then confirms or moves the focus.
    hit->SetFocused(true);
    Show(*hit);
}

void WebTextInput::Dismiss() {
    if (!shown) return;
    sinkshot_web_text_hide();
    shown = nullptr;
    if (InputField* field = InputField::Focused()) field->SetFocused(false);
}

bool WebTextInput::Open() { return shown != nullptr; }

void WebTextInput::Edited(const char* text) {
    if (InputField* field = InputField::Focused()) field->SetText(text ? text : "");
}

void WebTextInput::Finished() {
    shown = nullptr;
    if (InputField* field = InputField::Focused()) field->SetFocused(false);
}

} // namespace engine::backend

// Called by the page's <input> (WebLibrary.js).
extern "C" {
EMSCRIPTEN_KEEPALIVE void sinkshot_web_text_changed(const char* text) { engine::backend::WebTextInput::Edited(text); }
EMSCRIPTEN_KEEPALIVE void sinkshot_web_text_done() { engine::backend::WebTextInput::Finished(); }
}
