#include "engine/backend/gl/ShaderProgram.h"

#include "engine/core/Log.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace engine::backend {

namespace {
GLuint Compile(GLenum kind, const char* source, const char* defines) {
    GLuint shader = glCreateShader(kind);
    // Every source starts with this line, and nothing may come before it.
    constexpr GLint VersionLength = sizeof "#version 300 es\n" - 1;
    const char* parts[3] = {source, defines, source + VersionLength};
    const GLint lengths[3] = {VersionLength, -1, -1};
    glShaderSource(shader, 3, parts, lengths);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Warning(std::string("renderer: shader does not compile: ") + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource,
                          std::initializer_list<std::pair<const char*, GLuint>> attributes,
                          const ProgramCache* cache, const char* defines) {
    std::string key;
#ifdef __EMSCRIPTEN__
    cache = nullptr; // WebGL has no program binaries (ProgramCache.h)
#endif
    if (cache) {
        std::string bindings;
        for (const auto& [name, location] : attributes) bindings += std::string(name) + "=" + std::to_string(location) + ";";
        key = ProgramCache::Key(vertexSource, fragmentSource, bindings + defines);
        if (const GLuint cached = cache->Load(key)) {
            program = cached;
            return true;
        }
    }
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, defines);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    for (const auto& [name, location] : attributes) glBindAttribLocation(p, location, name);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(p, length, nullptr, log.data());
        Log::Warning(std::string("renderer: shader does not link: ") + log.data());
        glDeleteProgram(p);
        return false;
    }
    program = p;
    if (cache) cache->Save(key, p);
    return true;
}

ShaderProgram::Uniform& ShaderProgram::Find(const char* name) {
    for (Uniform& uniform : uniforms)
        if (std::strcmp(uniform.Name, name) == 0) return uniform;
    Uniform uniform;
    uniform.Name = name;
    uniform.Location = program ? glGetUniformLocation(program, name) : -1;
    uniforms.push_back(uniform);
    return uniforms.back();
}

bool ShaderProgram::Changes(Uniform& uniform, const void* value, size_t bytes) {
    if (uniform.Location < 0) return false;
    if (uniform.Known && std::memcmp(uniform.Value.data(), value, bytes) == 0) return false;
    std::memcpy(uniform.Value.data(), value, bytes);
    uniform.Known = true;
    return true;
}

GLint ShaderProgram::Location(const char* name) { return Find(name).Location; }

void ShaderProgram::Set(const char* name, int value) {
    Uniform& u = Find(name);
    if (Changes(u, &value, sizeof value)) glUniform1i(u.Location, value);
}
void ShaderProgram::Set(const char* name, float value) {
    Uniform& u = Find(name);
    if (Changes(u, &value, sizeof value)) glUniform1f(u.Location, value);
}
void ShaderProgram::Set(const char* name, const Vec2& v) {
    Uniform& u = Find(name);
    if (Changes(u, glm::value_ptr(v), sizeof v)) glUniform2f(u.Location, v.x, v.y);
}
void ShaderProgram::Set(const char* name, const Vec3& v) {
    Uniform& u = Find(name);
    if (Changes(u, glm::value_ptr(v), sizeof v)) glUniform3f(u.Location, v.x, v.y, v.z);
}
void ShaderProgram::Set(const char* name, const Vec4& v) {
    Uniform& u = Find(name);
    if (Changes(u, glm::value_ptr(v), sizeof v)) glUniform4f(u.Location, v.x, v.y, v.z, v.w);
}
void ShaderProgram::Set(const char* name, const Mat4& m) {
    Uniform& u = Find(name);
    if (Changes(u, glm::value_ptr(m), sizeof m)) glUniformMatrix4fv(u.Location, 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* name, const glm::mat3& m) {
    Uniform& u = Find(name);
    if (Changes(u, glm::value_ptr(m), sizeof m)) glUniformMatrix3fv(u.Location, 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace engine::backend
