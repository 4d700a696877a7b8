// PhysicsWorld: one scene's physics (see the header for the rules). Sections:
//   [REGISTRY]      worlds by scene, Register/Unregister
//   [MEMBERSHIP]    colliders and bodies joining and leaving, body/static roles
//   [STATIC POSES]  the pose scan and the grid refresh
//   [STEP]          moving the balls, trigger bookkeeping, event delivery
//   [QUERIES]       CheckSphere, the body index, liveness
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/KeyedSort.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/ShapeTests.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace engine {

namespace {

// The message of a failed check on a slot that a component's link names: the world handed
// it out, so a slot out of range or held by another component is a fault of the engine.
[[maybe_unused]] std::string BadSlot(const char* kind, uint32_t slot, size_t count, const std::string& who) {
    return who + ": its " + kind + " slot " + std::to_string(slot) + " is not its own in the world's " +
           std::to_string(count) + " (a stale physics link)";
}
[[maybe_unused]] std::string PathOf(const Collider& collider) { return "\"" + collider.Object().Path() + "\""; }

// Cells of twice the preview's probe radius keep a probe to a few cells, and a ball's
// reach for a step to one or two.
constexpr float StaticCellSize = 2.0f;
constexpr uint32_t StaticBuckets = 1024;
constexpr float BodyCellSize = 2.0f;
constexpr uint32_t BodyBuckets = 4096;
// Up to this many static slots, the broad phase looks at every static rather than
// walking the grid: a battle has about a dozen, and one look at each comes in slot order
// already (measured: with the grid, the crowded frame of 300 balls costs 34 us, not 19).
constexpr size_t LinearScanLimit = 32;

// The changes that can move or reshape a static.
constexpr uint8_t MoveKinds = SceneChange::Pose | SceneChange::Anchor | SceneChange::Parent | SceneChange::Shape;

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

} // namespace

// [REGISTRY] -------------------------------------------------------------------------

PhysicsWorld* PhysicsWorld::Find(const Scene* scene) { return scene ? scene->FindPart<PhysicsWorld>() : nullptr; }

namespace {
PhysicsWorld& Obtain(Scene& scene) {
    if (PhysicsWorld* world = PhysicsWorld::Find(&scene)) return *world;
    return scene.AddPart(std::make_unique<PhysicsWorld>(scene));
}
} // namespace

void PhysicsWorld::Register(Collider& collider) {
    if (collider.link.World) return;
    if (Scene* owner = collider.Object().OwnerScene()) Obtain(*owner).AddCollider(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    PhysicsWorld* world = collider.link.World;
    if (!world) return;
    world->RemoveCollider(collider);
    ReleaseIfEmpty(world);
}

void PhysicsWorld::Register(RigidBody& body) {
    if (body.link.World) return;
    if (Scene* owner = body.Object().OwnerScene()) Obtain(*owner).AddBody(body);
}

void PhysicsWorld::Unregister(RigidBody& body) {
    PhysicsWorld* world = body.link.World;
    if (!world) return;
    // A body leaving an object that stays (a scene going down keeps its objects whole
    // until the end) turns the object's colliders static again.
    world->RemoveBody(body, !body.Object().IsRemoved());
    ReleaseIfEmpty(world);
}

void PhysicsWorld::Forget(RigidBody& body) {
    PhysicsWorld* world = body.link.World;
    if (!world) return;
    // From a destructor: the object's components are going, so do not look at them.
    world->RemoveBody(body, false);
    ReleaseIfEmpty(world);
}

void PhysicsWorld::ReleaseIfEmpty(PhysicsWorld* world) {
    if (!world || !world->Empty() || world->busy) return;
    world->scene->DropPart(*world);
}

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene(&scene),
      changeReader(scene.Changes().AddReader(MoveKinds)),
      staticGrid(StaticCellSize, StaticBuckets),
      bodyGrid(BodyCellSize, BodyBuckets) {}

PhysicsWorld::~PhysicsWorld() {
    scene->Changes().RemoveReader(changeReader);
    // Only an empty world is dropped; unlink anything left all the same.
    for (StaticEntry& s : statics)
        if (s.Shape) s.Shape->link = PhysicsLink();
    for (BodyEntry& b : bodies) {
        if (b.Body) b.Body->link = PhysicsLink();
        if (b.Sphere) b.Sphere->link = PhysicsLink();
    }
}

// [MEMBERSHIP] -----------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    ++registered;
    collider.link.World = this;
    if (RigidBody* body = RegisteredBodyOn(collider.Object()))
        AdoptBodyCollider(body->link.Slot, collider);
    else
        AddStatic(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    switch (collider.link.Kind) {
    case PhysicsLink::Role::Static:
        RemoveStatic(collider);
        break;
    case PhysicsLink::Role::Body: {
        SINKSHOT_ASSERT(collider.link.Slot < bodies.size(),
                        BadSlot("body", collider.link.Slot, bodies.size(), PathOf(collider)));
        BodyEntry& entry = bodies[collider.link.Slot];
        if (entry.Sphere == &collider) {
            entry.Sphere = nullptr;
            entry.Overlaps.clear();
        }
        break;
    }
    default:
        break;
    }
    collider.link = PhysicsLink();
    --registered;
    bodyIndexDirty = true;
}

void PhysicsWorld::AddBody(RigidBody& body) {
    ++registered;
    uint32_t slot;
    if (!freeBodies.empty()) {
        slot = freeBodies.back();
        freeBodies.pop_back();
    } else {
        slot = uint32_t(bodies.size());
        bodies.emplace_back();
    }
    bodies[slot].Body = &body;
    body.link.World = this;
    body.link.Slot = slot;
    body.link.Kind = PhysicsLink::Role::Body;
    // Its colliders may have joined first (as statics) or may join later (AddCollider).
    for (const auto& component : body.Object().Components())
        if (auto* collider = ComponentCast<Collider>(component.get()); collider && collider->link.World == this)
            AdoptBodyCollider(slot, *collider);
    bodyIndexDirty = true;
    bodyLayersDirty = true;
}

void PhysicsWorld::RemoveBody(RigidBody& body, bool revertColliders) {
    const uint32_t slot = body.link.Slot;
    // Also called from the body's destructor: the message names no object.
    SINKSHOT_ASSERT(slot < bodies.size() && bodies[slot].Body == &body,
                    BadSlot("body", slot, bodies.size(), "a rigid body"));
    BodyEntry& entry = bodies[slot];
    entry.Body = nullptr;
    entry.Sphere = nullptr;
    entry.Overlaps.clear();
    ++entry.Generation;
    freeBodies.push_back(slot);
    body.link = PhysicsLink();
    --registered;
    bodyIndexDirty = true;
    if (!revertColliders) return;
    for (const auto& component : body.Object().Components()) {
        auto* collider = ComponentCast<Collider>(component.get());
        if (!collider || collider->link.World != this) continue;
        if (collider->link.Kind != PhysicsLink::Role::Body && collider->link.Kind != PhysicsLink::Role::Ignored) continue;
        if (RigidBody* other = RegisteredBodyOn(body.Object()))
            AdoptBodyCollider(other->link.Slot, *collider);
        else
            AddStatic(*collider);
    }
}

void PhysicsWorld::AdoptBodyCollider(uint32_t bodySlot, Collider& collider) {
    if (collider.link.Kind == PhysicsLink::Role::Static) RemoveStatic(collider);
    SINKSHOT_ASSERT(bodySlot < bodies.size(), BadSlot("body", bodySlot, bodies.size(), PathOf(collider)));
    BodyEntry& entry = bodies[bodySlot];
    auto* sphere = ComponentCast<SphereCollider>(&collider);
    if (!entry.Sphere && sphere) {
        entry.Sphere = sphere;
        collider.link.Slot = bodySlot;
        collider.link.Kind = PhysicsLink::Role::Body;
    } else {
        // A second collider on a ball's object: neither moved nor static.
        collider.link.Slot = 0;
        collider.link.Kind = PhysicsLink::Role::Ignored;
    }
    bodyIndexDirty = true;
}

RigidBody* PhysicsWorld::RegisteredBodyOn(const SceneObject& object) const {
    for (const auto& component : object.Components())
        if (auto* body = ComponentCast<RigidBody>(component.get()); body && body->link.World == this)
            return body;
    return nullptr;
}

void PhysicsWorld::AddStatic(Collider& collider) {
    uint32_t slot;
    if (!freeStatics.empty()) {
        slot = freeStatics.back();
        freeStatics.pop_back();
    } else {
        slot = uint32_t(statics.size());
        statics.emplace_back();
    }
    StaticEntry& entry = statics[slot];
    entry.Shape = &collider;
    entry.Cached = collider.ComputeWorldShape();
    entry.Bounds = entry.Cached.Bounds();
    staticGrid.Insert(slot, entry.Bounds);
    collider.link.World = this;
    collider.link.Slot = slot;
    collider.link.Kind = PhysicsLink::Role::Static;
}

void PhysicsWorld::RemoveStatic(Collider& collider) {
    const uint32_t slot = collider.link.Slot;
    SINKSHOT_ASSERT(slot < statics.size() && statics[slot].Shape == &collider,
                    BadSlot("static", slot, statics.size(), PathOf(collider)));
    StaticEntry& entry = statics[slot];
    staticGrid.Remove(slot, entry.Bounds);
    entry.Shape = nullptr;
    ++entry.Generation;
    freeStatics.push_back(slot);
    collider.link.Kind = PhysicsLink::Role::None;
}

RigidBody* PhysicsWorld::BodyOf(const Collider& collider) const {
    if (collider.link.World != this) return nullptr;
    if (collider.link.Kind == PhysicsLink::Role::Body) {
        SINKSHOT_ASSERT(collider.link.Slot < bodies.size(),
                        BadSlot("body", collider.link.Slot, bodies.size(), PathOf(collider)));
        return bodies[collider.link.Slot].Body;
    }
    if (collider.link.Kind == PhysicsLink::Role::Ignored) return RegisteredBodyOn(collider.Object());
    return nullptr;
}

SphereCollider* PhysicsWorld::ColliderOf(const RigidBody& body) const {
    if (body.link.World != this) return nullptr;
    SINKSHOT_ASSERT(body.link.Slot < bodies.size() && bodies[body.link.Slot].Body == &body,
                    BadSlot("body", body.link.Slot, bodies.size(), "\"" + body.Object().Path() + "\""));
    return bodies[body.link.Slot].Sphere;
}

// [STATIC POSES] ---------------------------------------------------------------------

void PhysicsWorld::SyncStatics() {
    SceneChanges& changes = scene->Changes();
    if (!changes.Unread(changeReader)) return; // the usual case between a preview's queries
    const uint64_t from = changes.Cursor(changeReader);
    changes.Skip(changeReader);
    // Nothing moved or reshaped since the last sync: every cached pose still holds.
    // Otherwise the statics' chains are asked (a compare for each object with no entry
    // since), which is cheaper than reading the entries when hundreds of balls moved.
    if (!changes.AnySince(from, MoveKinds)) return;
    for (uint32_t slot = 0; slot < statics.size(); ++slot)
        if (statics[slot].Shape && MovedSince(statics[slot], from)) RefreshStatic(slot);
}

bool PhysicsWorld::MovedSince(const StaticEntry& entry, uint64_t cursor) const {
    const SceneChanges& changes = scene->Changes();
    const SceneObject& object = entry.Shape->Object();
    if (changes.WhatSince(object, cursor) & SceneChange::Shape) return true;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (changes.WhatSince(*o, cursor) & (SceneChange::Pose | SceneChange::Anchor | SceneChange::Parent)) return true;
    return false;
}

void PhysicsWorld::RefreshStatic(uint32_t slot) {
    StaticEntry& entry = statics[slot];
    const WorldShape shape = entry.Shape->ComputeWorldShape();
    const Aabb bounds = shape.Bounds();
    if (!staticGrid.SameCells(entry.Bounds, bounds)) {
        staticGrid.Remove(slot, entry.Bounds);
        staticGrid.Insert(slot, bounds);
    }
    entry.Cached = shape;
    entry.Bounds = bounds;
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
[[maybe_unused]] bool SameShape(const WorldShape& a, const WorldShape& b) {
    // Field by field: the struct has padding.
    return a.Type == b.Type && SameBits(a.Center, b.Center) && SameBits(a.Radius, b.Radius) &&
           SameBits(a.Axes, b.Axes) && SameBits(a.HalfExtents, b.HalfExtents);
}
} // namespace

void PhysicsWorld::CheckKept() {
    if (busy) return;
    SyncStatics();
    for (const StaticEntry& entry : statics) {
        if (!entry.Shape) continue;
        [[maybe_unused]] const WorldShape fresh = entry.Shape->ComputeWorldShape();
        SINKSHOT_ASSERT(SameShape(entry.Cached, fresh) && SameBits(entry.Bounds, fresh.Bounds()),
                        "the kept shape of the static " + PathOf(*entry.Shape) +
                            " is not its shape now: a change of its pose or shape was not recorded or not read");
    }
}

// [STEP] -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt, const Vec3& gravity) {
    if (busy) return; // a callback stepping physics again would reenter the event queue
    busy = true;
    SyncStatics();
    events.clear();
    // Bodies spawned by this step's callbacks join from the next step.
    const size_t count = bodies.size();
    for (uint32_t slot = 0; slot < count; ++slot)
        if (bodies[slot].Body) StepBody(slot, dt, gravity);
    bodyIndexDirty = true;
    bodyLayersDirty = true;
    DispatchEvents();
    busy = false;
}

void PhysicsWorld::StepBody(uint32_t slot, float dt, const Vec3& gravity) {
    BodyEntry& entry = bodies[slot];
    if (!entry.Sphere) return;
    RigidBody& body = *entry.Body;
    SceneObject& object = body.Object();
    if (!BodyMoves(entry)) {
        entry.Overlaps.clear();
        return;
    }
    // A disabled collider lets its ball fly on, touching nothing.
    const bool touches = entry.Sphere->Enabled;
    if (!touches) entry.Overlaps.clear();
    Transform& transform = object.transform;
    const WorldShape sphere = entry.Sphere->ComputeWorldShape();
    // The collider's centre may sit off the object's origin; the ball turns never, so
    // the offset holds through the step.
    const Vec3 offset = sphere.Center - transform.WorldPosition();
    const Vec3 g = body.UseGravity ? gravity : Vec3(0.0f);
    BallMotion::Ball ball{sphere.Center, body.Velocity, sphere.Radius, body.Restitution, body.Friction};

    // Contacts push a ball out by up to about its radius and the step's travel: reach far
    // enough to hold every shape the moved ball can touch.
    const float reach = 2.0f * (BallMotion::TravelBound(ball.Velocity, g, dt) + ball.Radius) + 0.05f;
    nearbySolids.clear();
    nearbyTriggers.clear();
    nearby.clear();
    if (touches) GatherStatics(Aabb::AroundPoint(ball.Center, reach), std::nullopt, nearby);
    for (uint32_t id : nearby) {
        const StaticEntry& s = statics[id];
        if (s.Shape->IsTrigger)
            nearbyTriggers.push_back(id);
        else if (!entry.Sphere->IsTrigger)
            nearbySolids.push_back(&s.Cached);
    }
    BallMotion::Advance(ball, g, dt, nearbySolids, path);
    transform.SetWorldPositionOfBody(ball.Center - offset);
    body.Velocity = ball.Velocity;
    if (touches) UpdateTriggers(slot, ball.Radius);
}

void PhysicsWorld::UpdateTriggers(uint32_t slot, float radius) {
    BodyEntry& entry = bodies[slot];
    const Vec3 end = path.Points[size_t(path.Count - 1)];
    for (Overlap& o : entry.Overlaps) o.State = OverlapState::Unvisited;
    for (uint32_t id : nearbyTriggers) {
        const StaticEntry& s = statics[id];
        auto it = std::find_if(entry.Overlaps.begin(), entry.Overlaps.end(),
                               [&](const Overlap& o) { return o.Slot == id && o.Generation == s.Generation; });
        const bool was = it != entry.Overlaps.end();
        const bool now = ShapeTests::SphereOverlaps(s.Cached, end, radius);
        if (was) {
            it->State = now ? OverlapState::Staying : OverlapState::Left;
            if (!now) events.push_back({slot, entry.Generation, id, s.Generation, false});
        } else if (now) {
            events.push_back({slot, entry.Generation, id, s.Generation, true});
            entry.Overlaps.push_back({id, s.Generation, OverlapState::Staying});
        } else {
            bool passed = false;
            for (int k = 1; k < path.Count && !passed; ++k)
                passed = ShapeTests::SweptSphereTouches(s.Cached, path.Points[size_t(k - 1)], path.Points[size_t(k)], radius);
            if (passed) {
                events.push_back({slot, entry.Generation, id, s.Generation, true});
                events.push_back({slot, entry.Generation, id, s.Generation, false});
            }
        }
    }
    // Pairs not met above: the trigger is out of reach (it moved away, or the ball did)
    // or no longer live. Only a live trigger says goodbye.
    for (const Overlap& o : entry.Overlaps) {
        if (o.State != OverlapState::Unvisited) continue;
        const StaticEntry& s = statics[o.Slot];
        if (s.Shape && s.Generation == o.Generation && StaticLive(s) && s.Shape->IsTrigger)
            events.push_back({slot, entry.Generation, o.Slot, o.Generation, false});
    }
    std::erase_if(entry.Overlaps, [](const Overlap& o) { return o.State != OverlapState::Staying; });
}

bool PhysicsWorld::EventLive(const TriggerEvent& event, SphereCollider*& ball, Collider*& trigger) const {
    if (event.BodySlot >= bodies.size() || event.StaticSlot >= statics.size()) return false;
    const BodyEntry& b = bodies[event.BodySlot];
    const StaticEntry& s = statics[event.StaticSlot];
    if (!b.Body || !b.Sphere || b.Generation != event.BodyGeneration || !BodyLive(b)) return false;
    if (!s.Shape || s.Generation != event.StaticGeneration || !StaticLive(s) || !s.Shape->IsTrigger) return false;
    ball = b.Sphere;
    trigger = s.Shape;
    return true;
}

void PhysicsWorld::DispatchEvents() {
    // Callbacks may spawn, remove or move anything (even load a scene), so every entry
    // is looked up again by slot and generation before each call.
    for (size_t e = 0; e < events.size(); ++e) {
        const TriggerEvent event = events[e];
        SphereCollider* ball = nullptr;
        Collider* trigger = nullptr;
        if (!EventLive(event, ball, trigger)) continue;
        // Only the components present when the event starts hear of it.
        const size_t count = trigger->Object().Components().size();
        for (size_t k = 0; k < count; ++k) {
            if (!EventLive(event, ball, trigger)) break;
            const auto& components = trigger->Object().Components();
            if (k >= components.size()) break;
            Component& component = *components[k];
            if (!component.Enabled) continue;
            if (event.Enter)
                component.TriggerEnter(*ball);
            else
                component.TriggerLeave(*ball);
        }
    }
    events.clear();
}

// [QUERIES] --------------------------------------------------------------------------

uint32_t PhysicsWorld::NextStamp() {
    if (++stamp == 0) {
        // Wrapped: old marks could match again.
        for (StaticEntry& s : statics) s.Stamp = 0;
        for (BodyEntry& b : bodies) b.Stamp = 0;
        stamp = 1;
    }
    return stamp;
}

bool PhysicsWorld::StaticLive(const StaticEntry& entry) const {
    const Collider& c = *entry.Shape;
    const SceneObject& o = c.Object();
    return c.Enabled && !o.IsRemoved() && o.ActiveInHierarchy();
}

bool PhysicsWorld::BodyMoves(const BodyEntry& entry) const {
    const SceneObject& o = entry.Body->Object();
    return entry.Body->Enabled && !o.IsRemoved() && o.ActiveInHierarchy();
}

bool PhysicsWorld::BodyLive(const BodyEntry& entry) const { return BodyMoves(entry) && entry.Sphere->Enabled; }

void PhysicsWorld::GatherStatics(const Aabb& box, std::optional<uint32_t> layerMask, std::vector<uint32_t>& found) {
    if (layerMask)
        Gather(box, [&](const StaticEntry& s) { return (*layerMask & LayerBit(s.Shape->Object().Layer)) != 0; }, found);
    else
        Gather(box, [](const StaticEntry&) { return true; }, found);
}

template <class OnMask>
void PhysicsWorld::Gather(const Aabb& box, OnMask onMask, std::vector<uint32_t>& found) {
    found.clear();
    // (The step's broad phase asks with no mask: a test of its own, measured 5% of the
    // crowded frame.)
    const auto takes = [&](const StaticEntry& s) { return s.Bounds.Overlaps(box) && onMask(s) && StaticLive(s); };
    if (statics.size() <= LinearScanLimit) {
        // (Read once: the pushes could, for all the compiler knows, move the table.)
        const StaticEntry* const table = statics.data();
        const uint32_t count = uint32_t(statics.size());
        for (uint32_t id = 0; id < count; ++id) {
            const StaticEntry& s = table[id];
            if (s.Bounds.Overlaps(box) && s.Shape && onMask(s) && StaticLive(s)) found.push_back(id);
        }
        return;
    }
    const uint32_t mark = NextStamp();
    staticGrid.Query(box, [&](uint32_t id) {
        StaticEntry& s = statics[id];
        if (s.Stamp == mark) return false;
        s.Stamp = mark;
        if (takes(s)) found.push_back(id);
        return false;
    });
    // Slot order, so that contacts resolve and events come in the same order whatever
    // the grid's bucket layout.
    SortBy(found, [](uint32_t id) { return id; });
}

void PhysicsWorld::RefreshBodyLayers() {
    bodyLayers = 0;
    for (const BodyEntry& b : bodies)
        if (b.Body && b.Sphere) bodyLayers |= LayerBit(b.Body->Object().Layer);
    bodyLayersDirty = false;
}

void PhysicsWorld::RebuildBodyIndex() {
    bodyGrid.Clear();
    for (uint32_t slot = 0; slot < bodies.size(); ++slot) {
        const BodyEntry& b = bodies[slot];
        if (b.Body && b.Sphere) bodyGrid.Insert(slot, b.Sphere->ComputeWorldShape().Bounds());
    }
    bodyIndexDirty = false;
}

bool PhysicsWorld::StaticHit(const StaticEntry& entry, const Aabb& box, const Vec3& centre, float radius) const {
    return entry.Bounds.Overlaps(box) && ShapeTests::SphereOverlaps(entry.Cached, centre, radius);
}

bool PhysicsWorld::BodiesCanHit(uint32_t layerMask) {
    // The previews ask about ground and towers only: once the layers are known, no body
    // work for them.
    if (bodyLayersDirty) RefreshBodyLayers();
    if (!(layerMask & bodyLayers)) return false;
    if (bodyIndexDirty) RebuildBodyIndex();
    return true;
}

bool PhysicsWorld::BodyHit(const Aabb& box, const Vec3& centre, float radius, uint32_t layerMask, uint32_t mark) {
    return bodyGrid.Query(box, [&](uint32_t id) {
        BodyEntry& b = bodies[id];
        if (b.Stamp == mark || !b.Body || !b.Sphere) return false;
        b.Stamp = mark;
        const SceneObject& o = b.Body->Object();
        if (!(layerMask & LayerBit(o.Layer)) || !b.Sphere->Enabled || o.IsRemoved() || !o.ActiveInHierarchy())
            return false;
        return ShapeTests::SphereOverlaps(b.Sphere->ComputeWorldShape(), centre, radius);
    });
}

bool PhysicsWorld::CheckSphere(const Vec3& centre, float radius, uint32_t layerMask) {
    if (layerMask == 0) return false;
    SyncStatics();
    const Aabb box = Aabb::AroundPoint(centre, radius);
    const uint32_t mark = NextStamp();
    const bool hitStatic = staticGrid.Query(box, [&](uint32_t id) {
        StaticEntry& s = statics[id];
        if (s.Stamp == mark) return false;
        s.Stamp = mark;
        if (!(layerMask & LayerBit(s.Shape->Object().Layer)) || !s.Bounds.Overlaps(box) || !StaticLive(s)) return false;
        return ShapeTests::SphereOverlaps(s.Cached, centre, radius);
    });
    if (hitStatic) return true;
    return BodiesCanHit(layerMask) && BodyHit(box, centre, radius, layerMask, mark);
}

namespace {
bool HasNaN(const Aabb& box) {
    for (int i = 0; i < 3; ++i)
        if (std::isnan(box.Min[i]) || std::isnan(box.Max[i])) return true;
    return false;
}
} // namespace

int PhysicsWorld::FirstSphereHit(std::span<const Vec3> centres, float radius, uint32_t layerMask) {
    if (layerMask == 0 || centres.empty()) return -1;
    SyncStatics();
    // The union of the points' boxes (a box with a NaN overlaps nothing, so it adds
    // nothing). Every static that one point's query could meet overlaps it, so the
    // statics gathered here, live and on the mask, are all that the points need: no code
    // runs between the points to move or hide any of them.
    Aabb region;
    bool any = false;
    if (std::isfinite(radius)) {
        // With a finite radius a box has a NaN exactly when its centre has one, and
        // rounding is monotonic: the points' own bounds widened by the radius are the
        // union of their boxes, bit for bit, for a third of the work (measured: the
        // crowded frame costs 12% more with the general loop alone).
        constexpr float Inf = std::numeric_limits<float>::infinity();
        Vec3 low(Inf), high(-Inf);
        for (const Vec3& c : centres) {
            // A sum without NaN has none in its terms (the exact test only when it has).
            if (std::isnan(c.x + c.y + c.z) && (std::isnan(c.x) || std::isnan(c.y) || std::isnan(c.z))) continue;
            low.x = std::min(low.x, c.x);
            low.y = std::min(low.y, c.y);
            low.z = std::min(low.z, c.z);
            high.x = std::max(high.x, c.x);
            high.y = std::max(high.y, c.y);
            high.z = std::max(high.z, c.z);
        }
        any = low.x <= high.x; // some point was taken
        if (any) region = Aabb{low - Vec3(radius), high + Vec3(radius)};
    } else {
        for (const Vec3& centre : centres) {
            const Aabb box = Aabb::AroundPoint(centre, radius);
            if (HasNaN(box)) continue;
            region = any ? Aabb{glm::min(region.Min, box.Min), glm::max(region.Max, box.Max)} : box;
            any = true;
        }
    }
    pathStatics.clear();
    if (any) GatherStatics(region, layerMask, pathStatics);
    const bool bodies = BodiesCanHit(layerMask);
    if (pathStatics.empty() && !bodies) return -1; // nothing near the path can be met
    for (size_t i = 0; i < centres.size(); ++i) {
        const Vec3& centre = centres[i];
        const Aabb box = Aabb::AroundPoint(centre, radius);
        for (uint32_t id : pathStatics)
            if (StaticHit(statics[id], box, centre, radius)) return int(i);
        if (bodies && BodyHit(box, centre, radius, layerMask, NextStamp())) return int(i);
    }
    return -1;
}

} // namespace engine
