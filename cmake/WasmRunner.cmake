# WasmRunner.cmake: the headless runner built as WebAssembly for Node.
#
# Included by the root CMakeLists after cmake/Web.cmake when SINKSHOT_WASM_RUNNER is on
# (the "wasm-runner" preset, built by tools/build-wasm-runner.sh). The same app/, game/
# and engine code as the browser game, compiled with the browser's flags (Web.cmake: no
# exceptions, no RTTI, glm inlined) against the same C and C++ libraries, on the null
# backend: `node --no-experimental-fetch build/wasm-runner/sinkshot.js --headless ...`
# takes the native runner's options and scripts and prints its dumps, so the scenario
# tests and the dumps of the named runs can be checked on the target players run.
#
# Link flags and why:
#   -sNODERAWFS=1       the real file system: scripts, data folders, sound logs and the
#                       assets are read and written where the native runner has them
#   -sEXIT_RUNTIME=1    main's return and exit() end the Node process with that code, so
#                       2 (bad input) and 3 (an `until` timed out) reach the caller
#   -sENVIRONMENT=node  no browser glue
#   --pre-js            the process's environment seen by getenv (SINKSHOT_ASSETS, HOME)
#   -sALLOW_MEMORY_GROWTH=1, -sINITIAL_MEMORY
#                       as the browser build; a long script grows the heap as it needs
add_compile_definitions(SINKSHOT_WASM_RUNNER)

set(SINKSHOT_WASM_RUNNER_PRE_JS ${CMAKE_CURRENT_LIST_DIR}/WasmRunnerEnvironment.js)

function(sinkshot_wasm_runner_executable target)
  target_link_options(${target} PRIVATE
    ${SINKSHOT_WEB_COMPILE_FLAGS}
    -sNODERAWFS=1
    -sEXIT_RUNTIME=1
    -sENVIRONMENT=node
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432
    "SHELL:--pre-js ${SINKSHOT_WASM_RUNNER_PRE_JS}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${SINKSHOT_WASM_RUNNER_PRE_JS})
endfunction()
