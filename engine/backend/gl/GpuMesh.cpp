/*
 * Copies a mesh's vertices and 16-bit indices into GL buffers and draws them as indexed triangles.
 * Upload records the buffers and the attribute layout in a vertex array, so Draw has to bind just
 * that one object. Upload, Draw and the destructor of an uploaded mesh need the GL context
 * current.
 */
#include "engine/backend/gl/GpuMesh.h"

#include <cstddef>

namespace engine::backend {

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
    // The index buffer binding is stored in the bound vertex array, so this must come before vao
    // is unbound. Draw depends on it: its null pointer means offset 0 in that buffer.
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
    glBindVertexArray(0);
    indexCount = static_cast<GLsizei>(data.Indices.size());
}

void GpuMesh::Draw() const {
    // Before Upload there is no vertex array, and drawing does nothing.
    if (!vao) return;
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
}

} // namespace engine::backend
