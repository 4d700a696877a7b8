// ShaderProgram: compiles and links a GLSL ES 3.00 program and looks its uniforms up by
// name. A shader that fails to compile logs why and leaves the program invalid; drawing
// with an invalid program draws nothing rather than crashing.
// A uniform keeps the value last set on it: Set skips the call when the value is the
// same, so a pass may set its per-frame values at each use and pay for them once.
// Set acts on the program in use (GlState::UseProgram) as glUniform does. Uniforms are
// named by string literals: a program keeps the name it was first given, not a copy.
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/ProgramCache.h"
#include "engine/math/MathTypes.h"

#include <array>
#include <vector>

namespace engine::backend {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Attribute locations are bound by name before linking: {"aPosition", 0}, ...
    // With a cache, the program is linked from the binary kept there when it has one,
    // and a program compiled here is kept there for the next run. Both sources start
    // with the line "#version 300 es"; `defines` ("#define NAME VALUE" lines) go into
    // both after it.
    bool Build(const char* vertexSource, const char* fragmentSource,
               std::initializer_list<std::pair<const char*, GLuint>> attributes,
               const ProgramCache* cache = nullptr, const char* defines = "");
    bool Valid() const { return program != 0; }
    GLuint Id() const { return program; }

    GLint Location(const char* name);
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    struct Uniform {
        const char* Name = nullptr;
        GLint Location = -1;
        bool Known = false;
        std::array<float, 16> Value{};
    };
    Uniform& Find(const char* name);
    // True (and keeps the value) when `value` differs from what the uniform holds.
    static bool Changes(Uniform& uniform, const void* value, size_t bytes);

    GLuint program = 0;
    // A program has a handful: a look along them is as quick as a tree, and smaller.
    std::vector<Uniform> uniforms;
};

} // namespace engine::backend
