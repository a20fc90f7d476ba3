# Cross-builds for 64-bit Arm Linux with clang against a sysroot of Debian's arm64 packages
# (tools/arm64.sh makes one). Programs built here run on this machine under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

if(NOT MORVANTHEL_ARM64_SYSROOT)
    set(MORVANTHEL_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot")
endif()
set(MORVANTHEL_ARM64_SYSROOT "${MORVANTHEL_ARM64_SYSROOT}" CACHE PATH "The arm64 sysroot")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MORVANTHEL_ARM64_SYSROOT)
set(CMAKE_SYSROOT ${MORVANTHEL_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${MORVANTHEL_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# This machine's own linker knows no Arm; the project may pick mold later, which does.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it. The sysroot's own
# include folder must not come back as an -I: it would hide the C headers from libstdc++.
set(ENV{PKG_CONFIG_DIR} "")
set(ENV{PKG_CONFIG_SYSTEM_INCLUDE_PATH}
    "${MORVANTHEL_ARM64_SYSROOT}/usr/include:${MORVANTHEL_ARM64_SYSROOT}/usr/include/aarch64-linux-gnu")
set(ENV{PKG_CONFIG_SYSTEM_LIBRARY_PATH}
    "${MORVANTHEL_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu:${MORVANTHEL_ARM64_SYSROOT}/lib/aarch64-linux-gnu")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${MORVANTHEL_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    "${MORVANTHEL_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${MORVANTHEL_ARM64_SYSROOT}/usr/share/pkgconfig:${MORVANTHEL_ARM64_SYSROOT}/usr/lib/pkgconfig")

# Test discovery and CTest run the test programs through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${MORVANTHEL_ARM64_SYSROOT})
