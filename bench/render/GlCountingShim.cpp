// GlCountingShim: a preloaded library (LD_PRELOAD) that counts what a native build draws
// through OpenGL ES, so any commit's binary is measured unchanged. A frame ends at each
// glReadPixels (a headless "screenshot" draws one frame and reads it back); for each it
// appends one line of JSON to $SINKSHOT_GL_COUNT: draw calls, binds and those that rebind
// what is bound, uniform calls, other state calls, bytes uploaded, the time from the
// frame's first call to its read-back ("submitMs", wall clock; "threadMs", the calling
// thread's CPU time over it: the renderer's own, steady on a loaded machine), the
// read-back itself ("finishMs": the software driver rasterising), the process CPU time
// over both, and, in a counting mode, the fragments per pixel.
//
// SINKSHOT_GL_FRAGMENTS=depth (the depth test as the program sets it) or nodepth: every
// fragment shader writes 1/255 after its own main, every draw blends additively, clears
// clear to zero, each framebuffer is zeroed at its first draw of the frame, blits are
// skipped (they would copy counts, not shade fragments), and at the frame's end the red
// channel of every framebuffer drawn to (a multisampled one resolved first), summed and
// divided by the pixels read, is the fragments per pixel. The picture read is then
// meaningless; only the counts are.
#include <GLES3/gl3.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Stands between a program and its OpenGL ES driver, tallying the calls of a frame and writing
// them out as a line of JSON. Exported wrappers bear the GL functions' own names; they update one
// shared Shim and as a rule pass the call on to the next library's function. The first counted
// call opens a frame, draws go through CountedDraw, and glReadPixels closes the frame by way of
// EndFrame. In the counting modes fragment shaders are rewritten and draws blended additively, so
// that CountedFragments can read overdraw back as colour. The GL state is mirrored in Bound to
// judge rebinds and undo the counting draw's changes.
enum class Counting { Off, Depth, NoDepth };

// Holds one frame's tallies. The zero initialisers matter beyond construction: EndFrame resets the
// frame by assigning a fresh FrameCounts, so a new counter needs its own "= 0" here and its own
// field in EndFrame's format string.
struct FrameCounts {
    long draws = 0, programBinds = 0, programRebinds = 0, textureBinds = 0, textureRebinds = 0;
    long vertexArrayBinds = 0, vertexArrayRebinds = 0, bufferBinds = 0, bufferRebinds = 0;
    long framebufferBinds = 0, uniformCalls = 0, otherStateCalls = 0, uploadBytes = 0;
};

// Mirrors the GL state the program has set, so no glGet call is needed to compare or restore it.
// It lives across frames: binding in a new frame what the previous one left bound counts as a
// rebind. The initial blend, mask and binding values are GL's own defaults, so restoring works
// even before the program has set them.
struct Bound {
    GLuint program = 0, vertexArray = 0;
    GLenum unit = 0;
    // Keyed by texture unit and target, as GL keeps a separate binding for each pair. A pair not
    // seen before reads as 0, meaning nothing bound.
    std::map<std::pair<GLenum, GLenum>, GLuint> textures;
    std::map<GLenum, GLuint> buffers;
    std::map<GLuint, GLuint> elementBuffers; // by vertex array
    bool blend = false, depth = false, scissor = false;
    GLenum blendFunc[4] = {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    GLenum blendEquation[2] = {GL_FUNC_ADD, GL_FUNC_ADD};
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLuint drawFramebuffer = 0, readFramebuffer = 0, renderbuffer = 0;
    GLint viewport[4] = {0, 0, 0, 0};
};

// What the counting mode needs to read a framebuffer back: the size of its colour.
struct Size {
    // Samples of 0 means single-sampled; a value above 0 makes CountedFragments resolve the buffer
    // before reading it.
    GLsizei width = 0, height = 0, samples = 0;
};
// Sizes and attachments are recorded when the program allocates or attaches, and they outlast the
// frame, since that usually happens once at start. Only touched is per frame, cleared by EndFrame.
// To find a framebuffer's size, look up its name in colour, then the attached name in textures or
// renderbuffers, as the flag says.
struct Storage {
    std::map<GLuint, Size> textures, renderbuffers;
    std::map<GLuint, std::pair<bool, GLuint>> colour; // framebuffer: (is a texture, name)
    std::map<GLuint, bool> touched;                   // framebuffers drawn to this frame
};

using Clock = std::chrono::steady_clock;

// The whole state of the library, shared by the wrappers without a lock, so GL calls are expected
// from one thread. The start times are meaningful only while started is true.
struct Shim {
    Counting counting = Counting::Off;
    FILE* out = nullptr;
    FrameCounts frame;
    Bound bound;
    Storage storage;
    bool started = false;
    Clock::time_point start;
    double cpuStart = 0, threadStart = 0;

