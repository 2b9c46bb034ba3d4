# The hub's start-up pop-ups played through (hub-popups.txt): back from a battle that reached the last wave,
# the event reminder shows and grants its reward, then the hard mode is announced; a second start of the
# same installation (hub-popups-again.txt) shows neither, as both records were saved.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P HubPopUps.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --battle Main:14 --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the pop-ups run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the pop-ups run logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(window EventRemindPopUpWindow ModePopUpWindow)
  if(NOT events MATCHES "\"event\":\"WindowOpened\"[^\n]*${window}")
    message(FATAL_ERROR "the analytics file reports no opening of ${window}:\n${events}")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
  --script "${AGAIN}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the second start exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the second start logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" again)
string(LENGTH "${events}" first_length)
string(SUBSTRING "${again}" ${first_length} -1 second_events)
if(second_events MATCHES "EventRemindPopUpWindow|ModePopUpWindow")
  message(FATAL_ERROR "the second start showed a pop-up again:\n${second_events}")
endif()
