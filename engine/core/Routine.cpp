/*
 * Owns coroutine frames and decides when a waiting one is due. The await_suspend methods write the
 * kind of wait and the current frame into the promise, and Tick reads them back once per frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr double WaitTolerance = 1e-4;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The routine held so far is destroyed, even in the middle of a wait.
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Tick(int64_t frame, float deltaTime) {
    if (Done()) return false;
    promise_type& p = handle.promise();
    if (p.startFrame == frame) return false; // began this frame: its time starts next frame
    switch (p.kind) {
    case WaitKind::Frame:
        return true;
    case WaitKind::Seconds:
        p.elapsed += deltaTime;
        // Rounding in the summed deltas could otherwise cost an extra frame: a sum of 0.99995
        // already ends Wait(1).
        return p.elapsed >= p.seconds - WaitTolerance;
    case WaitKind::None:
        return true;
    }
    return true;
}

void Wait::await_suspend(Routine::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.kind = Routine::WaitKind::Seconds;
    p.seconds = Seconds;
    p.elapsed = 0.0;
    p.startFrame = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.kind = Routine::WaitKind::Frame;
    p.seconds = 0.0;
    p.elapsed = 0.0;
    p.startFrame = Time::FrameCount();
}

} // namespace engine