    // Reads the environment once, at the first wrapped call. The output is opened for appending,
    // so several runs can share a file; with no path, out stays null and frames are counted but
    // not written. A mode other than the two exact words leaves counting off.
    Shim() {
        if (const char* path = std::getenv("SINKSHOT_GL_COUNT")) out = std::fopen(path, "a");
        const char* mode = std::getenv("SINKSHOT_GL_FRAGMENTS");
        if (mode && std::strcmp(mode, "depth") == 0) counting = Counting::Depth;
        if (mode && std::strcmp(mode, "nodepth") == 0) counting = Counting::NoDepth;
    }
};

// A local static is built on first use, so the wrappers work however early the program makes its
// first GL call, whatever the order in which globals are constructed.
Shim& TheShim() {
    static Shim shim;
    return shim;
}

// Seconds and nanoseconds become milliseconds: 2 s and 500,000,000 ns give 2000 + 500 = 2500. Only
// differences between two readings of the same clock are used.
double CpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }

// Every counted call opens the frame if none is open.
Shim& Call() {
    // The clocks are read once per frame, when started is still false; later calls only fetch the
    // shim. The thread clock belongs to the calling thread, so the frame's first call and its
    // glReadPixels must run on the same one for threadMs to mean anything.
    Shim& shim = TheShim();
    if (!shim.started) {
        shim.started = true;
        shim.start = Clock::now();
        shim.cpuStart = ProcessCpuMs();
        shim.threadStart = ThreadCpuMs();
    }
    return shim;
}

// RTLD_NEXT searches the libraries loaded after this one, which skips the wrapper of the same
// name; an ordinary lookup could find the wrapper again and recurse without end. A missing symbol
// aborts, as there would be nothing to forward to.
template <typename Function> Function Real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        std::fprintf(stderr, "gl counting: no %s to wrap\n", name);
        std::abort();
    }
    return reinterpret_cast<Function>(symbol);
}
// Takes the pointer type from the GL header's declaration and the symbol's name from the same
// token, so the two can't disagree. Being static, the lookup runs once per wrapper and not at each
// call.
#define REAL(name) static const auto real = Real<decltype(&name)>(#name)

// The caller must work out same before it stores the new binding, or each bind would look like a
// rebind. A rebind is counted in both tallies: binding programs 3, 3, 5 after 0 gives three binds
// and one rebind.
void CountBind(long& binds, long& rebinds, bool same) {
    ++binds;
    if (same) ++rebinds;
}

