# Every library comes from the system's packages (installed by ./dev); none is vendored.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
# Content bundles: CRC-32 (zlib); downloads (libcurl).
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
# The game server: calls over gRPC (generic calls on raw buffers, no generated code), MessagePack
# bodies, the save copy compressed as an LZ4 block.
pkg_check_modules(GRPCPP REQUIRED IMPORTED_TARGET grpc++)
find_package(msgpack REQUIRED CONFIG NAMES msgpack PATH_SUFFIXES msgpackc-cxx)
# Only the header-only encoder is used; it needs no Boost.
set_property(TARGET msgpackc-cxx APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS MSGPACK_NO_BOOST)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
# Font metrics and glyph rasterising (stb_truetype); images read and PNGs written (stb_image).
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# glTF meshes.
find_package(TinyGLTF REQUIRED)
# OpenGL and EGL function loading (EGL draws without a window: screenshots, image tests).
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
