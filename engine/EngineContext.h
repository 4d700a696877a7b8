// EngineContext: every piece of engine-wide state, in one object, built here at the top
// of the engine. Each folder keeps its own state in a private header (TimeState.h,
// InputState.h, ...) and reads it through BoundState; the context holds one of each and,
// when it is made current, binds each folder to its part. The folders never include the
// context, and the engine's static classes (Time, Input, Screen, SceneManager, ...) stay
// facades, so the game keeps calling Time::DeltaTime() and the like.
//
// Construction and destruction
// - The process's own context is made, and made current, at the engine's first use (the
//   first read of any folder's state: BoundState.h). Its parts are built in a fixed order
//   and destroyed in the reverse order, so the owners of objects (the loaded scene, the
//   templates, the tweens) go first, while the log and what their objects sign out of
//   (the handles' slots, the focused input field) still stand. Nothing is leaked to
//   outlive the statics. Nothing in a part's constructor may use a facade.
// - A test may make a context of its own and make it current (SetCurrent): every facade
//   then reads and writes that one. Objects belong to the context that was current when
//   they were made: make it current again before they go. A context destroyed while
//   current hands the engine back to the process's own.
//
// Reset
// - Puts the engine back as it was at start-up: the loaded scene and the templates go
//   (their objects sign out as they go), then every value part starts afresh.
//   Scene builders, template builders, frame steps, the settings store, the audio device,
//   the analytics file and the notification storage are forgotten too.
// - The handles' slots are kept: they mirror objects that live elsewhere (a test's own
//   template, an object held outside any scene) and empty themselves as those go. Kept
//   slots also mean a handle taken before a Reset never resolves to a later object.
// - Not to be called from inside a frame (a component's Update, a routine, a callback).
#pragma once

#include <memory>

namespace engine {

class EngineContext {
public:
    // The context the engine runs on now.
    static EngineContext& Get();
    // From now on the engine runs on `context`, which must outlive its time as current.
    static void SetCurrent(EngineContext& context);
    // The process's own context, current from start-up until another is made current.
    static EngineContext& Process();

    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    void Reset();

private:
    struct Parts; // every folder's state (EngineContext.cpp)

    // The scene, then the templates, then the tweens (whose actions may hold anything).
    void DropObjects();

    std::unique_ptr<Parts> parts;
};

} // namespace engine
