# A development battle played by auto play: the checks of HeadlessBattle.cmake, then the
# subscriptions the script bought in their pop-ups, the start of auto play, and what auto play did without a tap: the
# revive taken and no tap needed on the revive window.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... -DBATTLE=Mode:Wave -DEND=... -DSCENES=...
#         [-DANALYTICS=...] [-DLOGS=...] [-DSEED=N] [-DEMULATOR=...] -P AutoPlayBattle.cmake
# With GADGET=Slot:Part the content pack is copied with that part added to the starting equipment; with
# CHALLENGE_KILLS=N the copy's hard-mode challenge needs N kills; with HARD_ENEMY=Template the copy's hard
# level sends that enemy in place of its brutes. The shipped content stays as it is.
#   cmake ... [-DGADGET=Gadget1:Gadget_Coke] [-DCHALLENGE_KILLS=N] [-DHARD_ENEMY=Enemy_Regular]
#         -P AutoPlayBattle.cmake
# Replaces every match of the regular expression `pattern` in the copy's file `path` by
# `replacement`; fails naming `what` when nothing matched.
function(patch_pack path pattern replacement what)
  file(READ "${pack}/${path}" text)
  string(REGEX REPLACE "${pattern}" "${replacement}" patched "${text}")
  if(patched STREQUAL text)
    message(FATAL_ERROR "${what} of ${path} could not be changed:\n${text}")
  endif()
  file(WRITE "${pack}/${path}" "${patched}")
endfunction()
if(DEFINED GADGET OR DEFINED CHALLENGE_KILLS OR DEFINED HARD_ENEMY)
  set(pack "${DATA}-content")
  file(REMOVE_RECURSE "${pack}")
  file(COPY "${CONTENT}/" DESTINATION "${pack}")
  if(DEFINED GADGET)
    string(REPLACE ":" ";" gadget "${GADGET}")
    list(GET gadget 0 slot)
    list(GET gadget 1 item)
    patch_pack(Configs/Parts/DefaultEquipmentData.json "\"defaultEquipment\": \\["
               "\"defaultEquipment\": [\n    {\"type\": \"${slot}\", \"item\": \"${item}\", \"grade\": \"Common\"},"
               "the starting equipment")
  endif()
  if(DEFINED CHALLENGE_KILLS)
    patch_pack(Configs/EffectCards/HardModeConfig.json "\"_baseChallengeRequirementAmount\": [0-9]+"
               "\"_baseChallengeRequirementAmount\": ${CHALLENGE_KILLS}" "the challenge requirement")
  endif()
  if(DEFINED HARD_ENEMY)
    patch_pack(Configs/Levels/Level_Hard_1.json "\"Enemy_HardBrute\"" "\"${HARD_ENEMY}\"" "the enemies")
  endif()
  set(CONTENT "${pack}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/HeadlessBattle.cmake)
set(order "Store: bought pelicanforge.speedy_pass_forever_30\n"
          ".*Store: bought pelicanforge.no_ads_pass_all_30\n"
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
if(DEFINED pack)
  file(REMOVE_RECURSE "${pack}")
endif()
