// GpuMesh: a MeshData uploaded once into a vertex array (position 0, normal 1, uv 2).
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/render/MeshData.h"

namespace engine::backend {

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    void Draw() const;

private:
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

} // namespace engine::backend
