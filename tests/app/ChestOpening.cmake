# Queued chests opened by taps over three starts of one installation: a chest still counting down opened
# for crystals through the chest window (chest-opening.txt), a second one opened for free once a later
# start finds the clock past its time (chest-opening-ready.txt, --clock-ahead), and both slots still empty
# at the third start (chest-opening-again.txt). The openings are reported: two with source "meta", one
# paid speed-up in crystals.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DREADY=... -DAGAIN=... [-DEMULATOR=...]
#     -P ChestOpening.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("paid opening run" --seed 1 --script "${PLAY}")
hub_run("ready chest run" --seed 2 --clock-ahead 1800 --script "${READY}")
hub_run("third start" --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"ChestOpened\"[^\n]*\"Source\":\"meta\"" opened "${events}")
list(LENGTH opened count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected two chests opened from the home screen, found ${count}:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"ChestSpeedUp\"[^\n]*\"TimeNew\":\"0\",\"Currency\":\"crytals\"")
  message(FATAL_ERROR "the paid opening is not reported as a speed-up in crystals:\n${events}")
endif()
if(events MATCHES "\"event\":\"ResourceSpent\"[^\n]*\"Source\":\"openChest\"")
  message(FATAL_ERROR "opening a chest charged the loot box's price:\n${events}")
endif()
