// ProgramCache: linked shader programs kept in a folder as the driver's own binaries
// (glGetProgramBinary), so that a later start links them from there without compiling
// GLSL. A software driver spends several milliseconds of the first frame on the first
// compile of a run; from a binary the same program links in a fraction of that.
//
// One file a program (ProgramFile), named after a hash of its key. The key is the
// driver's renderer and version strings, both sources and the attribute bindings; the
// file keeps the whole key and a checksum of key and binary together, so another driver,
// another build's shaders, a hash collision or another program's binary under this key
// never load a wrong program. Files are read by the settings' rule (a regular file or a
// link to one, opened without blocking: a FIFO in a file's place is a miss, not a hang)
// and written atomically (AtomicFile), so a reader never sees half of one; the temp file
// of a save killed midway is removed at the next start. A file that is missing, short,
// of another key or checksum, or that the driver refuses (its own checks), only means
// compiling as usual and writing the file again. It is a cache: nothing in it needs to
// survive. The browser's WebGL has no program binaries: there Load finds nothing and
// Save keeps nothing.
#pragma once

#include "engine/backend/gl/GlApi.h"

#include <string>

namespace engine::backend {

class ProgramCache {
public:
    // Clears what killed saves left in `folder` ("" keeps nothing).
    explicit ProgramCache(std::string folder);

    // The key of a program built from these sources with these attribute bindings, on
    // the current context's driver.
    static std::string Key(const char* vertexSource, const char* fragmentSource, const std::string& attributes);

    // A program linked from the binary kept for `key`, or 0.
    GLuint Load(const std::string& key) const;
    // Keeps the binary of the linked `program` for `key`; false if it could not.
    bool Save(const std::string& key, GLuint program) const;

    // The file that holds `key`'s program.
    std::string PathFor(const std::string& key) const;

private:
    std::string folder;
};

} // namespace engine::backend
