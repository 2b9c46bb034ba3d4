# Cross build for 64-bit ARM Linux with Debian's cross compiler and the :arm64 library packages
# (installed by ./dev test-arm64). Programs of the build run under qemu-user, at build time (the content
# tools) and in the tests.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

find_program(GAME_ARM64_EMULATOR NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
# The guest's loader and libraries are the multiarch ones under /lib/aarch64-linux-gnu.
set(CMAKE_CROSSCOMPILING_EMULATOR ${GAME_ARM64_EMULATOR})

# Headers are shared between the architectures; libraries, CMake packages and pkg-config files are
# taken from the arm64 multiarch folders only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
