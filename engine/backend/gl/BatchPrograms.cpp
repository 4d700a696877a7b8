/*
 * Compiles the same shader pair once per slot count, writing the count into a define, and later
 * picks the variant that fits a draw.
 */
#include "engine/backend/gl/BatchPrograms.h"

#include "engine/backend/gl/Shaders.h"

namespace engine::backend {

bool BatchPrograms::Build(const ProgramCache* cache) {
    static_assert(MaxSlots < 10, "one digit");
    bool ok = true;
    for (int i = 0; i < Count; ++i) {
        char defines[] = "#define TEXTURE_SLOTS 0\n";
        // sizeof counts the terminator, so the index steps back over it and the newline onto the
        // digit.
        defines[sizeof defines - 3] = static_cast<char>('0' + Sizes[i]);
        ShaderProgram& program = programs[i];
        if (!program.Build(Shaders::BatchVertex, Shaders::BatchFragment,
                           {{"aPosition", 0}, {"aUv", 1}, {"aColor", 2}, {"aShape", 3}, {"aSlot", 4}}, cache, defines)) {
            ok = false;
            continue;
        }
        if (Sizes[i] == 0) continue;
        // Slot i reads texture unit i.
        static constexpr GLint units[MaxSlots] = {0, 1, 2, 3, 4, 5, 6, 7};
        glUseProgram(program.Id());
        glUniform1iv(program.Location("uTextures"), Sizes[i], units);
    }
    return ok;
}

ShaderProgram& BatchPrograms::For(int slots) {
    int i = 0;
    while (i + 1 < Count && Sizes[i] < slots) ++i;
    return programs[i];
}

} // namespace engine::backend
