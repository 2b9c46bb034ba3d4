# Runs the layering check on a small planted tree, never on the real one:
#   cmake -DCHECK=cmake/CheckLayers.cmake -DWORK=<folder> -DCASE=<name> -P CheckLayersCases.cmake
# The tree: the layers Utils, Core, Meta and Contexts; utils (Utils), core (Core, over utils), core_nested
# (Core/Nested, over core), shop (Meta/Shop, over core) and contexts (Contexts, over all); each file is
# "<path>=<include>,<include>". Each case plants one fault, or none for "clean".
set(root ${WORK}/${CASE})
file(REMOVE_RECURSE ${root})

set(modules
  "utils=Utils:"
  "core=Core:utils"
  "core_nested=Core/Nested:core"
  "shop=Meta/Shop:core"
  "contexts=Contexts:utils,core,core_nested,shop")
set(files
  "Utils/Text.h="
  "Core/Clock.h=game/Utils/Text.h"
  "Core/Nested/Server.h=game/Core/Clock.h"
  "Meta/Shop/ShopModule.h=game/Core/Clock.h"
  "Contexts/Root.cpp=game/Meta/Shop/ShopModule.h,game/Core/Nested/Server.h")

if(CASE STREQUAL "clean")
  set(expected_code 0)
  set(expected "layering ok")
elseif(CASE STREQUAL "undeclared_include")
  list(APPEND files "Meta/Shop/ShopWindow.cpp=game/Core/Nested/Server.h")
  set(expected "Meta/Shop/ShopWindow.cpp: game_shop includes game/Core/Nested/Server.h but does not depend on game_core_nested")
elseif(CASE STREQUAL "parent_includes_nested_module")
  list(APPEND files "Core/Saves.cpp=game/Core/Nested/Server.h")
  set(expected "Core/Saves.cpp: game_core includes game/Core/Nested/Server.h but does not depend on game_core_nested")
elseif(CASE STREQUAL "dependency_on_contexts")
  list(TRANSFORM modules REPLACE "^shop=Meta/Shop:core$" "shop=Meta/Shop:core,contexts")
  set(expected "game_shop depends on game_contexts: nothing may depend on the composition root")
elseif(CASE STREQUAL "utils_dependency")
  list(TRANSFORM modules REPLACE "^utils=Utils:$" "utils=Utils:shop")
  set(expected "game_utils depends on game_shop: the shared utilities depend on no other game module")
elseif(CASE STREQUAL "cycle")
  list(TRANSFORM modules REPLACE "^core=Core:utils$" "core=Core:utils,shop")
  set(expected "in a cycle: (core -> shop -> core|shop -> core -> shop)")
elseif(CASE STREQUAL "unknown_dependency")
  list(TRANSFORM modules REPLACE "^shop=Meta/Shop:core$" "shop=Meta/Shop:core,wallet")
  set(expected "game_shop depends on game_wallet, which no game_module declares")
elseif(CASE STREQUAL "upward_include")
  # Declared and included: the layers refuse it.
  list(TRANSFORM modules REPLACE "^core_nested=Core/Nested:core$" "core_nested=Core/Nested:core,shop")
  list(APPEND files "Core/Nested/Prices.cpp=game/Meta/Shop/ShopModule.h")
  set(expected "game_core_nested \\(layer Core\\) depends on game_shop of the higher layer Meta")
elseif(CASE STREQUAL "folder_cycle")
  # Two sibling modules whose files include each other, whatever they declare.
  list(APPEND modules "wallet=Meta/Wallet:core")
  list(TRANSFORM modules REPLACE "^contexts=(.*)$" "contexts=\\1,wallet")
  list(APPEND files "Meta/Wallet/Wallet.h=game/Meta/Shop/ShopModule.h" "Meta/Shop/ShopPrices.h=game/Meta/Wallet/Wallet.h")
  set(expected "the folders include one another in a cycle: game/Meta/(Shop -> game/Meta/Wallet -> game/Meta/Shop|Wallet -> game/Meta/Shop -> game/Meta/Wallet)")
elseif(CASE STREQUAL "nested_without_dependency")
  list(APPEND modules "rates=Core/Nested/Rates:core")
  list(APPEND files "Core/Nested/Rates/Rate.h=game/Core/Clock.h")
  set(expected "game/Core/Nested/Rates of game_rates lies inside game/Core/Nested of game_core_nested, on which it does not depend")
elseif(CASE STREQUAL "module_outside_the_layers")
  list(APPEND modules "levels=Levels:core")
  list(APPEND files "Levels/Level.h=game/Core/Clock.h")
  set(expected "game/Levels of game_levels lies in no layer \\(the layers: Utils, Core, Meta, Contexts\\)")
elseif(CASE STREQUAL "file_without_module")
  list(APPEND files "Levels/Level.h=")
  set(expected "game/Levels/Level.h: belongs to no game module")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
if(NOT DEFINED expected_code)
  set(expected_code 1)
endif()

set(rules "layers=Utils,Core,Meta,Contexts|")
foreach(m IN LISTS modules)
  string(APPEND rules "game/${m}|")
endforeach()
file(WRITE ${root}/rules.txt "${rules}")
foreach(entry IN LISTS files)
  string(REGEX REPLACE "=.*" "" file "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" includes "${entry}")
  string(REPLACE "," ";" includes "${includes}")
  set(text "#pragma once\n")
  foreach(inc IN LISTS includes)
    if(inc)
      string(APPEND text "#include \"${inc}\"\n")
    endif()
  endforeach()
  file(WRITE ${root}/game/${file} "${text}")
endforeach()
file(MAKE_DIRECTORY ${root}/engine)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DRULES=${root}/rules.txt -P ${CHECK}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Messages may be wrapped: compare with the blanks folded.
string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}${err}")
if((expected_code EQUAL 0 AND NOT code EQUAL 0) OR (NOT expected_code EQUAL 0 AND code EQUAL 0))
  message(FATAL_ERROR "${CASE}: the check exited with ${code}:\n${out}")
endif()
if(NOT out MATCHES "${expected}")
  message(FATAL_ERROR "${CASE}: the output does not say \"${expected}\":\n${out}")
endif()
