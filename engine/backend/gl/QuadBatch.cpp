#include "engine/backend/gl/QuadBatch.h"

#include <algorithm>
#include <cstddef>

namespace engine::backend {

QuadBatch::~QuadBatch() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
}

void QuadBatch::Init(GlState& glState, BatchPrograms& batchPrograms) {
    state = &glState;
    programs = &batchPrograms;
    glGenVertexArrays(1, &vao);
    state->BindVertexArray(vao);
    glGenBuffers(1, &vbo);
    state->BindArrayBuffer(vbo);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, Shape)));
    glEnableVertexAttribArray(4); // the slots: where they start is set at each flush
    vertices.reserve(6 * 1024);
}

void QuadBatch::Begin(const Mat4& drawnThrough) {
    projection = drawnThrough;
}

void QuadBatch::SetTexture(GLuint newTexture) {
    if (newTexture == 0) newTexture = white;
    if (newTexture == texture) return;
    CloseRun();
    texture = newTexture;
}

void QuadBatch::CloseRun() {
    const size_t first = runs.empty() ? 0 : runs.back().First + runs.back().Count;
    if (vertices.size() > first) runs.push_back({texture, first, vertices.size() - first});
}

void QuadBatch::Quad(const BatchVertex c[4]) {
    vertices.push_back(c[0]);
    vertices.push_back(c[1]);
    vertices.push_back(c[2]);
    // The corners on the diagonal, c[0] and c[2], are repeated because the batch draws without an
    // index buffer.
    vertices.push_back(c[0]);
    vertices.push_back(c[2]);
    vertices.push_back(c[3]);
}

void QuadBatch::Quads(const std::vector<BatchVertex>& corners) {
    for (size_t i = 0; i + 3 < corners.size(); i += 4) Quad(&corners[i]);
}

void QuadBatch::Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
}

void QuadBatch::PlanDraws() {
    draws.clear();
    slots.resize(vertices.size());
    for (const Run& run : runs) {
        const GLuint id = run.Texture ? run.Texture : white;
        Draw* draw = draws.empty() ? nullptr : &draws.back();
        int slot = 0;
        if (draw)
            while (slot < draw->Used && draw->Textures[slot] != id) ++slot;
        if (!draw || slot == TextureSlots) {
            draws.push_back({run.First, 0, 0, {}});
            draw = &draws.back();
            slot = 0;
        }
        if (slot == draw->Used) draw->Textures[draw->Used++] = id;
        std::fill(slots.begin() + static_cast<std::ptrdiff_t>(run.First),
                  slots.begin() + static_cast<std::ptrdiff_t>(run.First + run.Count), static_cast<uint8_t>(slot));
        draw->Count += run.Count;
    }
}

void QuadBatch::Flush() {
    CloseRun();
    if (vertices.empty() || !vao) {
        vertices.clear();
        runs.clear();
        return;
    }
    PlanDraws();
    state->BindVertexArray(vao);
    state->BindArrayBuffer(vbo);
    const size_t vertexBytes = vertices.size() * sizeof(BatchVertex);
    const size_t bytes = vertexBytes + slots.size();
    // Orphaning the storage first lets the driver keep the previous draw's data alive on
    // its own instead of waiting for that draw to finish.
    if (bytes > capacity) capacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexBytes), static_cast<GLsizeiptr>(slots.size()),
                    slots.data());
    glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, reinterpret_cast<void*>(vertexBytes));
    for (const Draw& draw : draws) {
        const int slots = draw.Used == 1 && draw.Textures[0] == white ? 0 : draw.Used;
        ShaderProgram& program = programs->For(slots);
        state->UseProgram(program.Id());
        program.Set("uProjection", projection);
        for (int slot = 0; slot < slots; ++slot) state->BindTexture(slot, draw.Textures[slot]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.First), static_cast<GLsizei>(draw.Count));
    }
    vertices.clear();
    runs.clear();
}

} // namespace engine::backend
