// PhysicsWorld: the physics of one live scene. Engine internal (engine/physics/internal/,
// kept out of game/, app/ and bench/ by tools/check-internal-includes.sh): game code uses Physics,
// Collider, SphereCollider, BoxCollider and RigidBody, never this class.
//
// What it does
// - Keeps every registered collider and body. Bodies are balls: a RigidBody with a
//   SphereCollider on its object. Every other collider is static.
// - Static colliders live in a uniform grid (SpatialGrid) over their world bounds, with
//   their world shapes cached. They may be moved by code at any time: the world reads
//   its scene's change record (SceneChanges) before each fixed step and each query. No
//   new entry, and nothing can have moved (the usual case between the queries of a
//   preview walk); otherwise it asks the record, for each static's object and each
//   ancestor, whether it moved since (a UI animation's writes are no static's), and
//   recomputes (and, if it changed cells, moves in the grid) only the statics that did. So a move made by game
//   code between steps is seen by the very next query, exactly. CheckKept compares every
//   cached shape with a fresh computation.
// - Steps each ball (BallMotion) against the solid statics near it, found around its
//   reach for the step by the one broad phase (GatherStatics) that the path queries use
//   too: the grid, or for a scene of at most 32 statics a look at each (measured faster).
// - Tracks which trigger each ball overlaps, and reports changes (see Trigger events).
// - Answers CheckSphere from the static grid and from a grid of bodies, rebuilt lazily at
//   the first query after a step or after a body joined, and only for a query whose mask
//   holds a layer that bodies are on. FirstSphereHit answers a run of such queries along a
//   path (a preview's arc) with the same answers, gathering the statics near the whole
//   path once instead of walking the grid for each point.
//
// Trigger events
// - Pairs are (body, static trigger) only; bodies never meet bodies.
// - Enter when a body starts overlapping a trigger, Leave when it stops. A body whose
//   path in a step passes through a trigger it did not overlap before or after gets
//   Enter and then Leave in that step, so a fast ball cannot skip a thin volume.
// - Events are gathered while the bodies move and delivered after every body has moved,
//   to every enabled component of the trigger's object, with the body's collider.
// - A body or trigger that is removed, inactive in the hierarchy or disabled (or a
//   collider no longer a trigger) sends no further events, and no Leave: its pairs are
//   dropped silently. This holds between the callbacks of one step too: a callback that
//   removes a ball stops the events still queued for it.
// - Callbacks may remove objects, change tags, move statics and spawn bodies or
//   colliders. New bodies join from the next step.
//
// What it does not do
// - Rotate bodies, collide bodies with each other, move non-spherical bodies, joints,
//   mass, drag, a layer collision matrix (layers filter queries only), or continuous
//   collision against moving statics (a static that jumps onto a ball pushes it out
//   along the shortest way; only triggers get the swept test).
// - Follow bodies moved by code between queries. CheckSphere indexes the bodies, and
//   reads their layers, at its first call after a step or after a body joined; a body
//   teleported or moved to another layer after that is seen so from the next step on
//   (the overlap test itself reads the live pose, so a ball is never seen where it is
//   not). Statics have no such gap.
#pragma once

#include "engine/core/ScenePart.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/internal/BallMotion.h"
#include "engine/physics/internal/SpatialGrid.h"
#include "engine/physics/internal/WorldShape.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider;
class RigidBody;
class Scene;
class SceneObject;
class SphereCollider;
class Transform;

class PhysicsWorld : public ScenePart {
public:
    // The world of `scene`, or null when nothing of it is registered.
    static PhysicsWorld* Find(const Scene* scene);
    // Registration, from the components' Attached/Detached.
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void Register(RigidBody& body);
    static void Unregister(RigidBody& body);
    // Unregister from the body's destructor, when its object is half gone.
    static void Forget(RigidBody& body);
    // Drops `world` once nothing is registered in it (never while it steps).
    static void ReleaseIfEmpty(PhysicsWorld* world);

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of `dt` seconds under `gravity`, trigger callbacks included.
    void Step(float dt, const Vec3& gravity);
    // Whether a live collider on a layer of `layerMask` overlaps the sphere.
    bool CheckSphere(const Vec3& centre, float radius, uint32_t layerMask);
    // The index of the first centre whose sphere CheckSphere would see overlapping, or -1.
    int FirstSphereHit(std::span<const Vec3> centres, float radius, uint32_t layerMask);

