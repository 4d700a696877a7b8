/*
 * Collects raw pointer and touch events in a queue and turns them into one frame's state, which
 * the query functions then read. Events only pile up until Poll replays them in order and empties
 * the queue, so queries keep giving the same answers between two polls. The functions hold nothing
 * themselves: all of them reach the one bound InputState through S().
 */
#include "engine/input/Input.h"

#include "engine/core/BoundState.h"
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

namespace {
using EventKind = InputState::EventKind;
using TouchState = InputState::TouchRecord;

InputState& S() { return BoundState<InputState>::Get(); }

// Gives null for a finger with no record. The pointer goes into the Touches vector, so it must not
// be kept across a push or an erase.
TouchState* FindTouch(int fingerId) {
    for (auto& t : S().Touches)
        if (t.FingerId == fingerId) return &t;
    return nullptr;
}
} // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().ButtonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().ButtonUp; }
bool Input::GetMouseButton(int button) { return button == 0 && S().ButtonHeld; }

// Reading does not use the movement up: it is the same until the next Poll. An unknown axis name
// gives 0.
float Input::GetAxis(const std::string& axis) {
    const Vec2 delta = S().Pointer - S().PointerPrevious;
    if (axis == "Mouse X") return delta.x;
    if (axis == "Mouse Y") return delta.y;
    return 0.0f;
}

Vec2 Input::MousePosition() { return S().Pointer; }

int Input::TouchCount() { return static_cast<int>(S().Touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().Touches;
    // An index out of range gives a default Touch, with finger 0 and phase Began, which looks like
    // a real one; stay below TouchCount.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    const TouchState& t = touches[static_cast<size_t>(index)];
    return {t.FingerId, t.Position, t.Position - t.PreviousPosition, t.Phase};
}

void Input::QueueMouseDown(const Vec2& p) { S().Queue.push_back({EventKind::MouseDown, 0, p}); }
void Input::QueueMouseMove(const Vec2& p) { S().Queue.push_back({EventKind::MouseMove, 0, p}); }
void Input::QueueMouseUp(const Vec2& p) { S().Queue.push_back({EventKind::MouseUp, 0, p}); }
void Input::QueueTouchDown(int id, const Vec2& p) { S().Queue.push_back({EventKind::TouchDown, id, p}); }
void Input::QueueTouchMove(int id, const Vec2& p) { S().Queue.push_back({EventKind::TouchMove, id, p}); }
void Input::QueueTouchUp(int id, const Vec2& p) { S().Queue.push_back({EventKind::TouchUp, id, p}); }
void Input::Queue(const InputEvent& event) { S().Queue.push_back(event); }
// This is the live queue, not a copy, and Poll empties it, so read it before polling.
const std::vector<InputEvent>& Input::Queued() { return S().Queue; }

void Input::Poll() {
    InputState& s = S();
    // Down and up last a single frame, while ButtonHeld carries over until a release.
    s.ButtonDown = false;
    s.ButtonUp = false;
    s.PointerPrevious = s.Pointer;
    // Touches that ended last frame leave; the rest start this frame standing still.
    std::erase_if(s.Touches, [](const TouchState& t) { return t.EndedThisFrame; });
    for (auto& t : s.Touches) {
        t.PreviousPosition = t.Position;
        t.Phase = TouchPhase::Stationary;
    }

    for (const InputState::Event& e : s.Queue) {
        // An ended touch stays at the front until the next Poll, so a second finger cannot take
        // over the pointer in the frame the first one lifts.
        const bool primaryTouch = s.Touches.empty() || s.Touches.front().FingerId == e.FingerId;
        switch (e.Kind) {
        case EventKind::MouseDown:
            s.ButtonDown = true;
            s.ButtonHeld = true;
            s.Pointer = e.Position;
            s.PointerPrevious = e.Position; // a press is not a movement
            break;
        case EventKind::MouseMove:
            s.Pointer = e.Position;
            break;
        case EventKind::MouseUp:
            // ButtonDown is left alone: a press and release queued in one frame report both down
            // and up, with held false.
            s.ButtonUp = true;
            s.ButtonHeld = false;
            s.Pointer = e.Position;
            break;
        case EventKind::TouchDown: {
            // A finger already listed gets no second record, so ids in Touches stay unique.
            if (FindTouch(e.FingerId)) break;
            const bool first = s.Touches.empty();
            s.Touches.push_back({e.FingerId, e.Position, e.Position, TouchPhase::Began, false});
            if (first) {
                s.ButtonDown = true;
                s.ButtonHeld = true;
                s.Pointer = e.Position;
                s.PointerPrevious = e.Position;
            }
            break;
        }
        case EventKind::TouchMove:
            if (TouchState* t = FindTouch(e.FingerId)) {
                t->Position = e.Position;
                // Began outlasts a move in the same frame: down at (10, 10) then a move to (14,
                // 10) reads as Began with a delta of (4, 0).
                if (t->Phase != TouchPhase::Began) t->Phase = TouchPhase::Moved;
                if (primaryTouch) s.Pointer = e.Position;
            }
            break;
        case EventKind::TouchUp:
            if (TouchState* t = FindTouch(e.FingerId)) {
                t->Position = e.Position;
                t->Phase = TouchPhase::Ended;
                t->EndedThisFrame = true;
                if (primaryTouch) {
                    s.ButtonUp = true;
                    s.ButtonHeld = false;
                    s.Pointer = e.Position;
                }
            }
            break;
        }
    }
    s.Queue.clear();
}

} // namespace engine
