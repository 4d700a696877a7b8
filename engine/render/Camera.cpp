#include "engine/render/Camera.h"

#include "engine/core/BoundState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/CameraRegistry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
std::vector<Camera*>& Cameras() { return BoundState<CameraRegistry>::Get().Cameras; }
} // namespace

void Camera::Attached() { Cameras().push_back(this); }
void Camera::Detached() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
    for (Camera* c : Cameras())
        if (c->Enabled && c->Object().ActiveInHierarchy() && !c->Object().IsRemoved()) return c;
    return nullptr;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Transform& t = GetTransform();
    const Vec3 local = glm::inverse(t.WorldRotation()) * (world - t.WorldPosition());
    const float w = Screen::Width();
    const float h = Screen::Height();
    const float tanHalf = std::tan(glm::radians(FieldOfView) * 0.5f);
    const float aspect = w / h;
    const float depth = local.z;
    const float safeDepth = std::abs(depth) < 1e-6f ? 1e-6f : depth;
    const float ndcX = local.x / (safeDepth * tanHalf * aspect);
    const float ndcY = local.y / (safeDepth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * w, (ndcY + 1.0f) * 0.5f * h, depth};
}

} // namespace engine