// The fragment shader with its colour output replaced by the counting constant after its
// own main; unchanged when it has no output or main this understands.
std::string CountingShader(const std::string& source) {
    // Accepts an optional precision word, so both "out vec4 color;" and "out mediump vec4 color;"
    // yield "color". Shaders without such an output fall back to gl_FragColor, if they mention it.
    static const std::regex output(R"(\bout\s+(?:(?:highp|mediump|lowp)\s+)?vec4\s+(\w+)\s*;)");
    static const std::regex main(R"(\bvoid\s+main\s*\(\s*(?:void\s*)?\))");
    std::smatch found;
    std::string name;
    if (std::regex_search(source, found, output)) name = found[1];
    else if (source.find("gl_FragColor") != std::string::npos) name = "gl_FragColor";
    if (name.empty() || !std::regex_search(source, main)) return source;
    // Only the first main is renamed, then a new main calls it and overwrites the colour last. An
    // early return in the old main still reaches the constant and is counted, while a discard ends
    // the whole shader, so that fragment adds nothing. The value 1/255 is one step of an 8-bit
    // channel: three fragments over a pixel read back as 3.
    return std::regex_replace(source, main, "void sinkshotBenchOriginalMain()", std::regex_constants::format_first_only) +
           "\nvoid main() {\n  sinkshotBenchOriginalMain();\n  " + name + " = vec4(1.0 / 255.0);\n}\n";
}

// Takes the real draw as a callable, so the draw wrappers share one path. With counting off it
// adds one to the tally and draws. Otherwise it sets the counting state, draws, and puts back what
// the program had set, using Bound.
template <typename Draw> void CountedDraw(Draw draw) {
    Shim& shim = Call();
    ++shim.frame.draws;
    if (shim.counting == Counting::Off) {
        draw();
        return;
    }
    // These must be the real functions: calling glEnable by name would land in the wrapper, which
    // would add to otherStateCalls and overwrite the very state in Bound that is needed for
    // restoring.
    static const auto enable = Real<decltype(&glEnable)>("glEnable");
    static const auto disable = Real<decltype(&glDisable)>("glDisable");
    static const auto blendFunc = Real<decltype(&glBlendFunc)>("glBlendFunc");
    static const auto blendEquation = Real<decltype(&glBlendEquation)>("glBlendEquation");
    static const auto blendFuncSeparate = Real<decltype(&glBlendFuncSeparate)>("glBlendFuncSeparate");
    static const auto blendEquationSeparate = Real<decltype(&glBlendEquationSeparate)>("glBlendEquationSeparate");
    const Bound& b = shim.bound;
    // Looking up a framebuffer not yet drawn to in this frame inserts false, so this block runs
    // once per framebuffer and frame. Without it, counts left from an earlier frame would be added
    // to this one's.
    if (!shim.storage.touched[b.drawFramebuffer]) {
        shim.storage.touched[b.drawFramebuffer] = true;
        static const auto colorMask = Real<decltype(&glColorMask)>("glColorMask");
        static const auto clearColor = Real<decltype(&glClearColor)>("glClearColor");
        // A clear obeys both the scissor box and the colour mask, so both are lifted to reach the
        // whole buffer, then restored. The clear colour needs no restoring, because glClearColor's
        // wrapper holds it at zero in a counting mode. Depth is left alone, so the program's depth
        // test sees the values it expects.
        if (b.scissor) disable(GL_SCISSOR_TEST);
        colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        clearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        colorMask(b.colorMask[0], b.colorMask[1], b.colorMask[2], b.colorMask[3]);
        if (b.scissor) enable(GL_SCISSOR_TEST);
    }
    // One times the source plus one times the destination makes overlapping fragments add up where
    // they would otherwise replace one another.
    enable(GL_BLEND);
    blendFunc(GL_ONE, GL_ONE);
    blendEquation(GL_FUNC_ADD);
    if (shim.counting == Counting::NoDepth) disable(GL_DEPTH_TEST);
    draw();
    // Blending and the depth test are switched back only where the mirrored state differs from
    // what the counting draw set. The factors and equations are put back in their separate form,
    // which also covers a program that used the combined calls.
    if (!b.blend) disable(GL_BLEND);
    blendFuncSeparate(b.blendFunc[0], b.blendFunc[1], b.blendFunc[2], b.blendFunc[3]);
    blendEquationSeparate(b.blendEquation[0], b.blendEquation[1]);
    if (shim.counting == Counting::NoDepth && b.depth) enable(GL_DEPTH_TEST);
}

