# Windows x64 from Debian: mingw-w64 with posix threads (std::thread). Libraries and headers
# come only from the Windows sysroot and the prefixes named in CMAKE_PREFIX_PATH, never from
# the Linux host. Prefixes of Windows libraries built here (Qt, libjpeg-turbo) are given as
# -DCMAKE_FIND_ROOT_PATH=...; the mingw sysroot is added to them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
