# Configures a tiny project with the project's game_module() and checks what the configuration says:
#   cmake -DSOURCE=<project root> -DWORK=<folder> -DCASE=<name> -DCOMPILER=<c++> -DGENERATOR=<g> -P GameModuleCases.cmake
# The fixture's game/ holds Utils, Core, Core/Nested (a module of its own) and Meta/Shop; each case adds
# one fault, or none for "clean", which also checks what each include root shows.
set(root ${WORK}/${CASE})
file(REMOVE_RECURSE ${root})

set(modules
  "game_layers(Utils Core Meta)"
  "game_module(utils Utils)"
  "game_module(core Core DEPS utils)"
  "game_module(core_nested Core/Nested DEPS core)"
  "game_module(shop Meta/Shop DEPS core)")
set(sources Utils/Text.cpp Core/Clock.cpp Core/Nested/Server.cpp Meta/Shop/ShopModule.cpp)
set(extra "")

if(CASE STREQUAL "clean")
  set(expected_code 0)
elseif(CASE STREQUAL "stray_source")
  list(APPEND sources Levels/Level.cpp)
  set(expected "game/Levels/Level.cpp")
  set(expected_also "belong to no game module, so no target builds them")
elseif(CASE STREQUAL "source_built_twice")
  set(extra "add_library(extra STATIC \${CMAKE_CURRENT_SOURCE_DIR}/game/Core/Clock.cpp)\n")
  set(expected "game/Core/Clock.cpp is built by")
  set(expected_also "(game_core and extra|extra and game_core)")
elseif(CASE STREQUAL "folder_listed_twice")
  list(APPEND modules "game_module(again Core/Nested DEPS core)")
  set(expected "game/Core/Nested is listed by game_core_nested and game_again")
  set(expected_also "built twice")
elseif(CASE STREQUAL "cycle")
  list(TRANSFORM modules REPLACE "^game_module\\(core Core DEPS utils\\)$" "game_module(core Core DEPS utils shop)")
  set(expected "in a cycle")
  set(expected_also "core -> shop -> core")
elseif(CASE STREQUAL "two_folders")
  list(TRANSFORM modules REPLACE "^game_module\\(shop Meta/Shop DEPS core\\)$" "game_module(shop Meta/Shop Core/Nested DEPS core)")
  set(expected "game_module\\(shop\\) lists 2 folders \\(Meta/Shop, Core/Nested\\)")
  set(expected_also "a module is the home of one folder")
elseif(CASE STREQUAL "upward_dependency")
  list(TRANSFORM modules REPLACE "^game_module\\(core_nested Core/Nested DEPS core\\)$" "game_module(core_nested Core/Nested DEPS core shop)")
  set(expected "game_core_nested \\(layer Core\\) depends on game_shop of the higher layer Meta")
elseif(CASE STREQUAL "nested_without_dependency")
  list(APPEND modules "game_module(rates Core/Nested/Rates DEPS core)")
  list(APPEND sources Core/Nested/Rates/Rate.cpp)
  set(expected "game/Core/Nested/Rates of game_rates lies inside game/Core/Nested of game_core_nested, on which it does not depend")
elseif(CASE STREQUAL "undeclared_link")
  # The clock calls the shop through a declaration of its own: it compiles, and its link check fails.
  set(build_target game_core_links)
  set(clock_body "void OpenShop();\nvoid Tick() { OpenShop(); }\n")
  set(shop_body "void OpenShop() {}\n")
  set(expected "undefined (reference to|symbol:) .?OpenShop")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
if(NOT DEFINED expected_code)
  set(expected_code 1)
endif()

foreach(src IN LISTS sources)
  string(REGEX REPLACE "\\.cpp$" ".h" header "${src}")
  file(WRITE ${root}/game/${header} "#pragma once\n")
  set(body "")
  if(src STREQUAL "Core/Clock.cpp" AND DEFINED clock_body)
    set(body "${clock_body}")
  elseif(src STREQUAL "Meta/Shop/ShopModule.cpp" AND DEFINED shop_body)
    set(body "${shop_body}")
  endif()
  file(WRITE ${root}/game/${src} "#include \"game/${header}\"\n${body}")
endforeach()
list(JOIN modules "\n" module_lines)
file(WRITE ${root}/game/CMakeLists.txt "${module_lines}\n")
file(WRITE ${root}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(GameModulesFixture LANGUAGES CXX)
add_library(project_options INTERFACE)
include(${SOURCE}/cmake/Modules.cmake)
add_subdirectory(game)
${extra}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${root} -B ${root}/build -G ${GENERATOR}
  -DCMAKE_CXX_COMPILER=${COMPILER} -DGAME_MODULE_LINK_CHECKS=ON
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED build_target AND code EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${root}/build --target ${build_target}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
# Messages may be wrapped: compare with the blanks folded.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}${err}")
if((expected_code EQUAL 0 AND NOT code EQUAL 0) OR (NOT expected_code EQUAL 0 AND code EQUAL 0))
  message(FATAL_ERROR "${CASE}: the configuration (or build) exited with ${code}:\n${out}${err}")
endif()
foreach(text IN ITEMS "${expected}" "${expected_also}")
  if(text AND NOT flat MATCHES "${text}")
    message(FATAL_ERROR "${CASE}: the configuration does not say \"${text}\":\n${out}${err}")
  endif()
endforeach()

if(CASE STREQUAL "clean")
  # Each include root shows the module's own folders and those of its dependencies, and nothing else:
  # core sees Utils and its own Clock.h, but neither the nested module's folder nor the shop.
  set(include_roots ${root}/build/game-include)
  foreach(check IN ITEMS
      "core:game/Core/Clock.h:yes" "core:game/Utils/Text.h:yes" "core:game/Core/Nested/Server.h:no"
      "core:game/Meta/Shop/ShopModule.h:no" "core_nested:game/Core/Clock.h:yes"
      "core_nested:game/Core/Nested/Server.h:yes" "utils:game/Core/Clock.h:no" "shop:game/Core/Nested:no"
      "shop:game/Meta/Shop/ShopModule.h:yes")
    string(REPLACE ":" ";" check "${check}")
    list(GET check 0 module)
    list(GET check 1 path)
    list(GET check 2 visible)
    if(EXISTS ${include_roots}/game_${module}/${path})
      set(seen yes)
    else()
      set(seen no)
    endif()
    if(NOT seen STREQUAL visible)
      message(FATAL_ERROR "clean: game_${module} should see ${path}: ${visible}, sees it: ${seen}")
    endif()
  endforeach()
endif()
