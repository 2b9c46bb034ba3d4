# A development battle on an installation a first start made: it must exit 0 and its "LevelStarted"
# analytics line must name the default chair, weapon and gamepad with their tier, stars, shown level and
# rarity.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DEMULATOR=...] -P EquipmentBattle.cmake
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --battle Main:0
  --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the battle exited with ${code}:\n${out}${err}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
set(started "\"event\":\"LevelStarted\",[^\n]*\"Chair\":\"Chair_T1_Tier1_S1_L1_Common\",\"Gamepad\":\"Gamepad_Heal_Tier1_S1_L1_Common\",\"Weapon1\":\"Part_Laser_T1_Tier1_S1_L1_Common\"")
if(NOT events MATCHES "${started}")
  message(FATAL_ERROR "no LevelStarted line names the default parts:\n${events}")
endif()
