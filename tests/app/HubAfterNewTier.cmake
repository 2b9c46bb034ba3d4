# The hub opened after a campaign battle that reached the next tier (its data: DATA, copied to DATA-hub),
# before the new tier's downloadable environment was ever fetched: the hub opens, standing in the first
# tier's environment, and says so in a warning.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DEMULATOR=...] -P HubAfterNewTier.cmake
set(battle_data "${DATA}")
set(DATA "${battle_data}-hub")
file(REMOVE_RECURSE "${DATA}")
file(COPY "${battle_data}/" DESTINATION "${DATA}")
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
hub_run("hub start after the new tier" --script "${SCRIPT}")
