# The quests played through the hub (quests-claim.txt): a first launch opens the quests window from the
# home tab and claims the daily login task; a second start (quests-again.txt) lists it as claimed; a
# development battle of the same installation (quests-battle.txt) then counts its kills. Judged by the
# exit codes, the logs and the analytics file; the saved records are checked by QuestsPlaySavesTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... -DBATTLE=... [-DEMULATOR=...] -P QuestsPlay.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the quests run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the quests run logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"QuestRewardCollected\"[^\n]*\"QuestId\":\"Daily_Login\"[^\n]*\"QuestType\":\"Daily\"")
  message(FATAL_ERROR "the claim sent no QuestRewardCollected of the login task:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"daily_quest\"[^\n]*\"quest_name\":\"Daily_Login\"")
  message(FATAL_ERROR "the claim sent no daily_quest of the login task:\n${events}")
endif()
file(COPY "${DATA}/SaveData" "${DATA}/DeviceId" DESTINATION "${DATA}/after-claim")

execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
  --script "${AGAIN}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the second start did not list the claimed task (exit ${code}):\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the second start logged errors:\n${log}")
endif()

execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --battle Main:0 --script "${BATTLE}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the battle exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the battle logged errors:\n${log}")
endif()
