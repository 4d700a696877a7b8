// MeshData: vertex and index lists of the primitive meshes, built on the CPU once.
// Sizes follow the usual primitives: a box 1 x 1 x 1 centred on its origin, a sphere of
// diameter 1, a cylinder of diameter 1 and height 2 (y from -1 to 1). Normals point out;
// texture coordinates run 0..1 over each box face, around the sphere and cylinder.
#pragma once

#include "engine/math/MathTypes.h"

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
};

struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<uint16_t> Indices; // triangles

    static MeshData Box();
    static MeshData Sphere(int slices = 32, int stacks = 20);
    static MeshData Cylinder(int slices = 40);
};

} // namespace engine
