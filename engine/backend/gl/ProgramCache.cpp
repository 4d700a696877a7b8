#include "engine/backend/gl/ProgramCache.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileEntry.h"
#include "engine/render/ProgramFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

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

ProgramCache::ProgramCache(std::string folder) : folder(std::move(folder)) {}
GLuint ProgramCache::Load(const std::string&) const { return 0; }
bool ProgramCache::Save(const std::string&, GLuint) const { return false; }

#else

ProgramCache::ProgramCache(std::string folder) : folder(std::move(folder)) {
    // A save killed between writing and renaming leaves its temp file: nothing else
    // would ever remove it.
    if (!this->folder.empty()) AtomicFile::RemoveStaleTempsIn(this->folder, ".program");
}

GLuint ProgramCache::Load(const std::string& key) const {
    if (folder.empty()) return 0;
    // The settings' rule: only a regular file (or a link to one), opened without blocking,
    // so a FIFO or a device in its place is a miss, not a hang.
    std::string contents, error;
    if (AtomicFile::Read(PathFor(key), contents, error) != AtomicFile::ReadStatus::Ok) return 0;
    const auto binary = ProgramFile::Decode(contents, key);
    if (!binary) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, binary->Format, binary->Bytes.data(), static_cast<GLsizei>(binary->Bytes.size()));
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
    if (formats <= 0 || size <= 0 || static_cast<uint32_t>(size) > ProgramFile::MaxBinaryBytes) return false;
    std::string binary(static_cast<size_t>(size), '\0');
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, size, &written, &format, binary.data());
    if (written <= 0) return false;
    binary.resize(static_cast<size_t>(written));

    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    const std::string path = PathFor(key);
    // What stands in a cache file's place and is no file (a FIFO, a socket, a link loop)
    // holds nothing of ours: the entry goes, so the program is kept again.
    if (FileEntry::Inspect(path).kind == FileEntry::Kind::Unusable) ::unlink(path.c_str());
    std::string error;
    return AtomicFile::Replace(path, ProgramFile::Encode(key, format, binary), error);
}

#endif

} // namespace engine::backend
