// GpuMesh: a MeshData uploaded once into a vertex array (position 0, normal 1, uv 2),
// drawn as instances whose data comes from a buffer of MeshInstance records (the model
// matrix at 3-6, the normal matrix at 7-9, the colour at 10, one record an instance).
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/GlState.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MeshData.h"

namespace engine::backend {

// One instance of a mesh, as the mesh program reads it.
struct MeshInstance {
    Mat4 Model;
    glm::mat3 Normal;
    Vec4 Color; // straight alpha
};

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    // Draws `count` instances whose records start at record `first` of `instances`.
    void DrawInstances(GlState& state, GLuint instances, size_t first, GLsizei count) const;

private:
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

} // namespace engine::backend
