# Build settings of the test executables (game_test_target in tests/CMakeLists.txt).
#
# Their own sources compile at -O1 in a release build (-O0 in the sanitizer build): most of a test
# batch's compile time is optimisation, and the code under test (the libraries) keeps -O2. A test batch
# compiles in about 70% of its -O2 time.
#
# GAME_PRECOMPILED_HEADERS (off by default) precompiles the test framework, the standard library and
# the engine headers most tests include. Measured on a game test batch, it halves the parsing but
# leaves the batch's time as it was (unity batches already parse each header once), and each
# executable's precompiled header takes half a minute and 150 MB. Never in the build of ./dev check,
# which compiles every source and header on its own so that a missing include shows: there only the
# test framework is precompiled (_game_precompile_test_framework below).
option(GAME_PRECOMPILED_HEADERS "Precompile the headers common to the tests" OFF)

set(GAME_TEST_PRECOMPILED_HEADERS
  <algorithm> <chrono> <cmath> <cstdint> <filesystem> <functional> <limits> <map> <memory> <optional>
  <set> <stdexcept> <string> <string_view> <thread> <unordered_map> <utility> <vector>
  <gtest/gtest.h> <gmock/gmock.h>
  [["engine/core/Exceptions.h"]] [["engine/core/Log.h"]] [["engine/async/Task.h"]]
  [["engine/di/Container.h"]] [["engine/di/ContainerBuilder.h"]] [["engine/scene/SceneObject.h"]]
  [["engine/scene/SceneSystem.h"]] [["engine/serialization/Json.h"]])

function(game_test_target target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  # In the sanitizer build the tests' own code is not optimised at all: a test batch compiles in half
  # its -O1 time there (110 against 220 s of CPU, 2 GB). The code under test is unoptimised there too,
  # except in a cross build, whose emulated tests keep it at -O1 (the top CMakeLists.txt).
  # GCC's may-be-uninitialised analysis gives false alarms on unoptimised instrumented code (in the
  # engine's inline headers); the release build keeps the warning.
  if(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -O0 $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  endif()
  # Coverage serves the fuzz targets only (cmake/ProjectOptions.cmake).
  set_target_properties(${target} PROPERTIES GAME_NO_FUZZ_COVERAGE ON)
  if(GAME_PRECOMPILED_HEADERS AND NOT GAME_HEADER_CHECK)
    target_precompile_headers(${target} PRIVATE ${GAME_TEST_PRECOMPILED_HEADERS})
  elseif(GAME_HEADER_CHECK)
    _game_precompile_test_framework(${target})
  endif()
endfunction()

# The build of ./dev check compiles each test source on its own, and the test framework's headers were
# a third of a test source's parse. There the framework alone is precompiled, and only sources that
# include it themselves get it (forced first): such a source sees the same headers either way, so all
# the forced framework could hide is a standard include missing from a project header that the source
# includes before the framework, and each of those headers is compiled alone by the header check
# (cmake/HeaderCheck.cmake checks alone the headers whose own source gets the framework first). A
# source that does not include the framework (a fixture's) is compiled as it stands.
set(GAME_TEST_FRAMEWORK_HEADER <gtest/gtest.h>)
function(_game_precompile_test_framework target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(framed)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    # Which sources get the framework depends on their text: a source that gains or drops the include
    # configures the check build again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    # Forced first, the framework is what the source sees only if nothing but includes, comments and
    # blank lines come before its own include of it.
    set(framework OFF)
    file(STRINGS ${path} lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^#include ${GAME_TEST_FRAMEWORK_HEADER}")
        set(framework ON)
        break()
      elseif(NOT line MATCHES "^[ \t]*(#include[ \t]|//|$)")
        break()
      endif()
    endforeach()
    if(framework)
      list(APPEND framed ${path})
    else()
      set_source_files_properties(${path} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  if(framed)
    target_precompile_headers(${target} PRIVATE ${GAME_TEST_FRAMEWORK_HEADER})
    set_property(GLOBAL APPEND PROPERTY GAME_FRAMEWORK_FIRST_SOURCES ${framed})
  endif()
endfunction()

# The tests of a test executable as ctests. One ctest per test in a normal build: each test runs in a
# process of its own there, and the shuffled run of ./dev test runs them all in one. The sanitizer
# build runs the same tests in GAME_SANITIZER_SHARDS processes per executable instead: what it looks
# for (memory errors, undefined behaviour, leaks) shows whatever the grouping, while starting one
# instrumented process per test cost most of its run (half a second of CPU each, for a few
# milliseconds of test).
# 0 gives the sanitizer build one ctest per test as well.
set(GAME_SANITIZER_SHARDS 24 CACHE STRING "Processes per test executable in the sanitizer build's ctest (0: one per test)")
function(game_discover_tests target)
  if(GAME_SANITIZE AND GAME_SANITIZER_SHARDS GREATER 0)
    math(EXPR last "${GAME_SANITIZER_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${target}_shard_${shard} COMMAND ${target} --gtest_brief=1)
      set_tests_properties(${target}_shard_${shard} PROPERTIES ENVIRONMENT
        "ENGINE_TEST_ROOT=${PROJECT_SOURCE_DIR};GAME_CONTENT_PACK_DIR=${GAME_CONTENT_PACK_DIR};GTEST_TOTAL_SHARDS=${GAME_SANITIZER_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ENGINE_TEST_ROOT=${PROJECT_SOURCE_DIR};GAME_CONTENT_PACK_DIR=${GAME_CONTENT_PACK_DIR}")
  endif()
endfunction()
