# Backends: picks the platform code that the sinkshot binary links.
#   desktop (SINKSHOT_DESKTOP, not Emscripten): GLFW window + OpenGL ES 3 through EGL +
#     OpenAL, and offscreen screenshots through EGL alone, built as
#     sinkshot_backend_desktop from engine/backend/{gl,glfw,egl,openal}; the
#     null platform (engine/backend/null) is then taken out of sinkshot_engine, since the
#     desktop library answers the same functions.
#   browser (Emscripten): cmake/Web.cmake, when it exists, reuses gl/ and openal/.
#   otherwise: the null platform stays in sinkshot_engine ("not available").
# Included by the root CMakeLists.txt after the sinkshot targets exist.

set(SINKSHOT_BACKEND_DIR ${PROJECT_SOURCE_DIR}/engine/backend)

if(EMSCRIPTEN)
  if(EXISTS ${PROJECT_SOURCE_DIR}/cmake/Web.cmake)
    include(${PROJECT_SOURCE_DIR}/cmake/Web.cmake)
  endif()
  return()
endif()

if(NOT SINKSHOT_DESKTOP)
  message(STATUS "Sinkshot: desktop backend off; the binary runs headless only")
  return()
endif()

find_package(glfw3 3.3 QUIET)
find_path(SINKSHOT_GLES3_INCLUDE GLES3/gl3.h)
find_library(SINKSHOT_GLES_LIBRARY GLESv2)
find_library(SINKSHOT_EGL_LIBRARY EGL)
find_package(OpenAL QUIET)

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
if(missing)
  list(JOIN missing ", " missingText)
  message(WARNING "Sinkshot: no desktop window in this build; missing ${missingText}")
  return()
endif()

file(GLOB SINKSHOT_DESKTOP_SOURCES CONFIGURE_DEPENDS
  ${SINKSHOT_BACKEND_DIR}/gl/*.cpp
  ${SINKSHOT_BACKEND_DIR}/glfw/*.cpp
  ${SINKSHOT_BACKEND_DIR}/egl/*.cpp
  ${SINKSHOT_BACKEND_DIR}/openal/*.cpp)
add_library(sinkshot_backend_desktop STATIC ${SINKSHOT_DESKTOP_SOURCES})
sinkshot_target_defaults(sinkshot_backend_desktop)
target_include_directories(sinkshot_backend_desktop SYSTEM PRIVATE ${SINKSHOT_GLES3_INCLUDE} ${OPENAL_INCLUDE_DIR})
target_link_libraries(sinkshot_backend_desktop
  PUBLIC sinkshot_engine
  PRIVATE glfw ${SINKSHOT_GLES_LIBRARY} ${SINKSHOT_EGL_LIBRARY} ${OPENAL_LIBRARY})
target_compile_definitions(sinkshot_backend_desktop PUBLIC SINKSHOT_HAS_DESKTOP=1)

# The desktop library defines what the null desktop platform would: keep one of them.
# (The null browser entry stays: the desktop build is not the browser.)
get_target_property(engineSources sinkshot_engine SOURCES)
list(FILTER engineSources EXCLUDE REGEX "/engine/backend/null/NullPlatform\\.cpp$")
set_property(TARGET sinkshot_engine PROPERTY SOURCES ${engineSources})

# The app links it publicly, so every binary built on the app (the game, its unit and
# scenario tests) finds the desktop entry points, whichever object refers to them.
target_link_libraries(sinkshot_app PUBLIC sinkshot_backend_desktop)
target_link_libraries(sinkshot PRIVATE sinkshot_backend_desktop)
message(STATUS "Sinkshot: desktop backend (GLFW, OpenGL ES 3 through EGL, OpenAL)")
