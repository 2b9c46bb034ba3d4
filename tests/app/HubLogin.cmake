# The login calendar played through (hub-login.txt): a first launch's start-up queue opens the calendar,
# day 1 is claimed and the window closed; the calendar's, the chest queue's and the offline reward's
# records are stored. A second start (hub-login-again.txt) finds day 1 still claimed behind the hub's
# calendar button. A development battle on the same installation (BATTLE, waiting out the run) opens the
# lose screen's chest, which the analytics file reports.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DBATTLE=... -DAGAIN=... [-DEMULATOR=...] -P HubLogin.cmake
function(run_game what)
  execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}" ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(log "${out}${err}")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${what} exited with ${code}:\n${log}")
  endif()
  if(log MATCHES "\\[(Error|Exception)\\]")
    message(FATAL_ERROR "the ${what} logged errors:\n${log}")
  endif()
endfunction()

file(REMOVE_RECURSE "${DATA}")
run_game("calendar run" --script "${PLAY}")
foreach(record LoginRewardModuleState IdleMetaChestsState OfflineRewardModuleState)
  file(GLOB saved "${DATA}/SaveData/*.${record}.*")
  if(NOT saved)
    message(FATAL_ERROR "the calendar run stored no ${record}")
  endif()
endforeach()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(events MATCHES "\"event\":\"ChestOpened\"")
  message(FATAL_ERROR "a chest was reported opened before any battle:\n${events}")
endif()

run_game("second start" --script "${AGAIN}")

run_game("battle run" --battle Main:0 --script "${BATTLE}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"ChestOpened\"[^\n]*\"Source\":\"loseScreen\"")
  message(FATAL_ERROR "the battle's chest was not reported opened:\n${events}")
endif()
