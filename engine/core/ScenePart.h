// ScenePart: a registry or a cache that belongs to one live scene (its physics world, for
// one) and goes with it: the scene holds it (Scene::FindPart, AddPart, DropPart) and
// destroys it after its objects, so a part's members sign out of it while it still stands.
// A part that derives results from the scene's objects checks them against a full
// recomputation in CheckKept, which the scene calls at the end of every frame in the
// debug and sanitizer builds (SINKSHOT_ASSERT on a difference) and never in release.
#pragma once

namespace engine {

class ScenePart {
public:
    ScenePart() = default;
    virtual ~ScenePart() = default;
    ScenePart(const ScenePart&) = delete;
    ScenePart& operator=(const ScenePart&) = delete;

    virtual void CheckKept() {}
};

} // namespace engine
