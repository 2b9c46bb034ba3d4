# The hub's shop, settings and profile played through (hub-shop-settings.txt): the shop tab's free reward
# is taken and reported, the sound is switched off and the profile opens; a second start of the same
# installation (hub-shop-settings-again.txt) still has the sound off.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P HubShopSettings.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("shop and settings run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(event open_store PaymentCompleted open_profile)
  if(NOT events MATCHES "\"event\":\"${event}\"")
    message(FATAL_ERROR "the analytics file holds no ${event}:\n${events}")
  endif()
endforeach()
if(NOT events MATCHES "\"event\":\"PaymentCompleted\"[^\n]*\"ItemName\":\"Shop_GiftThenAd\",\"Currency\":\"Free\",\"Price\":0")
  message(FATAL_ERROR "the free reward's payment is not reported as free:\n${events}")
endif()

hub_run("second start" --script "${AGAIN}")
# The settings are stored again when the second start ends: a start that had lost them would store the
# sound on.
file(READ "${DATA}/Preferences.json" preferences)
if(NOT preferences MATCHES "IsSoundOn[^,]*false")
  message(FATAL_ERROR "the second start lost the sound's setting:\n${preferences}")
endif()
