// ShaderProgram: compiles and links a GLSL ES 3.00 program and looks its uniforms up by
// name. A shader that fails to compile logs why and leaves the program invalid; drawing
// with an invalid program draws nothing rather than crashing.
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/ProgramCache.h"
#include "engine/math/MathTypes.h"

#include <map>
#include <string>

namespace engine::backend {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Attribute locations are bound by name before linking: {"aPosition", 0}, ...
    // With a cache, the program is linked from the binary kept there when it has one,
    // and a program compiled here is kept there for the next run.
    bool Build(const char* vertexSource, const char* fragmentSource,
               std::initializer_list<std::pair<const char*, GLuint>> attributes,
               const ProgramCache* cache = nullptr);
    bool Valid() const { return program != 0; }
    void Use() const;

    GLint Location(const char* name);
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    GLuint program = 0;
    std::map<std::string, GLint> locations;
};

} // namespace engine::backend
