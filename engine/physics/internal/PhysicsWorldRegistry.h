// PhysicsWorldRegistry: the physics world of each scene that has registered colliders
// (PhysicsWorld.h). Private to its folder; held and bound by the EngineContext, which
// keeps it until every scene is gone (a scene's colliders sign out of it as they leave);
// a world goes with its last collider.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class PhysicsWorld;
class Scene;

struct PhysicsWorldRegistry {
    struct Owner {
        const Scene* OwnerScene;
        PhysicsWorld* World;
    };

    PhysicsWorldRegistry();
    ~PhysicsWorldRegistry(); // where PhysicsWorld is complete
    PhysicsWorldRegistry(const PhysicsWorldRegistry&) = delete;
    PhysicsWorldRegistry& operator=(const PhysicsWorldRegistry&) = delete;

    std::vector<std::unique_ptr<PhysicsWorld>> Worlds;
    std::vector<Owner> Owners;
};

} // namespace engine
