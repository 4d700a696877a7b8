// ObjectHandle: a reference to a scene object that survives across frames. It carries
// a generation count, so an object removed meanwhile resolves to null, never to a
// dangling pointer. Slots are reused; the generation tells the occupants apart.
#pragma once

#include <cstdint>

namespace engine {

class SceneObject;

class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(const SceneObject* object);

    // The object, or null when it is gone (or the handle is empty).
    SceneObject* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    SceneObject* operator->() const { return Get(); }
    bool operator==(const ObjectHandle&) const = default;
    // One number per handle, never reused: a key for maps from objects to their state.
    uint64_t Key() const { return (static_cast<uint64_t>(generation) << 32) | index; }

    // Registry side, used by SceneObject only.
    static ObjectHandle Register(SceneObject* object);
    static void Unregister(ObjectHandle handle);

private:
    uint32_t index = 0;      // slot + 1; 0 is the empty handle
    uint32_t generation = 0;
};

} // namespace engine
