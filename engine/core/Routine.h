// Routine: a timed routine, a C++20 coroutine owned by a component.
//   co_await engine::Wait(seconds);  // game time
//   co_await engine::NextFrame();
// A routine starts at once: it runs to its first wait inside the call that creates it.
// The scene resumes routines once per frame, after the updates, also while their object
// is inactive; a routine ends only when it returns or when its component goes.
// A wait ends in the first frame in which the game time summed since it began (not
// counting the frame in which it began) reaches its duration, less 1e-4 s.
#pragma once

#include "engine/core/CoroutineCompat.h"

#include <cstdint>
#include <exception>

namespace engine {

class Routine {
public:
    enum class WaitKind { None, Seconds, Frame };

    struct promise_type {
        // g++ 12 leaves default member initialisers of a promise unapplied: set each here.
        promise_type() : kind(WaitKind::None), seconds(0.0), elapsed(0.0), startFrame(0) {}
        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_never initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        WaitKind kind;
        double seconds;
        double elapsed;
        int64_t startFrame;
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }
    // Whether the routine should resume in the frame `frame` after `deltaTime` passed;
    // advances its wait clock.
    bool Tick(int64_t frame, float deltaTime);
    void Resume() { handle.resume(); }

private:
    Handle handle = nullptr;
};

struct Wait {
    explicit Wait(double seconds) : Seconds(seconds) {}
    double Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
