// Shaders: the GLSL ES 3.00 sources of the renderer's two programs (WebGL2 runs them
// unchanged). The mesh program lights primitives (Lambert with a little rim light); the
// batch program draws everything flat (see QuadBatch for its shape modes). Meshes are
// drawn as instances: the model and normal matrices and the colour come with each
// instance (GpuMesh), the rest is set once a group. Both write
// premultiplied alpha.
// Each source is built with the defines of its variant (ShaderProgram::Build): the mesh
// program with TEXTURED (lit at each fragment) or without (lit at the vertices); the
// batch program with TEXTURE_SLOTS, the number of textures a draw of it reads
// (BatchPrograms).
#pragma once

namespace engine::backend::Shaders {

extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const BatchVertex;
extern const char* const BatchFragment;

} // namespace engine::backend::Shaders
