// RenderContext: the GPU resources the passes share (programs, the batch, primitive
// meshes, textures, the font), the GL state they last set (State: every program, texture,
// vertex array, blend and depth change of the passes goes through it) and the frame's
// letterbox. Built once with the GL context.
#pragma once

#include "engine/backend/gl/BatchPrograms.h"
#include "engine/backend/gl/Font.h"
#include "engine/backend/gl/GlState.h"
#include "engine/backend/gl/GpuMesh.h"
#include "engine/backend/gl/QuadBatch.h"
#include "engine/backend/gl/ShaderProgram.h"
#include "engine/backend/gl/TextureCache.h"
#include "engine/render/Letterbox.h"
#include "engine/render/MeshRenderer.h"

namespace engine::backend {

struct RenderContext {
    RenderContext() = default;
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // False if the programs do not build (the renderer then clears the screen only).
    bool Init(const ProgramCache* programs = nullptr);
    const GpuMesh& Mesh(PrimitiveMesh mesh) const;
    // The batch through `projection`, blending premultiplied alpha.
    void BeginBatch(const Mat4& projection);

    GlState State;
    // The mesh program for untextured and for textured materials.
    ShaderProgram MeshProgram, TexturedMeshProgram;
    BatchPrograms Batches;
    QuadBatch Batch;
    GpuMesh BoxMesh, SphereMesh, CylinderMesh;
    // The frame's mesh instance records (WorldPass fills it once a frame).
    GLuint InstanceBuffer = 0;
    TextureCache Textures;
    Texture White;
    // The display face's atlases, or null if no font loads.
    Font* TextFont();
    // Start of a frame: lets caches drop what is no longer drawn.
    void BeginFrame();

    Letterbox Box;
    int FramebufferWidth = 0;
    int FramebufferHeight = 0;
    // The part of the framebuffer this frame draws (framebuffer pixels): all of it, or the
    // rectangle of what changed (GlRenderer.h). The passes set their scissor through
    // Scissor, which keeps it inside.
    struct Area {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };
    Area Clip;
    void Scissor(int x, int y, int width, int height) const;

private:
    Font font;
};

} // namespace engine::backend
