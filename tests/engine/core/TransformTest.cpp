// Transform's kept world values: after any write anywhere up the chain, the world matrix,
// its inverse and the world rotation read back exactly (bit for bit) what a computation
// from the local values gives.
#include "engine/core/SceneObject.h"

#include "engine/math/Euler.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Mat4;
using engine::Quat;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The world values computed afresh from the local values, as Transform defines them.
Mat4 FreshWorldMatrix(const SceneObject& o) {
    return o.Parent() ? FreshWorldMatrix(*o.Parent()) * o.transform.LocalMatrix() : o.transform.LocalMatrix();
}
Quat FreshWorldRotation(const SceneObject& o) {
    return o.Parent() ? glm::normalize(FreshWorldRotation(*o.Parent()) * o.transform.LocalRotation())
                      : o.transform.LocalRotation();
}
Vec3 FreshWorldPosition(const SceneObject& o) {
    const Vec3 local = o.transform.LocalPosition() + o.transform.AnchorShift();
    return o.Parent() ? Vec3(FreshWorldMatrix(*o.Parent()) * Vec4(local, 1.0f)) : local;
}

TEST(TransformTest, KeptWorldValuesMatchAFreshComputationAfterEveryWrite) {
    // a -> b -> c, and d on its own; c moves under d on the way.
    SceneObject a("a"), d("d");
    SceneObject& b = a.AddChild("b");
    SceneObject& c = b.AddChild("c");
    a.transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
    b.transform.SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
    c.transform.SetLocalPosition({0.5f, -1.0f, 2.0f});
    d.transform.SetLocalScale({2.0f, 1.0f, 0.5f});

    struct Step {
        std::string name;
        std::function<void()> write;
    };
    const std::vector<Step> steps = {
        {"first reads", [] {}},
        {"root moved", [&] { a.transform.SetLocalPosition({-4.0f, 0.25f, 7.0f}); }},
        {"middle turned", [&] { b.transform.SetLocalRotation(engine::Euler::ToQuat({0.0f, 95.0f, -12.0f})); }},
        {"root scaled", [&] { a.transform.SetLocalScale({1.5f, 3.0f, 0.75f}); }},
        {"leaf's anchor shift", [&] { c.transform.SetAnchorShift({0.1f, 0.2f, 0.3f}); }},
        {"leaf reparented", [&] { c.SetParent(&d, false); }},
        {"new parent turned", [&] { d.transform.SetLocalEulerAngles({45.0f, 0.0f, 90.0f}); }},
        {"old chain moved", [&] { a.transform.SetLocalPosition({9.0f, 9.0f, 9.0f}); }},
        {"middle placed in the world", [&] { b.transform.SetWorldPosition({3.0f, -2.0f, 1.0f}); }},
        {"middle turned in the world", [&] { b.transform.SetWorldRotation(engine::Euler::ToQuat({5.0f, 6.0f, 7.0f})); }},
        {"leaf back under the middle", [&] { c.SetParent(&b, true); }},
    };
    for (const Step& step : steps) {
        step.write();
        // Deepest first, so that the ancestors' values are made on the way up.
        for (const SceneObject* o : {&c, &b, &a, &d}) {
            SCOPED_TRACE(step.name + ": " + o->Name);
            EXPECT_TRUE(SameBits(o->transform.WorldMatrix(), FreshWorldMatrix(*o)));
            EXPECT_TRUE(SameBits(o->transform.WorldRotation(), FreshWorldRotation(*o)));
            EXPECT_TRUE(SameBits(o->transform.WorldPosition(), FreshWorldPosition(*o)));
        }
    }
    // SetWorldPosition goes through the parent's kept inverse.
    const Vec3 target(0.5f, 4.0f, -3.0f);
    const Vec3 expected = Vec3(glm::inverse(FreshWorldMatrix(b)) * Vec4(target, 1.0f)) - c.transform.AnchorShift();
    c.transform.SetWorldPosition(target);
    EXPECT_TRUE(SameBits(c.transform.LocalPosition(), expected));
}

} // namespace
