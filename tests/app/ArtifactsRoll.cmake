# The artifacts played through (artifacts-roll.txt): the Gym tab's card opens the artifacts window and a
# roll into an empty slot attunes the artifact at once, reported to the analytics; a second start of the
# same installation (artifacts-roll-again.txt) opens the window again. ArtifactsRollRecordTests then
# reads the record the second start saved.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P ArtifactsRoll.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("artifacts run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"ArtifactReceived\"[^\n]*\"GainFrom\":\"roulette\",\"IsEquipped\":true,\"IsAuto\":false")
  message(FATAL_ERROR "the roll into an empty slot was not reported as an attuned artifact:\n${events}")
endif()
hub_run("second start" --script "${AGAIN}")
