# A development battle of a first launch, headless: the script accepts the consent and waits while the
# run plays; the run must end as END with the run's end announced, the result stand-in holding the game,
# and the analytics lines of the start and the result pause recorded.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DSCRIPT=... -DBATTLE=Mode:Wave -DEND=RunEndType
#         [-DSCENES=Chapter1;Chapter2] [-DSEED=N] [-DLOG=pattern;...] [-DSAVED=Type.Name] [-DKILLS=N] [-DDROPS=ON -DWAVE_EXP=N] [-DEMULATOR=...] -P HeadlessBattle.cmake
# With SEED the run is seeded with it, so that what its random draws decide is the same on every run.
# With LOG (a list of patterns), each must be in the log.
# With SAVED (a record's type name), the run must have saved that record.
# With KILLS (the enemies its waves hold), the run's record must count every enemy that came out as shot.
# With DROPS, the kills' coins must have been credited: the record's collected coins are above 0; and the
# drops' experience, which goes to the run's levels at once rather than to the collected resources, must
# be in the run's gained experience: above what the waves' and chapters' rewards pay (WAVE_EXP).
file(REMOVE_RECURSE "${DATA}")
set(seed_args)
if(DEFINED SEED)
  set(seed_args --seed "${SEED}")
endif()
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}" --battle "${BATTLE}"
  ${seed_args} --script "${SCRIPT}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the ${BATTLE} run exited with ${code}:\n${log}")
endif()
string(REGEX MATCH "^[A-Za-z]+" mode "${BATTLE}")
set(order "Development battle: ${mode} from wave")
foreach(scene ${SCENES})
  string(APPEND order ".*Loading: ${scene}\n.*HUD shown \\(${mode}\\)")
endforeach()
string(APPEND order ".*Run ended: ${END}\n.*Run finished in ${mode}: the result screen holds the game")
if(NOT log MATCHES "${order}")
  message(FATAL_ERROR "the ${BATTLE} run did not play its scenes and end as ${END} in order:\n${log}")
endif()
string(REGEX MATCHALL "Run ended: " ends "${log}")
list(LENGTH ends count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the ${BATTLE} run ended ${count} times:\n${log}")
endif()
if(DEFINED KILLS)
  # A spawn skipped for a taken point never comes out: it is not there to be shot.
  string(REGEX MATCHALL "Skipped a spawn in level" skipped "${log}")
  list(LENGTH skipped skips)
  math(EXPR shot "${KILLS} - ${skips}")
  if(NOT log MATCHES "RunRecord {[^\n]*\"Kills\":${shot},")
    message(FATAL_ERROR "the ${BATTLE} run did not end with its ${shot} enemies shot:\n${log}")
  endif()
endif()
if(DROPS AND NOT log MATCHES "RunRecord {[^\n]*\"CollectedResources\":{[^}]*\"Coins_Res\":[1-9]")
  message(FATAL_ERROR "the ${BATTLE} run's record shows no coins collected from the kills' drops:\n${log}")
endif()
if(DROPS)
  if(NOT log MATCHES "RunRecord {[^\n]*\"Experience\":([0-9]+)")
    message(FATAL_ERROR "the ${BATTLE} run's record shows no experience:\n${log}")
  endif()
  if(NOT CMAKE_MATCH_1 GREATER "${WAVE_EXP}")
    message(FATAL_ERROR "the ${BATTLE} run gained ${CMAKE_MATCH_1} experience, no more than its rewards' ${WAVE_EXP}: the drops gave none:\n${log}")
  endif()
endif()
foreach(line ${LOG})
  if(NOT log MATCHES "${line}")
    message(FATAL_ERROR "the ${BATTLE} run did not log ${line}:\n${log}")
  endif()
endforeach()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the ${BATTLE} run logged errors:\n${log}")
endif()
if(DEFINED SAVED)
  file(GLOB saved "${DATA}/SaveData/${SAVED}.*")
  if(NOT saved)
    message(FATAL_ERROR "the ${BATTLE} run saved no ${SAVED}:\n${log}")
  endif()
endif()
set(file "${DATA}/AnalyticsEvents.jsonl")
if(NOT EXISTS "${file}")
  message(FATAL_ERROR "no AnalyticsEvents.jsonl in ${DATA}")
endif()
file(READ "${file}" events)
# The first load of the run reports the start once; the result stand-in pauses the battle.
foreach(line "\"event\":\"StartGame\",\"discarded\":true,\"parameters\":{\"RAM\":[0-9]+,\"Quality\":\"(High|Low)\",\"LoadingTime\":"
             "\"event\":\"game_launched\""
             "\"event\":\"GamePause\",\"discarded\":true,\"parameters\":{\"IsPause\":0,\"InBattlePause\":1,")
  if(NOT events MATCHES "${line}")
    message(FATAL_ERROR "AnalyticsEvents.jsonl lacks ${line}:\n${events}")
  endif()
endforeach()
foreach(line ${ANALYTICS})
  if(NOT events MATCHES "${line}")
    message(FATAL_ERROR "AnalyticsEvents.jsonl lacks ${line}:\n${events}")
  endif()
endforeach()
