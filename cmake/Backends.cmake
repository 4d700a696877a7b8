# Backends: the platform code under engine/backend, as one library per platform. Every
# executable that runs the engine links exactly one of them:
#   sinkshot_backend_null     no window, no GPU, no sound device: every entry point
#                             answers "not available" (unit and scenario tests, benchmarks,
#                             builds without the desktop packages)
#   sinkshot_backend_desktop  GLFW window + OpenGL ES 3 through EGL + OpenAL (MP3 clips
#                             through libmpg123), and offscreen screenshots through EGL
#                             alone (the native game, render tests); built when its
#                             packages are found
#   sinkshot_backend_web      the browser: canvas, WebGL2, Web Audio (our own voices, not
#                             OpenAL), localStorage (the Emscripten build)
# Each library answers the whole of engine/backend/Platform.h from its own files: none
# links a piece of another.
# Sets SINKSHOT_GAME_BACKEND to the library that the game's own binary links.
# Included by the root CMakeLists.txt after sinkshot_engine is defined.

set(SINKSHOT_BACKEND_DIR ${PROJECT_SOURCE_DIR}/engine/backend)

function(sinkshot_backend_library name)
  add_library(${name} STATIC ${ARGN})
  sinkshot_target_defaults(${name})
  target_link_libraries(${name} PUBLIC sinkshot_engine)
endfunction()

# --- null -----------------------------------------------------------------------------
sinkshot_backend_library(sinkshot_backend_null ${SINKSHOT_BACKEND_DIR}/null/NullPlatform.cpp)
set(SINKSHOT_GAME_BACKEND sinkshot_backend_null)
# The headless runner in WebAssembly runs the game on the null backend, as natively.
if(SINKSHOT_WASM_RUNNER)
  message(STATUS "Sinkshot: headless runner for Node (WebAssembly, null backend)")
  return()
endif()

# --- web ------------------------------------------------------------------------------
if(EMSCRIPTEN)
  # The renderer (gl/) is shared with the desktop build.
  file(GLOB SINKSHOT_WEB_SOURCES CONFIGURE_DEPENDS
    ${SINKSHOT_BACKEND_DIR}/web/*.cpp
    ${SINKSHOT_BACKEND_DIR}/gl/*.cpp)
  sinkshot_backend_library(sinkshot_backend_web ${SINKSHOT_WEB_SOURCES})
  set(SINKSHOT_GAME_BACKEND sinkshot_backend_web)
  message(STATUS "Sinkshot: browser backend (WebGL2, Web Audio)")
  return()
endif()

# --- desktop --------------------------------------------------------------------------
if(NOT SINKSHOT_DESKTOP)
  message(STATUS "Sinkshot: desktop backend off; the binary runs headless only")
  return()
endif()

find_package(glfw3 3.3 QUIET)
find_path(SINKSHOT_GLES3_INCLUDE GLES3/gl3.h)
find_library(SINKSHOT_GLES_LIBRARY GLESv2)
find_library(SINKSHOT_EGL_LIBRARY EGL)
find_package(OpenAL QUIET)
# MP3 clips decode through libmpg123 on the desktop (the browser decodes them itself).
find_path(SINKSHOT_MPG123_INCLUDE mpg123.h)
find_library(SINKSHOT_MPG123_LIBRARY mpg123)

set(missing "")
if(NOT glfw3_FOUND)
  list(APPEND missing "glfw3 (libglfw3-dev)")
endif()
if(NOT SINKSHOT_GLES3_INCLUDE OR NOT SINKSHOT_GLES_LIBRARY)
  list(APPEND missing "GLESv2 (libgles-dev)")
endif()
if(NOT SINKSHOT_EGL_LIBRARY)
  list(APPEND missing "EGL (libegl-dev)")
endif()
if(NOT OPENAL_FOUND)
  list(APPEND missing "OpenAL (libopenal-dev)")
endif()
if(NOT SINKSHOT_MPG123_INCLUDE OR NOT SINKSHOT_MPG123_LIBRARY)
  list(APPEND missing "mpg123 (libmpg123-dev)")
endif()
if(missing)
  list(JOIN missing ", " missingText)
  message(WARNING "Sinkshot: no desktop window in this build; missing ${missingText}")
  return()
endif()

file(GLOB SINKSHOT_DESKTOP_SOURCES CONFIGURE_DEPENDS
  ${SINKSHOT_BACKEND_DIR}/gl/*.cpp
  ${SINKSHOT_BACKEND_DIR}/glfw/*.cpp
  ${SINKSHOT_BACKEND_DIR}/egl/*.cpp
  ${SINKSHOT_BACKEND_DIR}/mpg123/*.cpp
  ${SINKSHOT_BACKEND_DIR}/openal/*.cpp)
sinkshot_backend_library(sinkshot_backend_desktop ${SINKSHOT_DESKTOP_SOURCES})
target_include_directories(sinkshot_backend_desktop SYSTEM PRIVATE ${SINKSHOT_GLES3_INCLUDE} ${OPENAL_INCLUDE_DIR}
  ${SINKSHOT_MPG123_INCLUDE})
target_link_libraries(sinkshot_backend_desktop
  PRIVATE glfw ${SINKSHOT_GLES_LIBRARY} ${SINKSHOT_EGL_LIBRARY} ${OPENAL_LIBRARY} ${SINKSHOT_MPG123_LIBRARY})
set(SINKSHOT_GAME_BACKEND sinkshot_backend_desktop)
message(STATUS "Sinkshot: desktop backend (GLFW, OpenGL ES 3 through EGL, OpenAL)")
