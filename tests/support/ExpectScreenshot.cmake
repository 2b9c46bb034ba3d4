# Runs the game to take a screenshot, then checks the picture (screenshot_check):
#   cmake -DPROGRAM=<game> -DARGS="a;b" -DCHECKER=<screenshot_check> -DFILE=<png> -DWIDTH=w -DHEIGHT=h
#         [-DLAUNCHER=<xvfb-run and its arguments, ;-separated>] -P ExpectScreenshot.cmake
file(REMOVE ${FILE})
execute_process(COMMAND ${LAUNCHER} ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0\n${out}${err}")
endif()
execute_process(COMMAND ${CHECKER} ${FILE} ${WIDTH} ${HEIGHT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "${out}${err}")
endif()
message(STATUS "${out}")
