# Every library comes from the system's packages (installed by ./dev); none is vendored.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)

# _game_split_flags(<flags> <prefix> <folders> <others>): the folders of the flags that start with
# <prefix> ("-I", "-L") and the other flags, in their order.
function(_game_split_flags flags prefix folders_out others_out)
  set(folders)
  set(others)
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^${prefix}(.+)")
      list(APPEND folders "${CMAKE_MATCH_1}")
    else()
      list(APPEND others "${flag}")
    endif()
  endforeach()
  set(${folders_out} "${folders}" PARENT_SCOPE)
  set(${others_out} "${others}" PARENT_SCOPE)
endfunction()

# game_pkg_config_target(<name> <module>): the imported target PkgConfig::<name> of a pkg-config module
# from its --cflags and --libs alone, as they are (the linker finds the libraries), kept in the cache so
# that a reconfiguration asks nothing.
function(game_pkg_config_target name module)
  foreach(kind cflags libs)
    if(NOT DEFINED GAME_PKG_${name}_${kind})
      execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --${kind} ${module} RESULT_VARIABLE result
                      OUTPUT_VARIABLE output ERROR_VARIABLE error OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config cannot give the ${kind} of ${module} (its -dev package?): ${error}")
      endif()
      set(GAME_PKG_${name}_${kind} "${output}" CACHE INTERNAL "pkg-config --${kind} ${module}")
    endif()
  endforeach()
  separate_arguments(cflags UNIX_COMMAND "${GAME_PKG_${name}_cflags}")
  separate_arguments(libs UNIX_COMMAND "${GAME_PKG_${name}_libs}")
  _game_split_flags("${cflags}" -I includes options)
  _game_split_flags("${libs}" -L directories items)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_COMPILE_OPTIONS "${options}" INTERFACE_LINK_DIRECTORIES "${directories}"
    INTERFACE_LINK_LIBRARIES "${items}")
  message(STATUS "${module}: flags from pkg-config")
endfunction()

# Content bundles: CRC-32 (zlib); downloads (libcurl).
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
# The game server: calls over gRPC (generic calls on raw buffers, no generated code), MessagePack
# bodies, the save copy compressed as an LZ4 block.
# grpc++'s pkg-config file pulls in every abseil library's, and pkg-config takes one to two seconds to
# walk them for each question: pkg_check_modules asks a dozen (half a minute of every new build
# folder's configuration). Two questions give the same target.
game_pkg_config_target(GRPCPP grpc++)
find_package(msgpack REQUIRED CONFIG NAMES msgpack PATH_SUFFIXES msgpackc-cxx)
# Only the header-only encoder is used; it needs no Boost.
set_property(TARGET msgpackc-cxx APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS MSGPACK_NO_BOOST)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
# Font metrics and glyph rasterising (stb_truetype); images read and PNGs written (stb_image).
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# glTF meshes.
find_package(TinyGLTF REQUIRED)
# Where lines of text may break, by each language's rules (the UI); culture data (the game's formats).
find_package(ICU REQUIRED COMPONENTS uc i18n)
# OpenGL and EGL function loading (EGL draws without a window: screenshots, image tests).
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
