#include "engine/render/TrailRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/TrailRegistry.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
TrailRegistry* TrailsOf(const Scene* scene) { return scene ? scene->FindPart<TrailRegistry>() : nullptr; }

// Active in the hierarchy, not removed, and not on a screen (screens carry no trails).
bool ShownOffScreens(const SceneObject& object, TrailRenderer::ScreenTest isScreen) {
    if (object.IsRemoved()) return false; // a removed object's children are removed too
    const SceneObject* root = &object;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (!o->ActiveSelf()) return false;
        root = o;
    }
    return !isScreen(*root);
}
} // namespace

void TrailRenderer::Attached() {
    Scene& scene = *Object().OwnerScene();
    TrailRegistry* registry = TrailsOf(&scene);
    if (!registry) registry = &scene.AddPart(std::make_unique<TrailRegistry>());
    registry->Trails.push_back(this);
}

void TrailRenderer::Detached() {
    if (TrailRegistry* registry = TrailsOf(Object().OwnerScene())) std::erase(registry->Trails, this);
}

void TrailRenderer::Record(double now, int64_t frame) {
    const Vec3 head = Object().transform.WorldPosition();
    const bool missedFrame = lastFrame != frame - 1 && lastFrame != frame;
    if (missedFrame || (!samples.empty() && (now < samples.front().Time ||
                                             glm::length(head - samples.front().Position) > TeleportDistance)))
        samples.clear();
    lastFrame = frame;
    if (samples.empty() || glm::length(head - samples.front().Position) > 1e-3f) samples.push_front({head, now});
    const double length = std::max(1e-3f, Time);
    while (!samples.empty() && now - samples.back().Time > length) samples.pop_back();
}

void TrailRenderer::RecordAll(const Scene& scene, double now, int64_t frame, ScreenTest isScreen) {
    // Each trail samples only its own object, so the order they are visited in is free.
    const TrailRegistry* registry = TrailsOf(&scene);
    if (!registry) return;
    for (TrailRenderer* trail : registry->Trails)
        if (trail->Enabled && ShownOffScreens(trail->Object(), isScreen))
            trail->Record(now, frame);
}

} // namespace engine
