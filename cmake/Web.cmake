# Web.cmake: the browser build's flags.
#
# Included by the root CMakeLists before any target, on the Emscripten build only (the
# "web" preset): sets the compiler flags of every object and defines
# sinkshot_web_executable(), which links sinkshot.js + sinkshot.wasm + sinkshot.data
# (the first screen's assets, mounted at /assets) beside sinkshot-later.data (the rest,
# cmake/WebAssets.cmake). The backend library itself, sinkshot_backend_web, is defined in
# cmake/Backends.cmake. tools/build-web.sh turns the output into the site.
#
# Flags and why:
#   -fno-exceptions     no exceptions in the browser (16 KB less gzip wasm than the
#   JSON_NOEXCEPTION    browser's own exception handling, -fwasm-exceptions, and no
#                       slower): nothing the game does catches one, since damaged input
#                       is read without throwing (nlohmann's parse with allow_exceptions
#                       false, records through their own ReadRecord); a throw left in a
#                       library, which nothing would have caught either, aborts as before
#   -mnontrapping-fptoint -msign-ext -mbulk-memory
#                       wasm's saturating float-to-int conversions, sign extension and
#                       memory.copy/fill, which every browser with WebGL 2 runs: a float
#                       cast becomes one instruction instead of a range-checked branch,
#                       and memcpy/memset one instruction (1.8 KB less gzip wasm); a cast
#                       in range gives the same result (tests/wasm compares the dumps)
#   -fno-rtti           nothing asks for a type at run time (components have integer type
#                       ids) (8 KB less gzip wasm)
#   GLM_FORCE_INLINE    glm's operators (a vec4 sum, a mat4 product) always inlined: with
#                       them as calls the battle frame spent three quarters of its time in
#                       them; inlined, it ran 7 times faster for 2 KB gzip. Browser only:
#                       wasm has no fused multiply-add, so inlining cannot change a result
#                       there, and the native build is left as it is.
#   -Wno-deprecated-experimental-coroutine
#                       its libc++ has only <experimental/coroutine>, which clang 14 warns
#                       about on every co_await; -Werror would stop the build
#   -Oz -flto           smallest wasm; the download is what a phone waits for (link-time
#                       optimisation takes about 15% off the compressed wasm)
#   -sINLINING_LIMIT=0  after -Oz, which otherwise compiles with -fno-inline-functions and
#                       keeps every small accessor a call: letting the size-aware inliner
#                       work takes 16 KB off the gzip wasm and the browser's frames from
#                       about 2.2x native to 1.2-1.5x (docs/performance.md)
#   -sENVIRONMENT=web   no Node or worker glue in the JavaScript
#   -sMALLOC=emmalloc   the small allocator: 3 KB less gzip wasm than dlmalloc, which
#                       brings the site under 320 KB; the frames allocate little, and
#                       interleaved rounds timed them no slower than with dlmalloc
#                       (docs/performance.md)
#   -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
#                       the context enables no extension by default (WebGraphics), so
#                       the code that would is left out
#   -sGL_TRACK_ERRORS=0 nothing calls glGetError
#   -sSUPPORT_ERRNO=0   no JavaScript library function we use sets errno (the file
#                       system's calls return their error to the C library, which does)
#   -sTEXTDECODER=2     strings from the wasm always decoded by the browser's TextDecoder
#                       (every browser with WebGL2 has one), without the JavaScript fallback
#   -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
#                       no queue for fullscreen and pointer-lock requests made outside an
#                       input event: the game makes neither (with TEXTDECODER, 0.2 KB gzip)
#   -sINCOMING_MODULE_JS_API
#                       only the Module fields that web/index.html sets (and preRun,
#                       postRun, which the assets loader uses) are read at start
#   -sBINARYEN_EXTRA_PASSES=--converge
#                       the wasm optimiser repeats its passes while they shrink the
#                       code (0.2 KB gzip)
#   wasm-opt after the link
#                       one more pass of the optimiser at the build's level over the
#                       finished wasm: Emscripten's last steps (its dead-code removal
#                       across the JavaScript and the wasm, the renaming of imports and
#                       exports) come after its own optimiser and leave code to fold
#                       (0.36 KB gzip); imports and exports stay as they are
#   --closure 1         the JavaScript minified by the closure compiler (npm's
#                       google-closure-compiler, pinned to the release this Emscripten
#                       was made with): 17 KB less gzip. Without the package the
#                       configure step stops and says to run npm ci
#                       (-DSINKSHOT_WEB_CLOSURE=OFF builds unminified JavaScript)
#   shaders stripped    the web backend compiles engine/backend/gl/Shaders.cpp from a copy
#                       whose GLSL has no comments, indentation or blank lines
#                       (tools/strip-glsl.py): the download carries the shaders' text
#                       (0.3 KB gzip less)
#   --preload-file      the first screen's assets as sinkshot.data fetched beside the wasm
#                       (smaller than --embed-file, which writes the bytes as JavaScript
#                       numbers); the rest come after the first frame (cmake/WebAssets.cmake)

