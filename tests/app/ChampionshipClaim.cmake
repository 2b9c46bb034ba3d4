# The championship played through the hub: a first launch goes straight into a battle from the first wave
# (championship-battle.txt) and passes a few waves; a second start (championship-claim.txt) taps the
# hub's championship button, finds the main championship on the player's league and claims the first
# wave's free reward, drawn in SHOT; the wallet changes. ChampionshipClaimTests then finds the claim saved.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DBATTLE=... -DPLAY=... -DSHOT=... [-DEMULATOR=...] -P ChampionshipClaim.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("battle run" --seed 1 --battle Main:0 --script "${BATTLE}")
hub_run("championship run" --script "${PLAY}" --screenshot "${SHOT}")
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "the championship run wrote no screenshot ${SHOT}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"open_championship_battlepass\"[^\n]*\"source\":\"home\"")
  message(FATAL_ERROR "opening the championship sent no open_championship_battlepass from home:\n${events}")
endif()
if(NOT events MATCHES "\"Source\":\"MainChampionship_Tier1\"")
  message(FATAL_ERROR "the claim granted nothing under the league pass's id:\n${events}")
endif()
