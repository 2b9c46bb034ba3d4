# A first launch that plays a development battle of the campaign with combat mastery open
# (battle-main.txt): the run's end reports the equipped part groups' mastery to the analytics, and the
# run's experience is saved on those groups (MasteryBattleRecordTests reads the saved record).
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... [-DEMULATOR=...] -P MasteryBattle.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --battle Main:0
  --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the mastery battle exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the mastery battle logged errors:\n${log}")
endif()
if(NOT log MATCHES "Run ended: ")
  message(FATAL_ERROR "the mastery battle did not end:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"combat_mastery_feature\":\"[^\"]*ClassicChair_0[^\"]*\"")
  message(FATAL_ERROR "the run's end reported no mastery of the equipped chair:\n${events}")
endif()