# The optimisation level of the whole program: link-time optimisation generates all code
# at the link's level, so one level holds for every object (tools/bench-web.sh measures
# the choices; docs/performance.md has the figures).
set(SINKSHOT_WEB_OPTIMIZE "-Oz" CACHE STRING "Optimisation level of the browser build (MinSizeRel)")
set(SINKSHOT_WEB_COMPILE_FLAGS -fno-exceptions -fno-rtti -mnontrapping-fptoint -msign-ext -mbulk-memory -Wno-deprecated-experimental-coroutine)
if(CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
  list(APPEND SINKSHOT_WEB_COMPILE_FLAGS ${SINKSHOT_WEB_OPTIMIZE} -sINLINING_LIMIT=0 -flto)
endif()
# Every object of the program must agree on exceptions: the flags go to every target.
add_compile_options(${SINKSHOT_WEB_COMPILE_FLAGS})
add_compile_definitions(GLM_FORCE_INLINE JSON_NOEXCEPTION)

# The closure compiler minifies the game's JavaScript (npm ci installs it from
# package.json). Emscripten finds it through EM_CLOSURE_COMPILER, set for the link only.
option(SINKSHOT_WEB_CLOSURE "Minify the browser build's JavaScript with the closure compiler" ON)
set(SINKSHOT_CLOSURE_COMPILER ${PROJECT_SOURCE_DIR}/node_modules/.bin/google-closure-compiler
  CACHE FILEPATH "The closure compiler that minifies the browser build's JavaScript")
set(SINKSHOT_WEB_CLOSURE_FLAGS)
set(SINKSHOT_WEB_LINKER_LAUNCHER)
if(SINKSHOT_WEB_CLOSURE)
  if(NOT EXISTS ${SINKSHOT_CLOSURE_COMPILER})
    message(FATAL_ERROR "The closure compiler is missing (${SINKSHOT_CLOSURE_COMPILER}): "
      "run 'npm ci' in ${PROJECT_SOURCE_DIR}, or configure with -DSINKSHOT_WEB_CLOSURE=OFF "
      "for a build whose JavaScript is not minified")
  endif()
  set(SINKSHOT_WEB_CLOSURE_FLAGS "SHELL:--closure 1")
  set(SINKSHOT_WEB_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env EM_CLOSURE_COMPILER=${SINKSHOT_CLOSURE_COMPILER})
endif()

# Binaryen's optimiser (Emscripten's own dependency) for the pass after the link.
find_program(SINKSHOT_WASM_OPT wasm-opt)
if(NOT SINKSHOT_WASM_OPT)
  message(FATAL_ERROR "wasm-opt is missing: install the Debian package binaryen (deps/debian-packages.txt)")
endif()

set(SINKSHOT_WEB_LIBRARY_JS ${PROJECT_SOURCE_DIR}/engine/backend/web/WebLibrary.js)
set(SINKSHOT_WEB_AUDIO_LIBRARY_JS ${PROJECT_SOURCE_DIR}/engine/backend/web/WebAudioLibrary.js)
set(SINKSHOT_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
include(${CMAKE_CURRENT_LIST_DIR}/WebAssets.cmake)

# The web backend's shaders from the stripped copy (see above). Called once the backend's
# library exists.
function(sinkshot_web_stripped_shaders target)
  set(source ${PROJECT_SOURCE_DIR}/engine/backend/gl/Shaders.cpp)
  set(copy ${CMAKE_BINARY_DIR}/stripped/Shaders.cpp)
  set(tool ${PROJECT_SOURCE_DIR}/tools/strip-glsl.py)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/stripped
    COMMAND python3 ${tool} ${source} ${copy}
    DEPENDS ${source} ${tool}
    COMMENT "Stripping the comments and indentation of the shaders")
  get_target_property(sources ${target} SOURCES)
  list(FIND sources ${source} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${target} does not compile ${source}: nothing to strip")
  endif()
  list(REMOVE_ITEM sources ${source})
  list(APPEND sources ${copy})
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

# The pass of the optimiser after the link (see above), on a MinSizeRel build.
function(sinkshot_web_final_pass target)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
    return()
  endif()
  # The features are the compile flags' (-m...) and Emscripten's own (mutable globals):
  # a wasm that used another would fail wasm-opt's validation, and so the build.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${SINKSHOT_WASM_OPT} ${SINKSHOT_WEB_OPTIMIZE} --enable-mutable-globals --enable-bulk-memory
      --enable-sign-ext --enable-nontrapping-float-to-int
      $<TARGET_FILE_DIR:${target}>/${target}.wasm -o $<TARGET_FILE_DIR:${target}>/${target}.wasm
    COMMENT "Optimising ${target}.wasm once more after Emscripten's last steps")
endfunction()

# Link options of a browser executable (the game): WebGL2, the page's two libraries (the
# sound plays on Web Audio through our own, without Emscripten's OpenAL) and the assets
# packages.
function(sinkshot_web_executable target)
  sinkshot_web_stripped_shaders(sinkshot_backend_web)
  target_link_options(${target} PRIVATE
    ${SINKSHOT_WEB_COMPILE_FLAGS}
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web
    -sMALLOC=emmalloc
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sGL_TRACK_ERRORS=0
    -sSUPPORT_ERRNO=0
    -sTEXTDECODER=2
    -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
    "-sINCOMING_MODULE_JS_API=[canvas,locateFile,print,printErr,setStatus,monitorRunDependencies,instantiateWasm,onRuntimeInitialized,onAbort,preRun,postRun]"
    -sBINARYEN_EXTRA_PASSES=--converge
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    "SHELL:--js-library ${SINKSHOT_WEB_LIBRARY_JS}"
    "SHELL:--js-library ${SINKSHOT_WEB_AUDIO_LIBRARY_JS}"
    ${SINKSHOT_WEB_CLOSURE_FLAGS})
  if(SINKSHOT_WEB_LINKER_LAUNCHER)
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER ${SINKSHOT_WEB_LINKER_LAUNCHER})
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SINKSHOT_WEB_LIBRARY_JS} ${SINKSHOT_WEB_AUDIO_LIBRARY_JS})
  sinkshot_web_final_pass(${target})
  sinkshot_web_asset_packages(${target})
endfunction()

# Link options of the benchmark scenes' timer in the browser (bench/FramesMain.cpp, run by
# tools/bench-web.sh): the same code and flags as the game, no window; its lines go to
# the page's console. The assets are where both the game's and the benchmark's scenes
# look for them.
function(sinkshot_web_frames_executable target)
  target_link_options(${target} PRIVATE
    ${SINKSHOT_WEB_COMPILE_FLAGS}
    -sENVIRONMENT=web
    -sMALLOC=emmalloc
    -sBINARYEN_EXTRA_PASSES=--converge
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    "SHELL:--preload-file ${SINKSHOT_ASSETS_DIR}@/assets"
    "SHELL:--preload-file ${SINKSHOT_ASSETS_DIR}@${SINKSHOT_ASSETS_DIR}")
  sinkshot_web_final_pass(${target})
endfunction()
