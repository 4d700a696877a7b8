// Input: the pointer and touch state of the current frame.
// Backends (and the headless script) queue raw events in screen space: pixels of the
// reference canvas, origin at the bottom left, y up. Poll, once at the start of each
// frame, turns the queue into this frame's state. The first touch also drives mouse
// button 0, as phones do, so a tap counts as a click. "Mouse X" and "Mouse Y" report
// the pointer's movement this frame in the same pixels as touch movement, so a swipe
// turns a cannon by the same angle with a mouse or a finger. The state lives in the
// EngineContext.
#pragma once

#include "engine/math/MathTypes.h"

#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One raw event as a backend or a script queues it. A recorded run keeps the events each
// frame polled, and its replay queues them again.
enum class InputEventKind { MouseDown, MouseMove, MouseUp, TouchDown, TouchMove, TouchUp };
struct InputEvent {
    InputEventKind Kind = InputEventKind::MouseDown;
    int FingerId = 0;
    Vec2 Position{0.0f};
};

struct Touch {
    int FingerId = 0;
    Vec2 Position{0.0f};
    Vec2 DeltaPosition{0.0f}; // movement since the previous frame
    TouchPhase Phase = TouchPhase::Began;
};

class Input {
public:
    // Queries of the current frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static float GetAxis(const std::string& axis);
    static Vec2 MousePosition();
    static int TouchCount();
    static Touch GetTouch(int index);

    // Event side (backends and scripts). Positions in reference pixels.
    static void QueueMouseDown(const Vec2& position);
    static void QueueMouseMove(const Vec2& position);
    static void QueueMouseUp(const Vec2& position);
    static void QueueTouchDown(int fingerId, const Vec2& position);
    static void QueueTouchMove(int fingerId, const Vec2& position);
    static void QueueTouchUp(int fingerId, const Vec2& position);
    static void Queue(const InputEvent& event);
    // The events waiting for the next Poll, in the order queued.
    static const std::vector<InputEvent>& Queued();

    // Engine side: build this frame's state from the queue.
    static void Poll();
};

} // namespace engine
