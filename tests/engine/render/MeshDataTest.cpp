// The primitive meshes' sizes and normals, which the game's physics sizes rely on.
#include "engine/render/MeshData.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec3;
using engine::MeshData;

// The extents are checked on both sides of the origin, so a mesh of the right size that is off
// centre fails too. The cylinder is the odd one out: radius 0.5 but 2 units high.
TEST(MeshData, PrimitivesHaveTheirUnitSizesAndOutwardNormals) {
    struct Case {
        const char* Name;
        MeshData Mesh;
        Vec3 HalfExtent;
    };
    const Case cases[] = {
        {"box", MeshData::Box(), {0.5f, 0.5f, 0.5f}},
        {"sphere", MeshData::Sphere(), {0.5f, 0.5f, 0.5f}},
        {"cylinder", MeshData::Cylinder(), {0.5f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Started inside out, so that the first vertex replaces both corners.
        Vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : c.Mesh.Vertices) {
            lo = glm::min(lo, v.Position);
            hi = glm::max(hi, v.Position);
            EXPECT_NEAR(glm::length(v.Normal), 1.0f, 1e-4f) << c.Name;
            // Outward: a normal never points back towards the centre.
            EXPECT_GE(glm::dot(v.Normal, v.Position), -1e-4f) << c.Name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(hi[axis], c.HalfExtent[axis], 1e-4f) << c.Name << " axis " << axis;
            EXPECT_NEAR(lo[axis], -c.HalfExtent[axis], 1e-4f) << c.Name << " axis " << axis;
        }
        // The indices must form whole triangles and stay within the vertex list.
        ASSERT_EQ(c.Mesh.Indices.size() % 3, 0u) << c.Name;
        for (auto i : c.Mesh.Indices) ASSERT_LT(i, c.Mesh.Vertices.size()) << c.Name;
    }
}

// The extents above would also pass for a shape that bulges towards its corners; this holds each
// vertex to the radius. Looping over the data member keeps the temporary mesh alive until the loop
// ends.
TEST(MeshData, SphereVerticesLieOnItsSurface) {
    for (const auto& v : MeshData::Sphere().Vertices) EXPECT_NEAR(glm::length(v.Position), 0.5f, 1e-4f);
}
