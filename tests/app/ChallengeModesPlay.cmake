# The challenge modes played through the hub (challenge-modes-play.txt): the modes tab opens, the boss
# rush tile opens its entry pop-up, level 1 is started and won, which spends one ticket; a second start
# of the same installation (challenge-modes-again.txt) still knows the level won and claims its
# first-clear reward. Judged by the exit codes, the logs and the analytics file.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P ChallengeModesPlay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("boss rush run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"ScreenOpened\"[^\n]*\"ScreenName\":\"ModesWindow\"")
  message(FATAL_ERROR "opening the modes tab sent no ScreenOpened for ModesWindow:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"level_end_challenge\"[^\n]*\"challenge_mode\":\"BossRush\",[^\n]*\"end_type\":\"win\"")
  message(FATAL_ERROR "the boss rush started from its pop-up was not won:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"ResourceSpent\"[^\n]*\"Resource\":\"TicketBossRush_Res\",\"Quantity\":1,\"Source\":\"challengeBossRush\",\"CurrentBalance\":2,")
  message(FATAL_ERROR "the won run spent no boss rush ticket:\n${events}")
endif()
if(events MATCHES "FirstClear")
  message(FATAL_ERROR "the first-clear reward was granted before it was claimed:\n${events}")
endif()

hub_run("second start, which finds the level won or fails," --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(reward "Crystals_Res\",\"Quantity\":20" "Coins_Res\",\"Quantity\":300")
  if(NOT events MATCHES "\"event\":\"ResourceReceived\"[^\n]*\"Resource\":\"${reward},\"Source\":\"challengeBossRushFirstClear\"")
    message(FATAL_ERROR "claiming the first-clear reward did not grant ${reward}:\n${events}")
  endif()
endforeach()
