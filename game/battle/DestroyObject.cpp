// DestroyObject: one timed routine, then the object's removal.
#include "game/battle/DestroyObject.h"

#include "engine/core/Scene.h"

void DestroyObject::Start() { StartRoutine(Destroy(duration)); }

engine::Routine DestroyObject::Destroy(float seconds) {
    co_await engine::Wait(seconds);
    // The routine dies with its object, so the object is still there when it resumes.
    if (engine::Scene* scene = Object().OwnerScene()) scene->Remove(Object());
}
