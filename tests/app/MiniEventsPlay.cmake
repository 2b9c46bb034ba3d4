# The mini events played through the hub: a development battle of a first launch reaches the wave that
# opens the first mini event (mini-events-unlock.txt); a plain start then starts it, and its home-tab
# icon opens its window, whose tabs are looked at (mini-events-first.txt); a second start shows the same
# event again (mini-events-again.txt). Judged by the exit codes, the logs and the analytics file; the
# saved record is checked by MiniEventsPlaySavesTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DUNLOCK=... -DFIRST=... -DAGAIN=... [-DEMULATOR=...] -P MiniEventsPlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("battle to the unlock wave" --seed 1 --battle Main:14 --script "${UNLOCK}")
if(EXISTS "${DATA}/AnalyticsEvents.jsonl")
  file(READ "${DATA}/AnalyticsEvents.jsonl" events)
  if(events MATCHES "\"event\":\"open_mini_events\"")
    message(FATAL_ERROR "the mini event's window opened before the hub showed:\n${events}")
  endif()
endif()

hub_run("first hub after the unlock" --script "${FIRST}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"open_mini_events\"[^\n]*" opened "${events}")
list(LENGTH opened count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the window and its two offer tabs should send three open_mini_events, got ${count}:\n${events}")
endif()
list(GET opened 0 first)
if(NOT first MATCHES "\"mini_events_type\":\"mini_events_start_gems\",\"page_name\":\"mini_events_overview\"")
  message(FATAL_ERROR "the window did not open on the first event's tasks:\n${first}")
endif()
file(COPY "${DATA}/SaveData" "${DATA}/DeviceId" DESTINATION "${DATA}/after-first")

hub_run("second start, which shows the same event," --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"open_mini_events\"[^\n]*" opened "${events}")
list(LENGTH opened count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "the second start's window sent no open_mini_events (${count} in all):\n${events}")
endif()
