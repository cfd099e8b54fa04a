# The board's architecture from Debian's own cross compiler and the :armhf
# libraries that multiarch installs beside the host's
# (scripts/install-deps-armhf.sh). Test executables run under qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ZEL_ARMHF_TRIPLET arm-linux-gnueabihf)

set(CMAKE_C_COMPILER ${ZEL_ARMHF_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ZEL_ARMHF_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ZEL_ARMHF_TRIPLET})

# Multiarch keeps the armhf libraries under /usr/lib/arm-linux-gnueabihf of
# the host's own root, so the root is /; only the programs the build runs
# come from the host.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${ZEL_ARMHF_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# GCC notes where the argument passing of some types changed in GCC 7.1;
# everything here is built by one compiler, so the notes say nothing.
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi")

# qemu-arm finds the armhf loader and libraries in / through multiarch.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)

# Debian's yaml-cpp headers package is not co-installable for two
# architectures; the host's headers (the same on both) go with the armhf
# runtime library, which lacks only its unversioned link name.
set(_zel_yaml /usr/lib/${ZEL_ARMHF_TRIPLET}/libyaml-cpp.so.0.7)
if(NOT EXISTS /usr/lib/${ZEL_ARMHF_TRIPLET}/libyaml-cpp.so AND EXISTS ${_zel_yaml})
  set(_zel_links ${CMAKE_BINARY_DIR}/armhf-link-names)
  file(MAKE_DIRECTORY ${_zel_links})
  file(CREATE_LINK ${_zel_yaml} ${_zel_links}/libyaml-cpp.so SYMBOLIC)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${_zel_links}")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "-L${_zel_links}")
  set(CMAKE_MODULE_LINKER_FLAGS_INIT "-L${_zel_links}")
endif()
