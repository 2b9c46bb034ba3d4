# Build settings of the test executables (game_test_target in tests/CMakeLists.txt).
#
# Their own sources compile at -O1 in a release build: most of a test batch's compile time is
# optimisation, and the code under test (the libraries) keeps -O2. A test batch compiles in about 70%
# of its -O2 time.
#
# GAME_PRECOMPILED_HEADERS (off by default) precompiles the test framework, the standard library and
# the engine headers most tests include. Measured on a game test batch, it halves the parsing but
# leaves the batch's time as it was (unity batches already parse each header once), and each
# executable's precompiled header takes half a minute and 150 MB. Never in the build of ./dev check,
# which compiles every source and header on its own so that a missing include shows.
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
  if(GAME_PRECOMPILED_HEADERS AND NOT GAME_HEADER_CHECK)
    target_precompile_headers(${target} PRIVATE ${GAME_TEST_PRECOMPILED_HEADERS})
  endif()
endfunction()
