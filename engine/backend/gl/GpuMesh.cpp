#include "engine/backend/gl/GpuMesh.h"

#include <cstddef>

namespace engine::backend {

namespace {
constexpr GLuint ModelLocation = 3;  // four columns
constexpr GLuint NormalLocation = 7; // three columns
constexpr GLuint ColorLocation = 10;
} // namespace

GpuMesh::~GpuMesh() {
    if (ibo) glDeleteBuffers(1, &ibo);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

void GpuMesh::Upload(const MeshData& data) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Vertices.size() * sizeof(MeshVertex)),
                 data.Vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.Indices.size() * sizeof(uint16_t)),
                 data.Indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, Uv)));
    // The instance records' attributes advance once an instance; where they point is
    // set at each draw (DrawInstances).
    for (GLuint location = ModelLocation; location <= ColorLocation; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    indexCount = static_cast<GLsizei>(data.Indices.size());
}

void GpuMesh::DrawInstances(GlState& state, GLuint instances, size_t first, GLsizei count) const {
    if (!vao || count <= 0) return;
    state.BindVertexArray(vao);
    state.BindArrayBuffer(instances);
    // No draw call in GL ES 3 starts at an instance other than the first, so the records'
    // attributes point at this draw's first record.
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const size_t base = first * sizeof(MeshInstance);
    const auto at = [&](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(ModelLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, Model) + column * sizeof(Vec4)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(NormalLocation + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, Normal) + column * sizeof(Vec3)));
    glVertexAttribPointer(ColorLocation, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshInstance, Color)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, count);
}

} // namespace engine::backend
