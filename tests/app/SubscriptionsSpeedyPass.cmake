# The subscriptions played through the hub (subscriptions-speedy-pass.txt): the home tab's passes button
# opens the window of all passes and the permanent speedy pass is bought through the store; a second start
# of the same installation (subscriptions-speedy-pass-again.txt) still shows it active forever with its
# daily reward waiting. The data folder is kept for SubscriptionsHubTests.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P SubscriptionsSpeedyPass.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the subscriptions run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the subscriptions run logged errors:\n${log}")
endif()
if(NOT log MATCHES "Store: bought pelicanforge.speedy_pass_forever_30")
  message(FATAL_ERROR "the store sold no permanent speedy pass:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(event open_vip_passes PaymentCompleted purchase_source)
  if(NOT events MATCHES "\"event\":\"${event}\"")
    message(FATAL_ERROR "the analytics file holds no ${event}:\n${events}")
  endif()
endforeach()
if(NOT events MATCHES "\"event\":\"PaymentCompleted\"[^\n]*\"ItemName\":\"SpeedyPassForever\"")
  message(FATAL_ERROR "the pass's payment is not reported:\n${events}")
endif()

execute_process(COMMAND ${EMULATOR} ${GAME} --headless --data "${DATA}" --content "${CONTENT}"
  --script "${AGAIN}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the second start did not show the bought pass (exit ${code}):\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the second start logged errors:\n${log}")
endif()
