# What keeps a build from scratch short (CI builds from scratch on two cores),
# none of it changing what is built: the linker, where the debug information
# goes, and headers from outside the project compiled once per kind of target.

# lld, where installed (scripts/setup installs it), links in a fraction of the
# time of the default linker; without it the default one links.
option(KLB_USE_LLD "Link with lld when it is installed" ON)
include(CheckLinkerFlag)
if(KLB_USE_LLD)
  check_linker_flag(CXX "-fuse-ld=lld" KLB_LINK_LLD)
  if(KLB_LINK_LLD)
    add_link_options(-fuse-ld=lld)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld)
  endif()
endif()

# The debug information stays beside each object (.dwo, split DWARF): a link
# copies none of it, and the tests, benchmarks and tools that each link the
# whole core do not each carry a copy of its debug information. Debuggers
# read the .dwo files where the build left them (a Release build's from its
# build folder: cmake/reproducible.cmake).
option(KLB_SPLIT_DWARF "Keep the debug information in .dwo files beside the objects" ON)
if(KLB_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:Debug,Release,RelWithDebInfo>:-gsplit-dwarf>)
else()
  # Full debug information in every executable: compressed, a build tree
  # takes less than half the disk.
  check_linker_flag(CXX "-Wl,--compress-debug-sections=zstd" KLB_LINK_ZSTD)
  if(KLB_LINK_ZSTD)
    add_link_options(-Wl,--compress-debug-sections=zstd)
  endif()
endif()
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# Line tables and function names (-g1) in place of full debug information in
# the optimised builds: backtraces, profiles and sanitizer reports keep their
# file and line, and every file compiles in about a third less time. A Debug
# build keeps full information for stepping through locals.
add_compile_options($<$<CONFIG:Release,RelWithDebInfo>:-g1>)

# Precompiled headers, for the windows and the tests: only headers from
# outside the project (the standard library, GoogleTest, Qt), so that no
# change in the project rebuilds one. (The core's files gain little from one.)
# CMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them (to check that every
# file includes what it uses).
set(KLB_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdio> <filesystem>
  <functional> <map> <memory> <mutex> <optional> <set> <span> <stop_token>
  <string> <string_view> <vector>)
set(KLB_PCH_QT <QtWidgets/QtWidgets>)

# Qt (the widgets and what they stand on) and the standard library, for a
# target of the windows; extra Qt modules after the target (e.g. Test).
function(klb_precompile_qt target)
  set(headers ${KLB_PCH_STD} ${KLB_PCH_QT})
  foreach(module IN LISTS ARGN)
    list(APPEND headers <Qt${module}/Qt${module}>)
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# The tests' own code is compiled for debugging (-Og, with its debug
# information): it takes half the time of -O2 to compile, and the code under
# test, in the libraries, keeps the optimisation of the program.
set(KLB_TEST_OPTIMISATION $<$<NOT:$<CONFIG:Debug>>:-Og>)
