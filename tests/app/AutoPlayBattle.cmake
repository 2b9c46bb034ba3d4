# A development battle played by auto play: the checks of HeadlessBattle.cmake, then the
# subscriptions the script took, the start of auto play, and what auto play did without a tap: the
# revive taken and no tap needed on the revive window.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... -DBATTLE=Mode:Wave -DEND=... -DSCENES=...
#         [-DANALYTICS=...] [-DLOGS=...] [-DEMULATOR=...] -P AutoPlayBattle.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessBattle.cmake)
set(order "Development subscription taken: SpeedyPass \\(source auto_play\\)\n"
          ".*Development subscription taken: NoAds \\(source auto_play\\)\n"
          ".*Auto play started\n"
          ".*Watched ReviveWindow. Proceed to Revive\n"
          ".*Run ended: ${END}\n")
string(JOIN "" order ${order})
if(NOT log MATCHES "${order}")
  message(FATAL_ERROR "auto play did not start and revive before the run ended:\n${log}")
endif()
# With LOGS, each pattern must match the run's log: what auto play did beyond the revive.
foreach(line ${LOGS})
  if(NOT log MATCHES "${line}")
    message(FATAL_ERROR "the ${BATTLE} run's log lacks ${line}:\n${log}")
  endif()
endforeach()
