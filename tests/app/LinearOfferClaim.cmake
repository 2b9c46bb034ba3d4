# The welcome path of linear offers played through the shop tab (linear-offer-claim.txt): its free first
# box is taken and one ad of the next box watched; a second start of the same installation
# (linear-offer-claim-again.txt) finds the path on that ad box with the ad counted, completes and claims
# it. Each box is paid out once.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P LinearOfferClaim.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("linear offer run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
if(NOT events MATCHES "\"event\":\"PaymentCompleted\"[^\n]*\"ItemName\":\"LinearOffer_Welcome_Item1\"")
  message(FATAL_ERROR "the free box's claim is not reported:\n${events}")
endif()

hub_run("second start" --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
foreach(item LinearOffer_Welcome_Item1 LinearOffer_Welcome_Item2)
  string(REGEX MATCHALL "\"event\":\"PaymentCompleted\"[^\n]*\"ItemName\":\"${item}\"" claims "${events}")
  list(LENGTH claims count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${item} was paid out ${count} times over the two starts:\n${events}")
  endif()
endforeach()
