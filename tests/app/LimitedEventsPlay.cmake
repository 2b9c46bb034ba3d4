# The limited events played through the hub: a development battle of a first launch reaches the wave
# that opens them (limited-events-unlock.txt); a plain start then lets the home tab start the first
# event and show its button, whose tap opens the event window and its explanation, and spins the daily
# ad roulette once (limited-events-first.txt); a second start shows the same event's button
# (limited-events-again.txt). Judged by the exit codes, the logs and the analytics file; the saved
# record is checked by LimitedEventsPlaySavesTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DUNLOCK=... -DFIRST=... -DAGAIN=... [-DEMULATOR=...] -P LimitedEventsPlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("battle to the unlock wave" --seed 1 --battle Main:14 --script "${UNLOCK}")
if(EXISTS "${DATA}/AnalyticsEvents.jsonl")
  file(READ "${DATA}/AnalyticsEvents.jsonl" events)
  if(events MATCHES "\"event\":\"EventStarted\"")
    message(FATAL_ERROR "an event started before the hub showed:\n${events}")
  endif()
endif()

hub_run("first hub after the unlock" --script "${FIRST}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"EventStarted\"[^\n]*" started "${events}")
list(LENGTH started count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the first event should report one EventStarted, got ${count}:\n${events}")
endif()
if(NOT started MATCHES "\"EventName\":\"LimitedEvent_[A-Za-z]+\",\"Phase\":1")
  message(FATAL_ERROR "the first event's EventStarted names no event in phase 1:\n${started}")
endif()
if(NOT events MATCHES "\"event\":\"use_mega_roulette\"")
  message(FATAL_ERROR "the ad roulette's spin sent no use_mega_roulette:\n${events}")
endif()
file(COPY "${DATA}/SaveData" "${DATA}/DeviceId" DESTINATION "${DATA}/after-first")

hub_run("second start, which shows the same event," --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"EventStarted\"[^\n]*" started "${events}")
list(LENGTH started count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "a second start reported its phase again (${count} EventStarted):\n${events}")
endif()
