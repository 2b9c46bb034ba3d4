# The Gym tab's golden upgrade played through (gym-golden-upgrade.txt): the card opens the window and a
# level of damage is bought, reported to the analytics; a second start of the same installation
# (gym-golden-upgrade-again.txt) opens the window again. GymGoldenUpgradeRecordTests then reads the
# record the second start saved.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P GymGoldenUpgrade.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the gym run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the gym run logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"open_fitness\"[^\n]*\"page_name\":\"bracing_mocktail\"")
  message(FATAL_ERROR "opening the golden upgrade sent no open_fitness of its page:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"GoldenUpgrade\"[^\n]*\"UpgradeType\":\"Damage\"[^\n]*\"DamageLevel\":1,")
  message(FATAL_ERROR "the damage level bought was not reported:\n${events}")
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
