# The GL counting library on its own yardstick: two frames of one opaque quad over a
# 64x32 target, counted with fragments on, must read one draw and one fragment a pixel
# (the first frame also links and uploads). Without an offscreen GL context the anchor
# cannot run, and the check says so.
file(REMOVE ${COUNTS})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LD_PRELOAD=${SHIM} SINKSHOT_GL_FRAGMENTS=depth SINKSHOT_GL_COUNT=${COUNTS} ${ANCHOR} 64 32 2
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the anchor did not run under the counting library (exit ${result})")
endif()
file(STRINGS ${COUNTS} frames)
list(LENGTH frames count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected 2 counted frames, got ${count}")
endif()
list(GET frames 1 second)
foreach(expected "\"draws\":1," "\"programBinds\":0," "\"fragments\":1.000000,")
  string(FIND "${second}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the second frame lacks ${expected}: ${second}")
  endif()
endforeach()
