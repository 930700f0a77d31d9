# Debian's hardening, for every build (the package's included): what
# dpkg-buildflags gives a package with hardening=+all (the stack protector,
# fortified calls of the C library, read-only relocations bound at start-up)
# and the stack-clash and control-flow protections that Debian's own compiler
# does not turn on by itself. Each flag is added only where the compiler and
# linker take it for the target: clang refuses -fcf-protection outside x86
# and ignores -fstack-clash-protection on some, and a refused flag must not
# stop the build on Debian's other architectures.
# Measured against a build without them, same source, in instructions
# (callgrind; timings on a shared machine move by more than the cost):
# bench_engine's small one-thread runs (18 to 28 numbers) 0.8 to 2.3 % more,
# its runs on 45 numbers under conditions 0.1 to 0.6 %, BM_Ortogonale/2/80
# 0.04 %, bench_preview's recording 2 %. The engine's innermost steps go
# without the stack protector (KLB_NO_STACK_PROTECTOR, engine_plan.h): its
# canary there had cost 2 % on 22 numbers.
# Fortified calls need optimisation: a Debug build goes without them.
option(KLB_HARDENING "Build with the stack protector, fortified calls and BIND_NOW" ON)
if(KLB_HARDENING AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckCXXCompilerFlag)
  include(CheckLinkerFlag)
  include(CMakePushCheckState)
  # A flag the compiler only warns about (clang: "argument unused") is not
  # taken either. The checks run with the caller's own flags too (a -m32 or a
  # --target changes what the compiler takes), which are given back after.
  cmake_push_check_state()
  string(APPEND CMAKE_REQUIRED_FLAGS " -Werror")
  foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "KLB_CXX_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  check_linker_flag(CXX "-Wl,-z,relro,-z,now" KLB_LINK_HAS_RELRO_NOW)
  if(KLB_LINK_HAS_RELRO_NOW)
    add_link_options(-Wl,-z,relro,-z,now)
  endif()
  cmake_pop_check_state()
endif()
