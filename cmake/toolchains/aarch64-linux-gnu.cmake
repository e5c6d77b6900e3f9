# Cross-builds for 64-bit ARM Linux with Debian's cross compilers and the
# arm64 multiarch libraries (dpkg --add-architecture arm64). The programs the
# build and CTest run go through qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(LEXORN_TARGET_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${LEXORN_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${LEXORN_TARGET_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${LEXORN_TARGET_TRIPLET})

# Libraries and headers from the arm64 packages; programs (moc, uic, rcc,
# lrelease) from the build machine, where Debian's Qt tools are host tools.
set(CMAKE_FIND_ROOT_PATH /usr/${LEXORN_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# The build machine's pkg-config, reading the arm64 packages' .pc files.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${LEXORN_TARGET_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_program(LEXORN_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${LEXORN_QEMU_AARCH64}")
