#include "engine/render/TrailRenderer.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
void RecordTree(const SceneObject& object, double now, int64_t frame) {
    if (!object.ActiveSelf() || object.IsRemoved()) return;
    if (auto* trail = object.GetComponent<TrailRenderer>(); trail && trail->Enabled) trail->Record(now, frame);
    for (const auto& child : object.Children()) RecordTree(*child, now, frame);
}
} // namespace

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

void TrailRenderer::RecordAll(const Scene& scene, double now, int64_t frame) {
    // Screens carry no trails.
    for (const auto& root : scene.Roots())
        if (!root->GetComponent<Canvas>()) RecordTree(*root, now, frame);
}

} // namespace engine
