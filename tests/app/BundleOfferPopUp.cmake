# The bundle offers played through the hub (bundle-offer-popup.txt): a new player's first start pops the
# welcome offer up, which is closed, reopened from its home-tab button and bought; the analytics file holds
# the opening and the closing with its time and frame rate, and the purchase. A second start of the same
# installation (bundle-offer-popup-again.txt) finds the offer ended: nothing pops up over the home tab.
#   cmake -DGAME=... -DDATA=... -DCONTENT=... -DPLAY=... -DAGAIN=... [-DEMULATOR=...] -P BundleOfferPopUp.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HubRun.cmake)
file(REMOVE_RECURSE "${DATA}")
hub_run("bundle offer run" --seed 1 --script "${PLAY}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
set(product "pelicanforge.bundle_starter")
if(NOT events MATCHES "\"event\":\"OfferOpened\"[^\n]*\"OfferName\":\"${product}\"")
  message(FATAL_ERROR "the analytics file holds no opening of ${product}:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"OfferClosed\"[^\n]*\"OfferName\":\"${product}\",\"OpenTime\":[1-9][0-9]*,\"FrameRate\":[1-9]")
  message(FATAL_ERROR "the analytics file holds no closing of ${product} with its time and frame rate:\n${events}")
endif()
if(NOT events MATCHES "\"event\":\"ResourceReceived\"[^\n]*\"Resource\":\"Crystals_Res\",\"Quantity\":300,\"Source\":\"BundleOffers\"")
  message(FATAL_ERROR "the purchase granted no crystals from the bundle offers:\n${events}")
endif()
string(REGEX MATCHALL "\"event\":\"OfferOpened\"" opened "${events}")
list(LENGTH opened opened_first)

hub_run("second start" --script "${AGAIN}")
file(READ "${DATA}/AnalyticsEvents.jsonl" events)
string(REGEX MATCHALL "\"event\":\"OfferOpened\"" opened "${events}")
list(LENGTH opened opened_again)
if(NOT opened_again EQUAL opened_first)
  message(FATAL_ERROR "the second start opened an offer again (${opened_first} openings, then ${opened_again}):\n${events}")
endif()
