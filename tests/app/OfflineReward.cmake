# The radar played over four starts of one installation: a first launch (offline-reward.txt), a
# development battle that unlocks the radar (offline-reward-battle.txt), the hub that starts its accrual
# (offline-reward-start.txt), and a start two hours later (--clock-ahead) whose radar window claims the
# accrued coins and experience (offline-reward-claim.txt).
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DBATTLE=... -DSTART=... -DCLAIM=...
#     [-DEMULATOR=...] -P OfflineReward.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("first launch" --seed 1 --script "${PLAY}")
hub_run("battle run" --seed 1 --battle Main:0 --script "${BATTLE}")
hub_run("radar start" --seed 1 --script "${START}")
file(GLOB saved "${DATA}/SaveData/*.OfflineRewardModuleState.*")
if(NOT saved)
  message(FATAL_ERROR "the radar's record was not stored")
endif()
hub_run("later start" --seed 1 --clock-ahead 7200 --script "${CLAIM}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"open_offline_radar\"")
  message(FATAL_ERROR "the radar window was not reported opened:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"collect_offline_radar\"")
  message(FATAL_ERROR "the radar's reward was not reported claimed:\n${events}")
endif()
if(NOT events MATCHES "\"Source\":\"offlineReward\"")
  message(FATAL_ERROR "no resource was received from the radar:\n${events}")
endif()
