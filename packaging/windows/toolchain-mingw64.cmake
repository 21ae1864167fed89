# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# thread model, which C++ threads and Qt need). The libraries cross-built
# into build-windows/deps are found first; the build machine's own never.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)
set(CMAKE_AR ${_triplet}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${_triplet}-ranlib CACHE FILEPATH "")
set(CMAKE_ASM_NASM_COMPILER nasm)

if(NOT VALUTOR_WINDOWS_DEPS AND DEFINED ENV{VALUTOR_WINDOWS_DEPS})
  set(VALUTOR_WINDOWS_DEPS $ENV{VALUTOR_WINDOWS_DEPS})
endif()
# The cross-built libraries before the MinGW ones Debian ships (zlib
# among them, which Wine pulls in).
set(CMAKE_FIND_ROOT_PATH ${VALUTOR_WINDOWS_DEPS} /usr/${_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests and helpers built here run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