void Capability(GLenum cap, bool on) {
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    // The three capabilities mirrored are those the counting code itself switches; others are
    // counted and passed on by the caller.
    if (cap == GL_BLEND) shim.bound.blend = on;
    if (cap == GL_DEPTH_TEST) shim.bound.depth = on;
    if (cap == GL_SCISSOR_TEST) shim.bound.scissor = on;
}

void Uniform() { ++Call().frame.uniformCalls; }

// The counts of every framebuffer drawn to this frame, summed over their red channels.
double CountedFragments(Shim& shim) {
    static const auto bindFramebuffer = Real<decltype(&glBindFramebuffer)>("glBindFramebuffer");
    static const auto blitFramebuffer = Real<decltype(&glBlitFramebuffer)>("glBlitFramebuffer");
    static const auto readPixels = Real<decltype(&glReadPixels)>("glReadPixels");
    static const auto disable = Real<decltype(&glDisable)>("glDisable");
    static const auto enable = Real<decltype(&glEnable)>("glEnable");
    double sum = 0;
    std::vector<unsigned char> pixels;
    for (const auto& [framebuffer, drawn] : shim.storage.touched) {
        if (!drawn) continue;
        // A framebuffer with no recorded colour attachment, such as the default one, is taken to
        // be as large as the last viewport; a recorded attachment's size replaces that guess. If
        // no viewport has been set either, the size is still zero and the framebuffer is skipped
        // below.
        Size size{shim.bound.viewport[2], shim.bound.viewport[3], 0};
        const auto colour = shim.storage.colour.find(framebuffer);
        if (colour != shim.storage.colour.end()) {
            const auto& sizes = colour->second.first ? shim.storage.textures : shim.storage.renderbuffers;
            if (const auto found = sizes.find(colour->second.second); found != sizes.end()) size = found->second;
        }
        if (size.width <= 0 || size.height <= 0) continue;
        GLuint source = framebuffer, scratch = 0, scratchColour = 0;
        // glReadPixels can't read a multisampled framebuffer, so its colour is first resolved by a
        // blit into a single-sampled scratch buffer, which is then read in its place. The scissor
        // box would clip the blit, so it is off meanwhile.
        if (size.samples > 0) {
            glGenFramebuffers(1, &scratch);
            glGenRenderbuffers(1, &scratchColour);
            glBindRenderbuffer(GL_RENDERBUFFER, scratchColour);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
            bindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch);
            glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scratchColour);
            bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
            if (shim.bound.scissor) disable(GL_SCISSOR_TEST);
            blitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            if (shim.bound.scissor) enable(GL_SCISSOR_TEST);
            source = scratch;
        }
        bindFramebuffer(GL_READ_FRAMEBUFFER, source);
        pixels.assign(static_cast<size_t>(size.width) * size.height * 4, 0);
        readPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Steps over RGBA quadruples and adds the red byte, which holds the pixel's fragment
        // count. Two pixels with red 3 and 1 add 4 to the sum.
        for (size_t i = 0; i < pixels.size(); i += 4) sum += pixels[i];
        if (scratch) {
            glDeleteFramebuffers(1, &scratch);
            glDeleteRenderbuffers(1, &scratchColour);
        }
    }
    // Binding through the real function left the mirrored framebuffer bindings as the program set
    // them, so they can be used here to put both back.
    bindFramebuffer(GL_DRAW_FRAMEBUFFER, shim.bound.drawFramebuffer);
    bindFramebuffer(GL_READ_FRAMEBUFFER, shim.bound.readFramebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, shim.bound.renderbuffer);
    return sum;
}

