# The Gym tab's talent trees played through (gym-tree.txt): the card opens the trees' window, the attack
# tree's start node gets a level, reported to the analytics; a second start of the same installation
# (gym-tree-again.txt) opens the window again. GymTreeRecordTests then reads the record the second start
# saved.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P GymTree.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the trees run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the trees run logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"open_fitness\"[^\n]*\"page_name\":\"talent_trees\"")
  message(FATAL_ERROR "opening the talent trees sent no open_fitness of their page:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"TalentUnlocked\"[^\n]*\"Tree\":\"Attack\"[^\n]*\"TalentsCount\":1,")
  message(FATAL_ERROR "the talent bought was not reported:\n${events}")
endif()

execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
  --script "${AGAIN}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the second start exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the second start logged errors:\n${log}")
endif()
