# The hub's shop, settings and profile played through (hub-shop-settings.txt): the shop tab's free reward
# is taken and reported, the sound is switched off and the profile opens; a second start of the same
# installation (hub-shop-settings-again.txt) still has the sound off.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P HubShopSettings.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND ${EMULATOR} ${GAME} --headless --seed 1 --data "${DATA}" --content "${CONTENT}"
  --script "${PLAY}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the shop and settings run exited with ${code}:\n${log}")
endif()
if(log MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "the shop and settings run logged errors:\n${log}")
endif()
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(event open_store PaymentCompleted open_profile)
  if(NOT events MATCHES "\"event\":\"${event}\"")
    message(FATAL_ERROR "the analytics file holds no ${event}:\n${events}")
  endif()
endforeach()
if(NOT events MATCHES "\"event\":\"PaymentCompleted\"[^\n]*\"ItemName\":\"Shop_GiftThenAd\",\"Currency\":\"Free\",\"Price\":0")
  message(FATAL_ERROR "the free reward's payment is not reported as free:\n${events}")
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
# The settings are stored again when the second start ends: a start that had lost them would store the
# sound on.
file(READ "${DATA}/Preferences.json" preferences)
if(NOT preferences MATCHES "IsSoundOn[^,]*false")
  message(FATAL_ERROR "the second start lost the sound's setting:\n${preferences}")
endif()