// The fragment sum is divided by the size of the picture read, not by the framebuffers' own sizes.
// For a 100x100 read, a screen covered twice gives 20,000 and a 50x50 offscreen buffer covered
// once gives 2,500, so the result is 22,500 / 10,000 = 2.25.
void EndFrame(GLsizei width, GLsizei height, double fragmentSum, double readStartMs, double threadMs, double readMs) {
    Shim& shim = TheShim();
    if (shim.out) {
        const double submitMs = readStartMs;
        const double cpuMs = ProcessCpuMs() - shim.cpuStart;
        // JSON null marks a figure that was not measured, as distinct from a measured zero; the
        // size check also avoids dividing by zero.
        std::string fragments = "null";
        if (shim.counting != Counting::Off && width > 0 && height > 0)
            fragments = std::to_string(fragmentSum / (static_cast<double>(width) * height));
        const FrameCounts& f = shim.frame;
        std::fprintf(shim.out,
                     "{\"draws\":%ld,\"programBinds\":%ld,\"programRebinds\":%ld,\"textureBinds\":%ld,\"textureRebinds\":%ld,"
                     "\"vertexArrayBinds\":%ld,\"vertexArrayRebinds\":%ld,\"bufferBinds\":%ld,\"bufferRebinds\":%ld,"
                     "\"framebufferBinds\":%ld,\"uniformCalls\":%ld,\"otherStateCalls\":%ld,\"uploadBytes\":%ld,"
                     "\"submitMs\":%.3f,\"threadMs\":%.3f,\"finishMs\":%.3f,\"cpuMs\":%.3f,\"fragments\":%s,\"width\":%d,\"height\":%d}\n",
                     f.draws, f.programBinds, f.programRebinds, f.textureBinds, f.textureRebinds, f.vertexArrayBinds,
                     f.vertexArrayRebinds, f.bufferBinds, f.bufferRebinds, f.framebufferBinds, f.uniformCalls,
                     f.otherStateCalls, f.uploadBytes, submitMs, threadMs, readMs, cpuMs, fragments.c_str(), width, height);
        // Flushed after each line, so frames already measured survive if the program is killed or
        // crashes.
        std::fflush(shim.out);
    }
    // The reset happens even with no output file. Clearing started lets the next counted call open
    // a new frame; the mirrored bindings and sizes stay, as the GL state they describe does.
    shim.frame = FrameCounts{};
    shim.storage.touched.clear();
    shim.started = false;
}

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

} // namespace

extern "C" {

// The C linkage and exact signature let the preloaded symbol take the place of the driver's. GL
// functions with no wrapper here go straight to the driver, uncounted.
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    REAL(glDrawArrays);
    CountedDraw([&] { real(mode, first, count); });
}
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    REAL(glDrawElements);
    CountedDraw([&] { real(mode, count, type, indices); });
}
void glDrawArraysInstanced(GLenum mode, GLint first, GLsizei count, GLsizei instances) {
    REAL(glDrawArraysInstanced);
    CountedDraw([&] { real(mode, first, count, instances); });
}
void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    REAL(glDrawElementsInstanced);
    CountedDraw([&] { real(mode, count, type, indices, instances); });
}
void glDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void* indices) {
    REAL(glDrawRangeElements);
    CountedDraw([&] { real(mode, start, end, count, type, indices); });
}

