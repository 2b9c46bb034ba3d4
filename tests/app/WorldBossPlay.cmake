# The world boss played through the hub (world-boss-play.txt): the modes tab's world boss tile opens its
# entry pop-up, the battle is started and ends by time with its damage reported and one ticket spent; a
# second start of the same installation (world-boss-again.txt) shows the best damage of that battle.
# Judged by the exit codes, the logs and the analytics file.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P WorldBossPlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("world boss run" --seed 1 --script "${PLAY}")
if(NOT hub_log MATCHES "World boss entry: best damage -\n.*Loading: ChapterWorldBoss\n.*Run ended: Win\n.*WorldBossLoseScreen shown")
  message(FATAL_ERROR "the world boss was not entered from its pop-up and played to its result screen:\n${hub_log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"WorldBossResult\"[^\n]*\"Damage\":[1-9][0-9.]*,\"DefeatReason\":0,")
  message(FATAL_ERROR "the world boss battle reported no damage:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"ResourceSpent\"[^\n]*\"Resource\":\"TicketWorldBoss_Res\",\"Quantity\":1,\"Source\":\"challengeWorldBoss\",")
  message(FATAL_ERROR "the world boss battle spent no ticket:\n${events}")
endif()
hub_run("second start, which finds the best damage or fails," --script "${AGAIN}")
if(NOT hub_log MATCHES "World boss entry: best damage [1-9]")
  message(FATAL_ERROR "the second start lost the world boss's best damage:\n${hub_log}")
endif()
