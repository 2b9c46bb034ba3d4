# A first launch played through the hub (hub-play.txt): the home tab's play button starts the campaign,
# the player falls, declines the revive and the lose screen continues back to the hub; then a second
# start of the same installation (hub-open.txt) opens the hub again. Judged by the exit codes, the logs
# and the analytics file; the wallet the second start read is checked by HubPlayWalletTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DOPEN=... [-DEMULATOR=...] -P HubPlay.cmake
file(REMOVE_RECURSE "${DATA}")
# Seeded, so that the first wave plays alike every run.
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the hub's play run exited with ${code}:\n${log}")
endif()
set(flow "Loading: IdleMeta\n.*Meta: the hub is open\n.*Loading: Chapter1\n.*Run ended: Lose\n.*Loading: IdleMeta\n.*Meta: the hub is open")
if(NOT log MATCHES "${flow}")
  message(FATAL_ERROR "the play run did not follow \"${flow}\":\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the play run logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(event open_home PlayButtonMeta ResourceReceived)
  string(FIND "${events}" "\"event\":\"${event}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the analytics file holds no ${event}:\n${events}")
  endif()
endforeach()
file(WRITE "${DATA}/first-run-events.jsonl" "${events}")

execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
  --script "${OPEN}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the second start exited with ${code}:\n${log}")
endif()
if(NOT log MATCHES "Meta: the hub is open" OR log MATCHES "Loading: Chapter")
  message(FATAL_ERROR "the second start did not open the hub:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the second start logged errors:\n${log}")
endif()