void glUseProgram(GLuint program) {
    REAL(glUseProgram);
    Shim& shim = Call();
    CountBind(shim.frame.programBinds, shim.frame.programRebinds, shim.bound.program == program);
    shim.bound.program = program;
    real(program);
}
void glActiveTexture(GLenum unit) {
    REAL(glActiveTexture);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    shim.bound.unit = unit;
    real(unit);
}
void glBindTexture(GLenum target, GLuint texture) {
    REAL(glBindTexture);
    Shim& shim = Call();
    // The reference is taken before counting, so one lookup serves both the comparison with the
    // old texture and the storing of the new one.
    GLuint& bound = shim.bound.textures[{shim.bound.unit, target}];
    CountBind(shim.frame.textureBinds, shim.frame.textureRebinds, bound == texture);
    bound = texture;
    real(target, texture);
}
void glBindVertexArray(GLuint array) {
    REAL(glBindVertexArray);
    Shim& shim = Call();
    CountBind(shim.frame.vertexArrayBinds, shim.frame.vertexArrayRebinds, shim.bound.vertexArray == array);
    shim.bound.vertexArray = array;
    real(array);
}
void glBindBuffer(GLenum target, GLuint buffer) {
    REAL(glBindBuffer);
    Shim& shim = Call();
    // The element buffer belongs to the bound vertex array.
    GLuint& bound = target == GL_ELEMENT_ARRAY_BUFFER ? shim.bound.elementBuffers[shim.bound.vertexArray]
                                                      : shim.bound.buffers[target];
    // For element buffers the comparison follows the vertex array: binding buffer 7 under array 1
    // and then again under array 2 is two binds and no rebind.
    CountBind(shim.frame.bufferBinds, shim.frame.bufferRebinds, bound == buffer);
    bound = buffer;
    real(target, buffer);
}
void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    REAL(glBindFramebuffer);
    Shim& shim = Call();
    ++shim.frame.framebufferBinds;
    // GL_FRAMEBUFFER passes both tests and so sets both bindings, as it does in GL; the two
    // specific targets set one each.
    if (target != GL_READ_FRAMEBUFFER) shim.bound.drawFramebuffer = framebuffer;
    if (target != GL_DRAW_FRAMEBUFFER) shim.bound.readFramebuffer = framebuffer;
    real(target, framebuffer);
}
void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
    REAL(glBindRenderbuffer);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    shim.bound.renderbuffer = renderbuffer;
    real(target, renderbuffer);
}
void glRenderbufferStorage(GLenum target, GLenum format, GLsizei width, GLsizei height) {
    REAL(glRenderbufferStorage);
    Shim& shim = Call();
    shim.storage.renderbuffers[shim.bound.renderbuffer] = {width, height, 0};
    real(target, format, width, height);
}
void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum format, GLsizei width, GLsizei height) {
    REAL(glRenderbufferStorageMultisample);
    Shim& shim = Call();
    shim.storage.renderbuffers[shim.bound.renderbuffer] = {width, height, samples};
    real(target, samples, format, width, height);
}
void glTexStorage2D(GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height) {
    REAL(glTexStorage2D);
    Shim& shim = Call();
    // Storage is allocated for whichever texture is bound to the target on the active unit, so the
    // name has to come from the mirrored binding.
    shim.storage.textures[shim.bound.textures[{shim.bound.unit, target}]] = {width, height, 0};
    real(target, levels, format, width, height);
}
void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textureTarget, GLuint texture, GLint level) {
    REAL(glFramebufferTexture2D);
    Shim& shim = Call();
    // GL_FRAMEBUFFER means the draw framebuffer when attaching, hence the read binding is used
    // only for its own target. Only colour attachment 0 is recorded, as its size is what the count
    // is read with.
    const GLuint framebuffer = target == GL_READ_FRAMEBUFFER ? shim.bound.readFramebuffer : shim.bound.drawFramebuffer;
    if (attachment == GL_COLOR_ATTACHMENT0) shim.storage.colour[framebuffer] = {true, texture};
    real(target, attachment, textureTarget, texture, level);
}
void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer) {
    REAL(glFramebufferRenderbuffer);
    Shim& shim = Call();
    const GLuint framebuffer = target == GL_READ_FRAMEBUFFER ? shim.bound.readFramebuffer : shim.bound.drawFramebuffer;
    if (attachment == GL_COLOR_ATTACHMENT0) shim.storage.colour[framebuffer] = {false, renderbuffer};
    real(target, attachment, renderbufferTarget, renderbuffer);
}
void glBlitFramebuffer(GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1, GLint dy1,
                       GLbitfield mask, GLenum filter) {
    REAL(glBlitFramebuffer);
    // Call runs in either mode, so a blit can open a frame even when it is then dropped.
    if (Call().counting == Counting::Off) real(sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mask, filter);
}

