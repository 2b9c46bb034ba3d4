# The inventory played through the hub (inventory-equip-upgrade.txt): the developer console adds coins
# and three gadgets, the Inventory tab opens, the first gadget is equipped from its part info window,
# the next one is upgraded with auto recycle; then a second start of the same installation
# (inventory-equip-upgrade-open.txt) finds the gadget in the first gadget slot. Judged by the exit
# codes, the logs and the analytics file.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DOPEN=... [-DEMULATOR=...] -P InventoryEquipUpgrade.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("inventory run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"ScreenOpened\"[^\n]*\"ScreenName\":\"InventoryWindow\"")
  message(FATAL_ERROR "showing the inventory sent no ScreenOpened for InventoryWindow:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"ItemEquipped\"[^\n]*\"ItemType\":\"Gadget\",\"ID\":\"Gadget_Coke\"")
  message(FATAL_ERROR "the part info window's Equip sent no ItemEquipped of the gadget:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"ItemUpgraded\"[^\n]*\"UpgradeLevelOld\":([0-9]+),\"UpgradeLevelNew\":([0-9]+)")
  message(FATAL_ERROR "the upgrade screen sent no ItemUpgraded with both levels:\n${events}")
endif()
if(NOT CMAKE_MATCH_2 GREATER CMAKE_MATCH_1)
  message(FATAL_ERROR "the upgrade went from level ${CMAKE_MATCH_1} to ${CMAKE_MATCH_2}:\n${events}")
endif()

hub_run("second start, which finds the gadget in its slot or fails," --script "${OPEN}")