    RigidBody* BodyOf(const Collider& collider) const;
    SphereCollider* ColliderOf(const RigidBody& body) const;
    size_t StaticCount() const { return statics.size() - freeStatics.size(); }
    bool Empty() const { return registered == 0; }

    // Every static's cached shape and bounds against a fresh computation (SINKSHOT_ASSERT).
    void CheckKept() override;

private:
    struct StaticEntry {
        Collider* Shape = nullptr; // null: a free slot
        uint32_t Generation = 0;
        uint32_t Stamp = 0; // the query mark, not a change stamp
        WorldShape Cached;
        Aabb Bounds;
    };
    enum class OverlapState : uint8_t { Unvisited, Staying, Left };
    struct Overlap {
        uint32_t Slot = 0;
        uint32_t Generation = 0;
        OverlapState State = OverlapState::Unvisited;
    };
    struct BodyEntry {
        RigidBody* Body = nullptr; // null: a free slot
        SphereCollider* Sphere = nullptr;
        uint32_t Generation = 0;
        uint32_t Stamp = 0;
        std::vector<Overlap> Overlaps;
    };
    struct TriggerEvent {
        uint32_t BodySlot, BodyGeneration, StaticSlot, StaticGeneration;
        bool Enter;
    };

    // Registration.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body, bool revertColliders);
    void AdoptBodyCollider(uint32_t bodySlot, Collider& collider);
    RigidBody* RegisteredBodyOn(const SceneObject& object) const;
    void AddStatic(Collider& collider);
    void RemoveStatic(Collider& collider);

    // Static poses.
    void SyncStatics();
    // Whether the record holds a move of the static's object or an ancestor, or an edit
    // of its shape, since `cursor`.
    bool MovedSince(const StaticEntry& entry, uint64_t cursor) const;
    void RefreshStatic(uint32_t slot);

    // Stepping.
    void StepBody(uint32_t slot, float dt, const Vec3& gravity);
    void UpdateTriggers(uint32_t slot, float radius);
    void DispatchEvents();
    bool EventLive(const TriggerEvent& event, SphereCollider*& ball, Collider*& trigger) const;

    // Queries.
    // The live statics whose bounds overlap `box`, in slot order, on a layer of
    // `layerMask` if given (layers filter queries, not the step): the one broad phase of
    // steps and path queries alike.
    void GatherStatics(const Aabb& box, std::optional<uint32_t> layerMask, std::vector<uint32_t>& found);
    template <class OnMask>
    void Gather(const Aabb& box, OnMask onMask, std::vector<uint32_t>& found);
    bool StaticHit(const StaticEntry& entry, const Aabb& box, const Vec3& centre, float radius) const;
    bool BodiesCanHit(uint32_t layerMask);
    bool BodyHit(const Aabb& box, const Vec3& centre, float radius, uint32_t layerMask, uint32_t mark);
    void RefreshBodyLayers();
    void RebuildBodyIndex();
    uint32_t NextStamp();
    bool StaticLive(const StaticEntry& entry) const;
    // Whether the ball is simulated at all, and whether it also touches and triggers.
    bool BodyMoves(const BodyEntry& entry) const;
    bool BodyLive(const BodyEntry& entry) const;

    Scene* scene;
    int changeReader; // this world's reader of the scene's SceneChanges
    int registered = 0; // components linked to this world, whatever their role
    bool busy = false;

    std::vector<StaticEntry> statics;
    std::vector<uint32_t> freeStatics;
    SpatialGrid staticGrid;

    std::vector<BodyEntry> bodies;
    std::vector<uint32_t> freeBodies;
    SpatialGrid bodyGrid;
    bool bodyIndexDirty = true;
    bool bodyLayersDirty = true;
    uint32_t bodyLayers = 0; // layers that bodies were on when last looked at

    uint32_t stamp = 0;

    // Scratch, kept between steps so that a step allocates nothing once warm.
    std::vector<uint32_t> nearby;
    std::vector<uint32_t> nearbyTriggers;
    std::vector<uint32_t> pathStatics;
    std::vector<const WorldShape*> nearbySolids;
    BallMotion::Path path;
    std::vector<TriggerEvent> events;
};

} // namespace engine
