/*
 * Builds each primitive by appending vertices and then triangles that refer to them by index. A
 * position is repeated wherever its normal or texture coordinate must differ, as at box corners,
 * cylinder rims and the seam where a ring closes. Indices are 16-bit, so a mesh must stay within
 * 65536 vertices.
 */
#include "engine/render/MeshData.h"
#include "engine/math/PortableMath.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Spans a face from one corner by its two edge vectors, with texture coordinates following u and
// v. The base index is read before the four vertices go in, so quads can be appended one after
// another to the same mesh.
void AddQuad(MeshData& mesh, Vec3 origin, Vec3 u, Vec3 v, Vec3 normal) {
    const auto base = static_cast<uint16_t>(mesh.Vertices.size());
    mesh.Vertices.push_back({origin, normal, {0, 0}});
    mesh.Vertices.push_back({origin + u, normal, {1, 0}});
    mesh.Vertices.push_back({origin + u + v, normal, {1, 1}});
    mesh.Vertices.push_back({origin + v, normal, {0, 1}});
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) mesh.Indices.push_back(static_cast<uint16_t>(base + i));
}
} // namespace

MeshData MeshData::Box() {
    MeshData mesh;
    const float h = 0.5f;
    AddQuad(mesh, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});   // +x
    AddQuad(mesh, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}); // -x
    AddQuad(mesh, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});   // +y
    AddQuad(mesh, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}); // -y
    AddQuad(mesh, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});   // +z
    AddQuad(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}); // -z
    return mesh;
}

// Both counts must be at least 1, as they are divisors. The defaults make 33 x 21 = 693 vertices.
MeshData MeshData::Sphere(int slices, int stacks) {
    MeshData mesh;
    for (int stack = 0; stack <= stacks; ++stack) {
        const float v = static_cast<float>(stack) / static_cast<float>(stacks);
        const float polar = v * Pi; // 0 at the bottom pole
        // One vertex more than there are slices: the last sits on the first but has u = 1, so the
        // texture does not run backwards across the closing slice.
        for (int slice = 0; slice <= slices; ++slice) {
            const float u = static_cast<float>(slice) / static_cast<float>(slices);
            const float azimuth = u * 2.0f * Pi;
            // A unit vector, so it serves as the normal and, halved, as the position on a sphere
            // of diameter 1.
            const Vec3 n{engine::Sin(polar) * engine::Cos(azimuth), -engine::Cos(polar), engine::Sin(polar) * engine::Sin(azimuth)};
            mesh.Vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    const int row = slices + 1;
    for (int stack = 0; stack < stacks; ++stack)
        for (int slice = 0; slice < slices; ++slice) {
            // Vertex (stack, slice) is at stack * row + slice. With 33 to a row, stack 1 and slice
            // 2 give a = 35 and b = 68, hence triangles 35, 68, 36 and 36, 68, 69.
            const auto a = static_cast<uint16_t>(stack * row + slice);
            const auto b = static_cast<uint16_t>(a + row);
            for (uint16_t i : {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                               static_cast<uint16_t>(b + 1)})
                mesh.Indices.push_back(i);
        }
    return mesh;
}

MeshData MeshData::Cylinder(int slices) {
    MeshData mesh;
    const float r = 0.5f;
    // Side: its own ring of vertices per end, so the caps keep flat normals.
    for (int end = 0; end < 2; ++end) {
        const float y = end == 0 ? -1.0f : 1.0f;
        for (int slice = 0; slice <= slices; ++slice) {
            const float u = static_cast<float>(slice) / static_cast<float>(slices);
            const float a = u * 2.0f * Pi;
            const Vec3 n{engine::Cos(a), 0.0f, engine::Sin(a)};
            mesh.Vertices.push_back({{n.x * r, y, n.z * r}, n, {u, static_cast<float>(end)}});
        }
    }
    const int row = slices + 1;
    for (int slice = 0; slice < slices; ++slice) {
        const auto a = static_cast<uint16_t>(slice);
        const auto b = static_cast<uint16_t>(slice + row);
        for (uint16_t i : {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                           static_cast<uint16_t>(b + 1)})
            mesh.Indices.push_back(i);
    }
    for (int end = 0; end < 2; ++end) {
        const float y = end == 0 ? -1.0f : 1.0f;
        const Vec3 n{0.0f, y, 0.0f};
        // The centre's index is taken before it is pushed; its rim follows directly. With 40
        // slices the side uses 0 to 81, so the first cap's centre is 82, its rim 83 to 123, and
        // the second centre 124.
        const auto centre = static_cast<uint16_t>(mesh.Vertices.size());
        mesh.Vertices.push_back({{0.0f, y, 0.0f}, n, {0.5f, 0.5f}});
        for (int slice = 0; slice <= slices; ++slice) {
            const float a = static_cast<float>(slice) / static_cast<float>(slices) * 2.0f * Pi;
            const float c = engine::Cos(a), s = engine::Sin(a);
            mesh.Vertices.push_back({{c * r, y, s * r}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s}});
        }
        for (int slice = 0; slice < slices; ++slice) {
            mesh.Indices.push_back(centre);
            // The last slice reaches centre + 1 + slices, the repeated first rim vertex, so no
            // wrap-around is needed.
            mesh.Indices.push_back(static_cast<uint16_t>(centre + 1 + slice));
            mesh.Indices.push_back(static_cast<uint16_t>(centre + 2 + slice));
        }
    }
    return mesh;
}

} // namespace engine
