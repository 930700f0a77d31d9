# Debian's hardening, for every build (the package's included): what
# dpkg-buildflags gives a package with hardening=+all (the stack protector,
# fortified calls of the C library, read-only relocations bound at start-up)
# and the stack-clash and control-flow protections that Debian's own compiler
# does not turn on by itself. Measured against a build without them on
# bench_engine's one-thread rows, 1.5 % slower (geometric mean; the structural
# conditions' rows 2 to 4 %) and bench_win_distribution within the noise.
# Fortified calls need optimisation: a Debug build goes without them.
option(KLB_HARDENING "Build with the stack protector, fortified calls and BIND_NOW" ON)
if(KLB_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro,-z,now)
endif()
