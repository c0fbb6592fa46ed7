# Debian's hardening flags, as `dpkg-buildflags` gives them with bindnow, so
# that the programs the package ships are built as Debian builds its own.
option(QUILVANE_HARDENING "Build with Debian's hardening flags" ON)
if(QUILVANE_HARDENING)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # _FORTIFY_SOURCE needs optimisation (it warns without it, and CI builds
  # with -Werror), and the sanitizers check those calls themselves. -U first:
  # a compiler that already defines it would warn of a redefinition.
  if(NOT QUILVANE_SANITIZE AND NOT QUILVANE_FUZZ)
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
