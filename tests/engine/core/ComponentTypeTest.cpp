// ComponentType: GetComponent and ComponentCast find a component by its class or by any
// base that has a type id of its own, and never one of a sibling class.
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace {

// A component class derived from another one, as a game may write.
struct Base : engine::ComponentBase<Base> {};
struct Derived : engine::ComponentBase<Derived, Base> {};

TEST(ComponentTypeTest, ComponentsAreFoundByTheirClassOrAnyBaseWithATypeId) {
    engine::SceneObject object;
    auto& body = object.AddComponent<engine::RigidBody>();
    auto& box = object.AddComponent<engine::BoxCollider>();
    auto& derived = object.AddComponent<Derived>();

    EXPECT_EQ(object.GetComponent<engine::RigidBody>(), &body);
    EXPECT_EQ(object.GetComponent<engine::BoxCollider>(), &box);
    EXPECT_EQ(object.GetComponent<engine::Collider>(), &box) << "an abstract base with a type id";
    EXPECT_EQ(object.GetComponent<engine::SphereCollider>(), nullptr) << "a sibling class";
    EXPECT_EQ(object.GetComponent<engine::Component>(), &body) << "the first of all";
    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);

    engine::Component* asComponent = &box;
    EXPECT_EQ(engine::ComponentCast<engine::Collider>(asComponent), &box);
    EXPECT_EQ(engine::ComponentCast<engine::RigidBody>(asComponent), nullptr);
    EXPECT_EQ(engine::ComponentCast<engine::Collider>(static_cast<engine::Component*>(nullptr)), nullptr);
    const engine::Component* constComponent = &derived;
    EXPECT_EQ(engine::ComponentCast<Base>(constComponent), &derived);
}

// Ids are small and distinct, and the same for a class at every call.
TEST(ComponentTypeTest, EachClassHasOneIdOfItsOwn) {
    const engine::ComponentTypeId ids[] = {engine::ComponentType::Of<engine::Component>(),
                                           engine::ComponentType::Of<engine::Collider>(),
                                           engine::ComponentType::Of<engine::BoxCollider>(),
                                           engine::ComponentType::Of<engine::SphereCollider>(),
                                           engine::ComponentType::Of<Base>(), engine::ComponentType::Of<Derived>()};
    for (size_t i = 0; i < std::size(ids); ++i) {
        EXPECT_GT(ids[i], 0u);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
    }
    EXPECT_EQ(engine::ComponentType::Of<Derived>(), ids[5]);
}

} // namespace
