#include "engine/backend/gl/RenderContext.h"

#include "engine/backend/gl/Shaders.h"
#include "engine/text/DisplayFont.h"

#include <algorithm>

namespace engine::backend {

RenderContext::~RenderContext() {
    DeleteTexture(White);
    if (InstanceBuffer) glDeleteBuffers(1, &InstanceBuffer);
}

bool RenderContext::Init(const ProgramCache* programs) {
    const auto buildMesh = [&](ShaderProgram& program, const char* defines) {
        return program.Build(Shaders::MeshVertex, Shaders::MeshFragment,
                             {{"aPosition", 0}, {"aNormal", 1}, {"aUv", 2}, {"aModel", 3}, {"aNormalMatrix", 7}, {"aColor", 10}},
                             programs, defines);
    };
    const bool meshOk = buildMesh(MeshProgram, "");
    const bool texturedOk = buildMesh(TexturedMeshProgram, "#define TEXTURED 1\n");
    const bool batchOk = Batches.Build(programs);
    BoxMesh.Upload(MeshData::Box());
    SphereMesh.Upload(MeshData::Sphere());
    CylinderMesh.Upload(MeshData::Cylinder());
    glGenBuffers(1, &InstanceBuffer);
    const uint8_t white[4] = {255, 255, 255, 255};
    White = UploadTexture(white, 1, 1, true, false);
    static_assert(QuadBatch::TextureSlots <= GlState::TextureUnits);
    Batch.Init(State, Batches);
    Batch.SetWhiteTexture(White.Id);
    glBindVertexArray(0);
    State.Forget();
    return meshOk && texturedOk && batchOk;
}

Font* RenderContext::TextFont() {
    // Asked at each use, so a resource root set after start-up is still honoured.
    const std::shared_ptr<const FontFace>& face = DisplayFont::Get();
    if (face != font.Face()) font.Use(face);
    return face ? &font : nullptr;
}

void RenderContext::Scissor(int x, int y, int width, int height) const {
    const int x0 = std::max(x, Clip.X), y0 = std::max(y, Clip.Y);
    const int x1 = std::min(x + width, Clip.X + Clip.Width), y1 = std::min(y + height, Clip.Y + Clip.Height);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void RenderContext::BeginFrame() {
    font.BeginFrame();
}

const GpuMesh& RenderContext::Mesh(PrimitiveMesh mesh) const {
    switch (mesh) {
    case PrimitiveMesh::Box: return BoxMesh;
    case PrimitiveMesh::Sphere: return SphereMesh;
    case PrimitiveMesh::Cylinder: return CylinderMesh;
    }
    return BoxMesh;
}

void RenderContext::BeginBatch(const Mat4& projection) {
    Batch.Begin(projection);
    State.SetBlend(true);
}

} // namespace engine::backend
