# Web.cmake: the browser backend (engine/backend/web) and the browser build's flags.
#
# Included by the root CMakeLists after every target is defined. On a native build it
# only makes sure a stub of engine/backend/WebPlatform.h is linked (WebAvailable() is
# false there).
# Under Emscripten (the "web" preset) it builds the backend with the shared OpenGL ES 3
# renderer and OpenAL device, and links sinkshot.js + sinkshot.wasm + sinkshot.data
# (the assets, mounted at /assets). tools/build-web.sh turns that into the site.
#
# Flags and why:
#   -fexceptions        Emscripten 3.1.6 otherwise aborts on any throw (a catch never runs)
#   -Wno-deprecated-experimental-coroutine
#                       its libc++ has only <experimental/coroutine>, which clang 14 warns
#                       about on every co_await; -Werror would stop the build
#   -Oz -flto           smallest wasm; the download is what a phone waits for (link-time
#                       optimisation takes about 15% off the compressed wasm)
#   -sENVIRONMENT=web   no Node or worker glue in the JavaScript
#   --preload-file      the assets as one sinkshot.data fetched beside the wasm (smaller
#                       than --embed-file, which writes the bytes as JavaScript numbers)

# Both the root CMakeLists and Backends.cmake may include this file.
include_guard(GLOBAL)

if(NOT EMSCRIPTEN)
  # Other builds answer "not available" through engine/backend/null/NullWebPlatform.cpp.
  return()
endif()

set(SINKSHOT_WEB_COMPILE_FLAGS -fexceptions -Wno-deprecated-experimental-coroutine)
if(CMAKE_BUILD_TYPE STREQUAL "MinSizeRel")
  list(APPEND SINKSHOT_WEB_COMPILE_FLAGS -Oz -flto)
endif()

# Every object of the program must agree on exceptions, so the flags go to every target
# defined so far and to any defined after this file.
add_compile_options(${SINKSHOT_WEB_COMPILE_FLAGS})
get_property(SINKSHOT_EXISTING_TARGETS DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target ${SINKSHOT_EXISTING_TARGETS})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE" OR type STREQUAL "OBJECT_LIBRARY")
    target_compile_options(${target} PRIVATE ${SINKSHOT_WEB_COMPILE_FLAGS})
  endif()
endforeach()

# The renderer and the sound device are shared with the desktop build: their sources
# compile here unchanged, unless Backends.cmake already made libraries of them for
# this build.
file(GLOB SINKSHOT_WEB_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/backend/web/*.cpp)
set(SINKSHOT_SHARED_BACKENDS)
foreach(part gl openal)
  if(TARGET sinkshot_backend_${part})
    list(APPEND SINKSHOT_SHARED_BACKENDS sinkshot_backend_${part})
  else()
    file(GLOB part_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/backend/${part}/*.cpp)
    list(APPEND SINKSHOT_WEB_SOURCES ${part_sources})
  endif()
endforeach()

add_library(sinkshot_web STATIC ${SINKSHOT_WEB_SOURCES})
sinkshot_target_defaults(sinkshot_web)
target_link_libraries(sinkshot_web PUBLIC sinkshot_engine ${SINKSHOT_SHARED_BACKENDS})
target_link_libraries(sinkshot_app PUBLIC sinkshot_web)

set(SINKSHOT_WEB_LIBRARY_JS ${PROJECT_SOURCE_DIR}/engine/backend/web/WebLibrary.js)
set(SINKSHOT_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
target_link_options(sinkshot PRIVATE
  ${SINKSHOT_WEB_COMPILE_FLAGS}
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -lopenal
  "SHELL:--js-library ${SINKSHOT_WEB_LIBRARY_JS}"
  "SHELL:--preload-file ${SINKSHOT_ASSETS_DIR}@/assets"
  "SHELL:--exclude-file ${SINKSHOT_ASSETS_DIR}/Licenses"
  "SHELL:--exclude-file ${SINKSHOT_ASSETS_DIR}/LICENSES.md")
set_property(TARGET sinkshot APPEND PROPERTY LINK_DEPENDS ${SINKSHOT_WEB_LIBRARY_JS})

# Relink when an asset changes, so sinkshot.data never lags behind assets/.
file(GLOB_RECURSE SINKSHOT_ASSET_FILES CONFIGURE_DEPENDS ${SINKSHOT_ASSETS_DIR}/*)
set_property(TARGET sinkshot APPEND PROPERTY LINK_DEPENDS ${SINKSHOT_ASSET_FILES})
