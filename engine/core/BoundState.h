// BoundState: how an engine folder reaches its own state without knowing who holds it.
// Each folder keeps its state in a struct of a private header (TimeState.h, InputState.h,
// ...) and reads it through BoundState<ThatState>::Get(); the EngineContext, built at the
// top of the engine, holds every such struct and binds each one here when it is made
// current (EngineContext::SetCurrent). So no folder includes the context, and a test can
// swap the whole engine's state by making another context current.
//
// The first read of any state in a process, before any context was made current, makes
// the process's own context current (BindProcessContext), so the engine is ready at its
// first use, from whichever entry point or test. A read is otherwise one load of a
// pointer and a branch that is always taken the same way.
#pragma once

namespace engine {

// Makes the process's own context current. Defined with the EngineContext, at the top of
// the engine: the one call that the folders make upward, and only once.
void BindProcessContext();

template <class State>
class BoundState {
public:
    static State& Get() {
        if (!bound) [[unlikely]]
            BindProcessContext();
        return *bound;
    }
    // The context's side: the state that Get() answers from now on.
    static void Bind(State* state) { bound = state; }

private:
    static inline State* bound = nullptr;
};

} // namespace engine
