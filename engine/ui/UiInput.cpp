/*
 * Turns presses and releases of mouse button 0 into button presses and input field focus. The
 * press and its release may come frames apart, so Process keeps the widget between them as a
 * handle in the bound UiInputState and checks it anew at the release. Both lookups share one walk
 * of the scene's active objects.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/BoundState.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputState.h"

#include <functional>

namespace engine {

namespace {

bool IsInteractive(const SceneObject& o) {
    // A Button decides alone: with a disabled one, an enabled InputField on the same object is not
    // consulted.
    if (const auto* b = o.GetComponent<Button>()) return b->Enabled && b->Interactable;
    if (const auto* f = o.GetComponent<InputField>()) return f->Enabled;
    return false;
}

// Parents come before their children, and an inactive or removed object hides its whole subtree.
void Walk(SceneObject& o, const std::function<void(SceneObject&)>& visit) {
    if (!o.ActiveSelf() || o.IsRemoved()) return;
    visit(o);
    for (const auto& child : o.Children()) Walk(*child, visit);
}
} // namespace

SceneObject* UiInput::WidgetAt(Scene& scene, const Vec2& point) {
    SceneObject* hit = nullptr;
    for (const auto& root : scene.Roots()) {
        Walk(*root, [&](SceneObject& o) {
            if (!IsInteractive(o)) return;
            const auto* rect = o.GetComponent<RectTransform>();
            // Each later hit replaces the earlier one, so a child wins over its parent and a later
            // sibling over an earlier one.
            if (rect && rect->WorldRect().Contains(point)) hit = &o;
        });
    }
    return hit;
}

SceneObject* UiInput::FindActiveWidget(Scene& scene, const std::string& name) {
    SceneObject* found = nullptr;
    for (const auto& root : scene.Roots()) {
        Walk(*root, [&](SceneObject& o) {
            if (!found && o.Name == name && o.GetComponent<RectTransform>()) found = &o;
        });
    }
    return found;
}

void UiInput::Process(Scene& scene) {
    ObjectHandle& pressedWidget = BoundState<UiInputState>::Get().PressedWidget;
    if (Input::GetMouseButtonDown(0)) {
        // If the last press never saw its release, its button is still held; let go before the
        // handle is overwritten.
        if (auto* old = pressedWidget.Get())
            if (auto* b = old->GetComponent<Button>()) b->SetHeld(false);
        SceneObject* hit = WidgetAt(scene, Input::MousePosition());
        pressedWidget = ObjectHandle(hit);
        if (hit)
            if (auto* b = hit->GetComponent<Button>()) b->SetHeld(true);
    }
    // Not an else: a press and release in the same frame are both handled, in that order.
    if (Input::GetMouseButtonUp(0)) {
        SceneObject* pressed = pressedWidget.Get();
        pressedWidget = ObjectHandle();
        bool focusedSomething = false;
        if (pressed && pressed->ActiveInHierarchy() && !pressed->IsRemoved()) {
            const auto* rect = pressed->GetComponent<RectTransform>();
            const bool over = rect && rect->WorldRect().Contains(Input::MousePosition());
            auto* button = pressed->GetComponent<Button>();
            if (button) button->SetHeld(false);
            // Checked again, since the button may have been disabled after the press.
            if (over && button && button->Interactable && button->Enabled) button->Press();
            if (over)
                if (auto* field = pressed->GetComponent<InputField>()) {
                    field->SetFocused(true);
                    focusedSomething = true;
                }
        }
        // Releasing over a button also ends the focus, but only after Press has run.
        if (!focusedSomething)
            if (InputField* focused = InputField::Focused()) focused->SetFocused(false);
    }
}

} // namespace engine
