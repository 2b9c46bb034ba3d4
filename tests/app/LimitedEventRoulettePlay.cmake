# The event roulette played through the hub: a development battle of a first launch reaches the wave
# that opens the limited events (limited-events-unlock.txt); a plain start then goes from the hub's
# event button to the event window, its roulette and one spin (limited-event-roulette-spin.txt); a
# second start shows the same event (limited-events-again.txt). Judged by the exit codes, the logs and
# the analytics file; the saved spin is checked by LimitedEventRoulettePlaySavesTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DUNLOCK=... -DSPIN=... -DAGAIN=... [-DEMULATOR=...] -P LimitedEventRoulettePlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("battle to the unlock wave" --seed 1 --battle Main:14 --script "${UNLOCK}")
hub_run("first hub, which spins the event roulette," --script "${SPIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(name open_events open_events_roulette RouletteSpinned)
  if(NOT events MATCHES "\"event\":\"${name}\"")
    message(FATAL_ERROR "the event roulette's run sent no ${name}:\n${events}")
  endif()
endforeach()
if(NOT events MATCHES "\"event\":\"open_events_roulette\",[^\n]*\"page_name\":\"roulette_overview\"")
  message(FATAL_ERROR "the roulette window's first page is not reported as roulette_overview:\n${events}")
endif()
string(REGEX MATCHALL "\"event\":\"RouletteSpinned\"[^\n]*" spins "${events}")
list(LENGTH spins count)
if(NOT count EQUAL 1 OR NOT spins MATCHES "\"SpinCount\":1,\"SpinCumulativeCount\":1")
  message(FATAL_ERROR "one spin of one roll expected, got ${count}:\n${spins}")
endif()
hub_run("second start" --script "${AGAIN}")
