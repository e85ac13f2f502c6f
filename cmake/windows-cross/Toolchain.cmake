# Clang from Debian 12, with the MinGW headers and libraries that prepare.sh unpacks.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

get_filename_component(windows_deps "${CMAKE_CURRENT_LIST_DIR}/../../build/deps/windows" ABSOLUTE)
set(gcc_folder "${windows_deps}/mingw/usr/lib/gcc/x86_64-w64-mingw32ucrt/14")

set(CMAKE_SYSROOT "${windows_deps}/mingw/usr/x86_64-w64-mingw32ucrt")
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_RC_FLAGS_INIT "--target=pe-x86-64 -I \"${CMAKE_SYSROOT}/include\"")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(CMAKE_CXX_FLAGS_INIT "-nostdinc++")
foreach(folder IN ITEMS "" /x86_64-w64-mingw32ucrt /backward)
    string(APPEND CMAKE_CXX_FLAGS_INIT " -isystem \"${gcc_folder}/include/c++${folder}\"")
endforeach()

foreach(kind IN ITEMS EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld-19 -static -pthread -L\"${gcc_folder}\"")
endforeach()

set(CMAKE_FIND_ROOT_PATH "${windows_deps}/codecs")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_PREFIX_PATH "${windows_deps}/codecs")
