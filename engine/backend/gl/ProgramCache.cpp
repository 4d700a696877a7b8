#include "engine/backend/gl/ProgramCache.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine::backend {

namespace {
// FNV-1a: a name that is the same on every run and every build.
uint64_t Hash(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

const char* GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

} // namespace

std::string ProgramCache::Key(const char* vertexSource, const char* fragmentSource, const std::string& attributes) {
    std::string key = GlText(GL_RENDERER);
    key += '\n';
    key += GlText(GL_VERSION);
    key += "\n--- attributes\n" + attributes + "\n--- vertex\n" + vertexSource + "\n--- fragment\n" + fragmentSource;
    return key;
}

std::string ProgramCache::PathFor(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx.program", static_cast<unsigned long long>(Hash(key)));
    return folder + name;
}

#ifdef __EMSCRIPTEN__

GLuint ProgramCache::Load(const std::string&) const { return 0; }
bool ProgramCache::Save(const std::string&, GLuint) const { return false; }

#else

namespace {
constexpr char Magic[] = "sinkshot-program 1\n";
constexpr size_t MagicSize = sizeof Magic - 1;
constexpr uint32_t MaxBinary = 64u << 20; // far above any program of ours; guards the read

void PutU32(std::vector<char>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads a little-endian u32 at `at`, moving past it; false past the end.
bool GetU32(const std::vector<char>& in, size_t& at, uint32_t& value) {
    if (in.size() < 4 || at > in.size() - 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    at += 4;
    return true;
}

bool ReadWhole(const std::string& path, std::vector<char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char chunk[16384];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (bytes.size() > MaxBinary + 4096 + MagicSize) break;
    }
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}
} // namespace

GLuint ProgramCache::Load(const std::string& key) const {
    if (folder.empty()) return 0;
    std::vector<char> bytes;
    if (!ReadWhole(PathFor(key), bytes) || bytes.size() < MagicSize ||
        std::memcmp(bytes.data(), Magic, MagicSize) != 0)
        return 0;
    size_t at = MagicSize;
    uint32_t keySize = 0, format = 0, binarySize = 0;
    if (!GetU32(bytes, at, keySize) || keySize > bytes.size() - at ||
        key.compare(0, std::string::npos, bytes.data() + at, keySize) != 0)
        return 0;
    at += keySize;
    if (!GetU32(bytes, at, format) || !GetU32(bytes, at, binarySize) || binarySize == 0 ||
        binarySize != bytes.size() - at)
        return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes.data() + at, static_cast<GLsizei>(binarySize));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

bool ProgramCache::Save(const std::string& key, GLuint program) const {
    if (folder.empty()) return false;
    GLint formats = 0, size = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
    if (formats <= 0 || size <= 0 || static_cast<uint32_t>(size) > MaxBinary) return false;
    std::vector<char> binary(static_cast<size_t>(size));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, size, &written, &format, binary.data());
    if (written <= 0) return false;

    std::vector<char> bytes(Magic, Magic + MagicSize);
    PutU32(bytes, static_cast<uint32_t>(key.size()));
    bytes.insert(bytes.end(), key.begin(), key.end());
    PutU32(bytes, format);
    PutU32(bytes, static_cast<uint32_t>(written));
    bytes.insert(bytes.end(), binary.begin(), binary.begin() + written);

    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    const std::string path = PathFor(key);
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!wrote || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

#endif

} // namespace engine::backend