void glEnable(GLenum cap) {
    REAL(glEnable);
    Capability(cap, true);
    real(cap);
}
void glDisable(GLenum cap) {
    REAL(glDisable);
    Capability(cap, false);
    real(cap);
}
void glBlendFunc(GLenum source, GLenum destination) {
    REAL(glBlendFunc);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    // The combined call is stored as four factors, the form in which CountedDraw restores them.
    const GLenum func[4] = {source, destination, source, destination};
    std::memcpy(shim.bound.blendFunc, func, sizeof func);
    real(source, destination);
}
void glBlendFuncSeparate(GLenum sourceRgb, GLenum destinationRgb, GLenum sourceAlpha, GLenum destinationAlpha) {
    REAL(glBlendFuncSeparate);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    const GLenum func[4] = {sourceRgb, destinationRgb, sourceAlpha, destinationAlpha};
    std::memcpy(shim.bound.blendFunc, func, sizeof func);
    real(sourceRgb, destinationRgb, sourceAlpha, destinationAlpha);
}
void glBlendEquation(GLenum mode) {
    REAL(glBlendEquation);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    shim.bound.blendEquation[0] = shim.bound.blendEquation[1] = mode;
    real(mode);
}
void glBlendEquationSeparate(GLenum rgb, GLenum alpha) {
    REAL(glBlendEquationSeparate);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    shim.bound.blendEquation[0] = rgb;
    shim.bound.blendEquation[1] = alpha;
    real(rgb, alpha);
}
void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    REAL(glClearColor);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    // In a counting mode the program's own clears must leave zero, since a coloured background
    // would be added to the fragment counts.
    if (shim.counting == Counting::Off) real(r, g, b, a);
    else real(0, 0, 0, 0);
}
void glDepthMask(GLboolean flag) {
    REAL(glDepthMask);
    ++Call().frame.otherStateCalls;
    real(flag);
}
void glColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) {
    REAL(glColorMask);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    const GLboolean mask[4] = {r, g, b, a};
    std::memcpy(shim.bound.colorMask, mask, sizeof mask);
    real(r, g, b, a);
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    REAL(glViewport);
    Shim& shim = Call();
    ++shim.frame.otherStateCalls;
    const GLint viewport[4] = {x, y, width, height};
    std::memcpy(shim.bound.viewport, viewport, sizeof viewport);
    real(x, y, width, height);
}
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    REAL(glScissor);
    ++Call().frame.otherStateCalls;
    real(x, y, width, height);
}
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer) {
    REAL(glVertexAttribPointer);
    ++Call().frame.otherStateCalls;
    real(index, size, type, normalized, stride, pointer);
}

// Params and args carry their own parentheses, so they paste in as a parameter list and an
// argument list: the first use below becomes void glUniform1f(GLint l, GLfloat x) and ends in
// real(l, x). The type comes from the header, so a wrong argument list fails to compile.
#define COUNTED_UNIFORM(name, params, args) \
    void name params {                      \
        REAL(name);                         \
        Uniform();                          \
        real args;                          \
    }
COUNTED_UNIFORM(glUniform1f, (GLint l, GLfloat x), (l, x))
COUNTED_UNIFORM(glUniform2f, (GLint l, GLfloat x, GLfloat y), (l, x, y))
COUNTED_UNIFORM(glUniform3f, (GLint l, GLfloat x, GLfloat y, GLfloat z), (l, x, y, z))
COUNTED_UNIFORM(glUniform4f, (GLint l, GLfloat x, GLfloat y, GLfloat z, GLfloat w), (l, x, y, z, w))
COUNTED_UNIFORM(glUniform1i, (GLint l, GLint x), (l, x))
COUNTED_UNIFORM(glUniform2i, (GLint l, GLint x, GLint y), (l, x, y))
COUNTED_UNIFORM(glUniform1fv, (GLint l, GLsizei n, const GLfloat* v), (l, n, v))
COUNTED_UNIFORM(glUniform2fv, (GLint l, GLsizei n, const GLfloat* v), (l, n, v))
COUNTED_UNIFORM(glUniform3fv, (GLint l, GLsizei n, const GLfloat* v), (l, n, v))
COUNTED_UNIFORM(glUniform4fv, (GLint l, GLsizei n, const GLfloat* v), (l, n, v))
COUNTED_UNIFORM(glUniform1iv, (GLint l, GLsizei n, const GLint* v), (l, n, v))
COUNTED_UNIFORM(glUniformMatrix3fv, (GLint l, GLsizei n, GLboolean t, const GLfloat* v), (l, n, t, v))
COUNTED_UNIFORM(glUniformMatrix4fv, (GLint l, GLsizei n, GLboolean t, const GLfloat* v), (l, n, t, v))
#undef COUNTED_UNIFORM

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    REAL(glBufferData);
    // Null data only reserves memory, so no bytes are counted, and such a call doesn't open a
    // frame.
    if (data) Call().frame.uploadBytes += size;
    real(target, size, data, usage);
}
void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    REAL(glBufferSubData);
    Call().frame.uploadBytes += size;
    real(target, offset, size, data);
}

