#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {
enum class EventKind { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp };
struct Event {
    EventKind Kind;
    int FingerId;
    Vec2 Position;
};

struct TouchState {
    int FingerId = 0;
    Vec2 Position{0.0f};
    Vec2 PreviousPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
    bool EndedThisFrame = false;
};

struct State {
    std::vector<Event> queue;
    bool buttonHeld = false;
    bool buttonDown = false;
    bool buttonUp = false;
    Vec2 pointer{0.0f};
    Vec2 pointerPrevious{0.0f};
    std::vector<TouchState> touches;
};

State& S() {
    static State state;
    return state;
}

TouchState* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.FingerId == fingerId) return &t;
    return nullptr;
}
} // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().buttonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().buttonUp; }
bool Input::GetMouseButton(int button) { return button == 0 && S().buttonHeld; }

float Input::GetAxis(const std::string& axis) {
    const Vec2 delta = S().pointer - S().pointerPrevious;
    if (axis == "Mouse X") return delta.x;
    if (axis == "Mouse Y") return delta.y;
    return 0.0f;
}

Vec2 Input::MousePosition() { return S().pointer; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    const TouchState& t = touches[static_cast<size_t>(index)];
    return {t.FingerId, t.Position, t.Position - t.PreviousPosition, t.Phase};
}

void Input::QueueMouseDown(const Vec2& p) { S().queue.push_back({EventKind::MouseDown, 0, p}); }
void Input::QueueMouseMove(const Vec2& p) { S().queue.push_back({EventKind::MouseMove, 0, p}); }
void Input::QueueMouseUp(const Vec2& p) { S().queue.push_back({EventKind::MouseUp, 0, p}); }
void Input::QueueTouchDown(int id, const Vec2& p) { S().queue.push_back({EventKind::TouchDown, id, p}); }
void Input::QueueTouchMove(int id, const Vec2& p) { S().queue.push_back({EventKind::TouchMove, id, p}); }
void Input::QueueTouchUp(int id, const Vec2& p) { S().queue.push_back({EventKind::TouchUp, id, p}); }

void Input::Poll() {
    State& s = S();
    s.buttonDown = false;
    s.buttonUp = false;
    s.pointerPrevious = s.pointer;
    // Touches that ended last frame leave; the rest start this frame standing still.
    std::erase_if(s.touches, [](const TouchState& t) { return t.EndedThisFrame; });
    for (auto& t : s.touches) {
        t.PreviousPosition = t.Position;
        t.Phase = TouchPhase::Stationary;
    }

    for (const Event& e : s.queue) {
        const bool primaryTouch = s.touches.empty() || s.touches.front().FingerId == e.FingerId;
        switch (e.Kind) {
        case EventKind::MouseDown:
            s.buttonDown = true;
            s.buttonHeld = true;
            s.pointer = e.Position;
            s.pointerPrevious = e.Position; // a press is not a movement
            break;
        case EventKind::MouseMove:
            s.pointer = e.Position;
            break;
        case EventKind::MouseUp:
            s.buttonUp = true;
            s.buttonHeld = false;
            s.pointer = e.Position;
            break;
        case EventKind::TouchDown: {
            if (FindTouch(e.FingerId)) break;
            const bool first = s.touches.empty();
            s.touches.push_back({e.FingerId, e.Position, e.Position, TouchPhase::Began, false});
            if (first) {
                s.buttonDown = true;
                s.buttonHeld = true;
                s.pointer = e.Position;
                s.pointerPrevious = e.Position;
            }
            break;
        }
        case EventKind::TouchMove:
            if (TouchState* t = FindTouch(e.FingerId)) {
                t->Position = e.Position;
                if (t->Phase != TouchPhase::Began) t->Phase = TouchPhase::Moved;
                if (primaryTouch) s.pointer = e.Position;
            }
            break;
        case EventKind::TouchUp:
            if (TouchState* t = FindTouch(e.FingerId)) {
                t->Position = e.Position;
                t->Phase = TouchPhase::Ended;
                t->EndedThisFrame = true;
                if (primaryTouch) {
                    s.buttonUp = true;
                    s.buttonHeld = false;
                    s.pointer = e.Position;
                }
            }
            break;
        }
    }
    s.queue.clear();
}

void Input::Reset() { S() = State{}; }

} // namespace engine
