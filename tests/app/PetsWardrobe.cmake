# The pet wardrobe played through the hub (pets-wardrobe.txt): the bear unlocked, its circus skin
# unlocked with copies from the developer console and worn from the wardrobe; a second start of the
# same installation (pets-wardrobe-again.txt) finds the circus skin worn. Judged by the exit codes (a
# failed assertion ends the run with an error), the logs and the analytics file.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P PetsWardrobe.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("wardrobe run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"open_pets\"[^\n]*\"page_name\":\"pet_skin\"")
  message(FATAL_ERROR "opening the wardrobe sent no open_pets of the skins page:\n${events}")
endif()
hub_run("second start" --script "${AGAIN}")