namespace {
// Types other than GL_UNSIGNED_BYTE are taken as four bytes a channel, and formats not named as
// one channel. A 2x2 GL_RGBA image is 16 bytes as unsigned bytes and 64 as floats.
long PixelBytes(GLenum format, GLenum type) {
    const long channels = format == GL_RGBA ? 4 : format == GL_RGB ? 3 : format == GL_RG ? 2 : 1;
    return type == GL_UNSIGNED_BYTE ? channels : channels * 4;
}
} // namespace

void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    REAL(glTexImage2D);
    Shim& shim = Call();
    if (pixels) shim.frame.uploadBytes += static_cast<long>(width) * height * PixelBytes(format, type);
    // Only level 0 sets the size; smaller mip levels uploaded after it would otherwise replace it.
    if (level == 0) shim.storage.textures[shim.bound.textures[{shim.bound.unit, target}]] = {width, height, 0};
    real(target, level, internalFormat, width, height, border, format, type, pixels);
}
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    REAL(glTexSubImage2D);
    if (pixels) Call().frame.uploadBytes += static_cast<long>(width) * height * PixelBytes(format, type);
    real(target, level, x, y, width, height, format, type, pixels);
}

void glShaderSource(GLuint shader, GLsizei count, const GLchar* const* strings, const GLint* lengths) {
    REAL(glShaderSource);
    GLint type = 0;
    // The call carries only the shader's name, so its type is asked of the driver. TheShim is used
    // here and not Call, so loading shaders doesn't start a frame's clock.
    glGetShaderiv(shader, GL_SHADER_TYPE, &type);
    if (TheShim().counting == Counting::Off || type != GL_FRAGMENT_SHADER) {
        real(shader, count, strings, lengths);
        return;
    }
    std::string source;
    for (GLsizei i = 0; i < count; ++i) {
        // A null lengths array or a negative entry means that string ends at its null character.
        // The pieces are joined first, because the output's declaration and main may lie in
        // different ones.
        if (lengths && lengths[i] >= 0) source.append(strings[i], static_cast<size_t>(lengths[i]));
        else source.append(strings[i]);
    }
    const std::string rewritten = CountingShader(source);
    const GLchar* text = rewritten.c_str();
    // The rewritten text can be a local: GL copies the source before glShaderSource returns.
    real(shader, 1, &text, nullptr);
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    REAL(glReadPixels);
    Shim& shim = Call();
    // The submit times are taken before the real read, which waits for the drawing to finish, so
    // the two costs stay apart. The program's own read comes before CountedFragments, which keeps
    // the counting's extra reads out of readMs.
    const double submitMs = MsSince(shim.start);
    const double threadMs = ThreadCpuMs() - shim.threadStart;
    const Clock::time_point readStart = Clock::now();
    real(x, y, width, height, format, type, pixels);
    const double readMs = MsSince(readStart);
    const double fragments = shim.counting == Counting::Off ? 0 : CountedFragments(shim);
    EndFrame(width, height, fragments, submitMs, threadMs, readMs);
}

} // extern "C"
