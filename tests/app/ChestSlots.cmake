# The home tab's chest row played through (chest-slots.txt): an empty slot's ad offer puts the ad chest
# into that slot, counting down; a second start of the same installation (chest-slots-again.txt) finds it
# there still, and the ad was reported with its placement.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P ChestSlots.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("chest slot run" --seed 1 --script "${PLAY}")
file(GLOB saved "${DATA}/SaveData/*.IdleMetaChestsState.*")
if(NOT saved)
  message(FATAL_ERROR "the chest slot run stored no chest queue")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "homeScreenChest")
  message(FATAL_ERROR "the slot's ad is not reported with its placement:\n${events}")
endif()
hub_run("second start" --script "${AGAIN}")
