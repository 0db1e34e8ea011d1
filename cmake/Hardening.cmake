# Debian's hardening, as dpkg-buildflags gives it with hardening=+all: the
# stack protector, _FORTIFY_SOURCE, format checks, full RELRO with BIND_NOW,
# and position-independent executables; also stack clash protection, which
# newer dpkg releases add on amd64 and hardening-check looks for already.
# Control-flow protection is left out: Debian 12's C library start files have
# none, so the program could not carry it. _FORTIFY_SOURCE needs optimisation,
# so Debug builds go without it; the sanitizer presets turn all of it off, as
# the sanitizers replace the very functions that _FORTIFY_SOURCE checks.
option(PONDREL_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(PONDREL_HARDENING)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
                      -Werror=format-security)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
