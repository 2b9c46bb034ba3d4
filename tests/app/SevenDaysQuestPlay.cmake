# The seven-day quest played through the hub: a development battle of a first launch reaches the wave
# that opens it (seven-days-quest-unlock.txt); a plain start lets the home tab's icon start the quest and
# the start-up queue open its window, which claims day 1's log-in task, and the icon opens it again
# (seven-days-quest-first.txt); a second start shows the icon and the window again
# (seven-days-quest-again.txt). Judged by the exit codes, the logs and the analytics
# file; the saved record is checked by SevenDaysQuestPlaySavesTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DUNLOCK=... -DFIRST=... -DAGAIN=... [-DEMULATOR=...] -P SevenDaysQuestPlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("battle to the unlock wave" --seed 1 --battle Main:14 --script "${UNLOCK}")

hub_run("first hub after the unlock" --script "${FIRST}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"SevenDaysEvent\"[^\n]*" stages "${events}")
list(LENGTH stages count)
if(NOT count EQUAL 1 OR NOT stages MATCHES "\"Stage\":0")
  message(FATAL_ERROR "the quest's start should report one SevenDaysEvent with Stage 0, got ${count}:\n${stages}")
endif()
foreach(event open_seven_days_quest seven_days_quest)
  if(NOT events MATCHES "\"event\":\"${event}\"")
    message(FATAL_ERROR "the analytics file holds no ${event}:\n${events}")
  endif()
endforeach()
file(COPY "${DATA}/SaveData" "${DATA}/DeviceId" DESTINATION "${DATA}/after-first")
# A headless run's clock runs ahead of the wall clock: the second start waits until the wall clock has
# passed the quest's saved start, which a clock behind it would report as an error.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 20)

hub_run("second start, which shows the started quest," --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"SevenDaysEvent\"[^\n]*" stages "${events}")
list(LENGTH stages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "a second start started the quest again (${count} SevenDaysEvent):\n${events}")
endif()
