# Runs a program and checks its exit code and what it printed:
#   cmake -DPROGRAM=... -DARGS="a;b" -DEXPECTED_CODE=1 [-DEXPECTED_OUTPUT=regex] [-DEMULATOR=...] -P ExpectRun.cmake
# EMULATOR runs the program of a cross build.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}\n${out}${err}")
endif()
if(DEFINED EXPECTED_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECTED_OUTPUT}")
  message(FATAL_ERROR "the output does not match \"${EXPECTED_OUTPUT}\":\n${out}${err}")
endif()
