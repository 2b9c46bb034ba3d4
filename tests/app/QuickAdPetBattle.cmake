# A seeded campaign battle played by auto play, which takes the quick-ad offers: one of them grants a
# pet the player does not own, which joins the fight for its time and is credited with damage.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... -DBATTLE=Mode:Wave -DSEED=N -DEND=RunEndType
#         [-DEMULATOR=...] -P QuickAdPetBattle.cmake
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --battle "${BATTLE}"
  --seed "${SEED}" --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the ${BATTLE} run exited with ${code}:\n${log}")
endif()
if(NOT log MATCHES "Quick ad pet granted: [A-Za-z]+, ([A-Za-z]+)PetConfig\n.*Run ended: ${END}\n")
  message(FATAL_ERROR "the ${BATTLE} run with seed ${SEED} granted no pet before it ended as ${END}:\n${log}")
endif()
set(pet "${CMAKE_MATCH_1}")
if(NOT log MATCHES "RunRecord {[^\n]*\"DamageByPet\":{[^}]*\"${pet}\":[1-9]")
  message(FATAL_ERROR "the granted ${pet} dealt no damage in the ${BATTLE} run:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the ${BATTLE} run logged errors:\n${log}")
endif()
file(REMOVE_RECURSE "${DATA}")
