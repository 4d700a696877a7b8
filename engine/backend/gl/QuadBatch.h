// QuadBatch: collects textured, coloured triangles and draws them in as few calls as the
// textures allow. Every 2D and billboard primitive goes through it: UI rectangles and
// sprites, glyphs, ribbons, particles, world texts and the sky.
// One draw reads up to TextureSlots textures, each bound to its own unit; every vertex
// carries the slot of its texture (a byte uploaded after the vertices, attribute 4), so
// a run of another texture starts a new draw only once the slots are full. Each draw
// takes the batch program that reads as many slots as it needs (BatchPrograms).
// Nothing reaches GL before Flush: a change of texture only starts a new run, and Flush
// uploads every vertex once and draws the runs in order. So a glyph baked into an atlas
// page while the batch fills is in the page before any draw of the batch reads it; were
// the earlier draws already issued, the driver would have to finish them before the page
// could change (a software driver stalls a whole frame's drawing on it).
// The vertex and its shape modes are engine/render/BatchVertex.h.
#pragma once

#include "engine/backend/gl/BatchPrograms.h"
#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/GlState.h"
#include "engine/render/BatchVertex.h"

#include <cstdint>
#include <vector>

namespace engine::backend {

class QuadBatch {
public:
    static constexpr int TextureSlots = BatchPrograms::MaxSlots;

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Binds through `state` and draws with `programs`, which must outlive the batch.
    void Init(GlState& state, BatchPrograms& programs);
    // What follows is drawn through `projection`.
    void Begin(const Mat4& projection);
    // Vertices added after this use `texture` (0: the white texture); those before keep
    // theirs.
    void SetTexture(GLuint texture);
    // Corners in order: bottom-left, bottom-right, top-right, top-left.
    void Quad(const BatchVertex corners[4]);
    // Quads given as runs of four corners in that order.
    void Quads(const std::vector<BatchVertex>& corners);
    void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    // Draws what was collected, in order, with the state that is set.
    void Flush();

    void SetWhiteTexture(GLuint texture) { white = texture; }

private:
    // Vertices drawn with one texture, in the order they were added.
    struct Run {
        GLuint Texture;
        size_t First, Count;
    };
    // Vertices drawn by one call, with the textures of its slots.
    struct Draw {
        size_t First = 0, Count = 0;
        int Used = 0;
        GLuint Textures[TextureSlots] = {};
    };
    void CloseRun();
    // Splits the runs into draws and gives each vertex its slot.
    void PlanDraws();

    std::vector<BatchVertex> vertices;
    std::vector<Run> runs;
    std::vector<Draw> draws;
    std::vector<uint8_t> slots;
    GlState* state = nullptr;
    BatchPrograms* programs = nullptr;
    Mat4 projection{1.0f};
    GLuint vao = 0, vbo = 0;
    GLuint texture = 0;
    GLuint white = 0;
    size_t capacity = 0;
};

} // namespace engine::backend
