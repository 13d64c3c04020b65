# Cross-compiling for Windows x64 with Debian's MinGW-w64 (its posix-thread variant: Qt needs
# std::thread and friends). Used for Qt itself and for this project (scripts/build-windows.sh).
# IPCAM_MINGW_ROOTS lists further prefixes built for Windows (Qt, SQLite, libqrencode); they are
# searched like the MinGW sysroot, never the host's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix)
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix)

# try_compile projects read this file again: hand them the roots too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES IPCAM_MINGW_ROOTS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${IPCAM_MINGW_ROOTS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
