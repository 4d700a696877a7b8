/*
 * Registers cameras with their scene as they attach and detach, finds the main one among them, and
 * converts points between world and screen. Both conversions use the same vertical field of view
 * and aspect, so a change to one must be mirrored in the other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/CameraRegistry.h"
#include "engine/math/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
CameraRegistry* CamerasOf(const Scene* scene) { return scene ? scene->FindPart<CameraRegistry>() : nullptr; }
} // namespace

// The object must already belong to a scene, as the pointer is dereferenced unchecked.
void Camera::Attached() {
    Scene& scene = *Object().OwnerScene();
    CameraRegistry* registry = CamerasOf(&scene);
    if (!registry) registry = &scene.AddPart(std::make_unique<CameraRegistry>());
    registry->Cameras.push_back(this);
}

void Camera::Detached() {
    if (CameraRegistry* registry = CamerasOf(Object().OwnerScene())) std::erase(registry->Cameras, this);
}

Camera* Camera::Main() {
    const CameraRegistry* registry = CamerasOf(SceneManager::Active());
    if (!registry) return nullptr;
    for (Camera* c : registry->Cameras)
        if (c->Enabled && c->Object().ActiveInHierarchy() && !c->Object().IsRemoved()) return c;
    return nullptr;
}

// With a 90 degree view tanHalf is 1, so a point 10 ahead and 10 up has ndcY 1 and lands on the
// top edge.
Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Transform& t = GetTransform();
    const Vec3 local = glm::inverse(t.WorldRotation()) * (world - t.WorldPosition());
    const float w = Screen::Width();
    const float h = Screen::Height();
    const float tanHalf = engine::Tan(glm::radians(FieldOfView) * 0.5f);
    const float aspect = w / h;
    const float depth = local.z;
    // Avoids dividing by zero in the camera's plane. The returned z stays the true depth; it is
    // negative behind the camera, where x and y come out mirrored.
    const float safeDepth = std::abs(depth) < 1e-6f ? 1e-6f : depth;
    const float ndcX = local.x / (safeDepth * tanHalf * aspect);
    const float ndcY = local.y / (safeDepth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * w, (ndcY + 1.0f) * 0.5f * h, depth};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Transform& t = GetTransform();
    const float w = Screen::Width();
    const float h = Screen::Height();
    const float tanHalf = engine::Tan(glm::radians(FieldOfView) * 0.5f);
    const float ndcX = screen.x / w * 2.0f - 1.0f, ndcY = screen.y / h * 2.0f - 1.0f;
    const Vec3 local{ndcX * screen.z * tanHalf * (w / h), ndcY * screen.z * tanHalf, screen.z};
    return t.WorldPosition() + t.WorldRotation() * local;
}

} // namespace engine
