#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner->transform; }

void Component::StartRoutine(Routine routine) {
    if (routine.Done()) return; // ran to its end without waiting
    routines.push_back(std::make_unique<Routine>(std::move(routine)));
    if (listedForRoutines || !owner) return;
    if (Scene* scene = owner->OwnerScene()) scene->ListRoutineHolder(*this);
}

void Component::ResumeRoutines(int64_t frame, float deltaTime) {
    // A resumed routine may start new ones on this component: walk by index and only
    // over the routines that existed before this pass.
    const size_t count = routines.size();
    for (size_t i = 0; i < count && i < routines.size(); ++i) {
        Routine* routine = routines[i].get();
        if (routine->Tick(frame, deltaTime)) routine->Resume();
    }
    std::erase_if(routines, [](const std::unique_ptr<Routine>& r) { return r->Done(); });
}

} // namespace engine
