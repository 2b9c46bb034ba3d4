# A seeded development battle of a first launch played through its HUD, headless: the run must end as
# END with the HUD's log lines HUD_LOG in that order, no error logged, and the analytics events of
# ANALYTICS (regular expressions over AnalyticsEvents.jsonl, each after the one before).
# With PRELUDE_BATTLE and PRELUDE_SCRIPT an earlier run of that battle plays on the same installation
# first, for a returning player (it must exit 0).
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... -DBATTLE=Mode:Wave -DSEED=N -DEND=RunEndType
#         -DHUD_LOG=line1;line2 [-DHUD_LOG_ANYWHERE=line;line] -DANALYTICS=event1;event2
#         [-DPRELUDE_BATTLE=Mode:Wave -DPRELUDE_SCRIPT=...] [-DEMULATOR=...] -P HeadlessHudBattle.cmake
file(REMOVE_RECURSE "${DATA}")
if(DEFINED PRELUDE_BATTLE)
  execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
    --battle "${PRELUDE_BATTLE}" --seed "${SEED}" --script "${PRELUDE_SCRIPT}" RESULT_VARIABLE code
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the earlier ${PRELUDE_BATTLE} run exited with ${code}:\n${out}${err}")
  endif()
endif()
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --battle "${BATTLE}"
  --seed "${SEED}" --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the ${BATTLE} run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the ${BATTLE} run logged errors:\n${log}")
endif()
string(REGEX MATCHALL "Run ended: " ends "${log}")
list(LENGTH ends count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the ${BATTLE} run ended ${count} times:\n${log}")
endif()
# Each expected line after the one before it.
function(expect_in_order text what)
  set(rest "${text}")
  foreach(line ${ARGN})
    string(REGEX MATCH "${line}.*" found "${rest}")
    if(found STREQUAL "")
      message(FATAL_ERROR "the ${what} lacks \"${line}\" (or has it out of order):\n${text}")
    endif()
    string(REGEX REPLACE "^${line}" "" rest "${found}")
  endforeach()
endfunction()
expect_in_order("${log}" "HUD battle's log" ${HUD_LOG} "Run ended: ${END}")
# Lines of tasks that run side by side, each somewhere in the log.
foreach(line ${HUD_LOG_ANYWHERE})
  if(NOT log MATCHES "${line}")
    message(FATAL_ERROR "the HUD battle's log lacks \"${line}\":\n${log}")
  endif()
endforeach()
set(file "${DATA}/AnalyticsEvents.jsonl")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "no AnalyticsEvents.jsonl in ${DATA}")
endif()
file(READ "${file}" events)
expect_in_order("${events}" "analytics file" ${ANALYTICS})
