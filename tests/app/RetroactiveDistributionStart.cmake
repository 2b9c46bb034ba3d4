# The one-time look-back grants of a first start (accept-consent.txt): both steps run once, in order, and
# the saved version is checked by RetroactiveDistributionStartTests; a second start of the same
# installation runs none of them again.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DEMULATOR=...] -P RetroactiveDistributionStart.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --script "${SCRIPT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0 OR log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the first start failed (${code}):\n${log}")
endif()
if(NOT log MATCHES "Retroactive distribution: step 1\n.*Retroactive distribution: step 2\n")
  message(FATAL_ERROR "the first start did not run both steps in order:\n${log}")
endif()
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --seconds 5
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0 OR log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the second start failed (${code}):\n${log}")
endif()
if(log MATCHES "Retroactive distribution: step")
  message(FATAL_ERROR "the second start ran a step again:\n${log}")
endif()
