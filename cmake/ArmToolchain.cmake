# 32-bit ARM, against the sysroot that tools/arm-sysroot.sh makes. The programs run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

if(DEFINED ENV{LW_ARM_SYSROOT})
    set(CMAKE_SYSROOT $ENV{LW_ARM_SYSROOT})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(CMAKE_SYSROOT $ENV{XDG_CACHE_HOME}/lwclient/armhf-sysroot)
else()
    set(CMAKE_SYSROOT $ENV{HOME}/.cache/lwclient/armhf-sysroot)
endif()
if(NOT EXISTS ${CMAKE_SYSROOT})
    message(FATAL_ERROR "There is no ARM sysroot in ${CMAKE_SYSROOT}: run tools/setup.sh --ci and tools/arm-sysroot.sh")
endif()

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CMAKE_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

# The libraries' own dependencies are found at run time, by the sysroot's loader.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--allow-shlib-undefined)
# With emulated NEON, Mesa's software renderer samples the wrong texels.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${CMAKE_SYSROOT} -cpu cortex-a15,neon=off)
set(LW_JRE ${CMAKE_SYSROOT}/usr/lib/jvm/java-17-openjdk-armhf)
