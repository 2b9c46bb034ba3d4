# A development battle from a wave past its mode's last is a wrong command line: the run ends with 2
# before any battle, naming the mode's last wave; the mode's last wave itself starts its battle.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DMODE=Main -DLAST=N [-DEMULATOR=...] -P BattlePastLastWave.cmake
math(EXPR past "${LAST} + 1")
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seconds 10 --data "${DATA}" --content "${CONTENT}"
  --battle "${MODE}:${past}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "a battle from wave ${past} exited with ${code}, not 2:\n${out}${err}")
endif()
if(NOT err MATCHES "game: Option --battle: the last wave of ${MODE} is ${LAST}, got ${past}")
  message(FATAL_ERROR "the error does not name the last wave ${LAST}:\n${err}")
endif()
if("${out}${err}" MATCHES "Development battle:")
  message(FATAL_ERROR "a battle started:\n${out}")
endif()
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seconds 10 --data "${DATA}" --content "${CONTENT}"
  --battle "${MODE}:${LAST}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR "${out}${err}" MATCHES "Option --battle" OR NOT "${out}${err}" MATCHES "Preload: StartScene activates")
  message(FATAL_ERROR "a battle from the last wave ${LAST} was refused (${code}):\n${out}${err}")
endif()
