# Cross-builds the engine and carvex-batch for 64-bit Windows with Debian's mingw-w64 (POSIX
# threads, so std::thread and friends work), statically linked so each .exe runs alone. Tests
# and carvex-batch.exe run through Wine when it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CARVEX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CARVEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CARVEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${CARVEX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CARVEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(CARVEX_WINE NAMES wine wine64)
if(CARVEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CARVEX_WINE})
endif()
