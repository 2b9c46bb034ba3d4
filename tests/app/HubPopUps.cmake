# The hub's start-up pop-ups played through (hub-popups.txt): back from a battle that reached the last wave,
# the event reminder shows and grants its reward, then the hard mode is announced; a second start of the
# same installation (hub-popups-again.txt) shows neither, as both records were saved.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P HubPopUps.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("pop-ups run" --seed 1 --battle Main:14 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(window EventRemindPopUpWindow ModePopUpWindow)
  if(NOT events MATCHES "\"event\":\"WindowOpened\"[^\n]*${window}")
    message(FATAL_ERROR "the analytics file reports no opening of ${window}:\n${events}")
  endif()
endforeach()

hub_run("second start" --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" again)
string(LENGTH "${events}" first_length)
string(SUBSTRING "${again}" ${first_length} -1 second_events)
if(second_events MATCHES "EventRemindPopUpWindow|ModePopUpWindow")
  message(FATAL_ERROR "the second start showed a pop-up again:\n${second_events}")
endif()
