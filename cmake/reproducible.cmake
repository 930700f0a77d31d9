# The build users get (Release, the packages' build) names no folder of the
# machine it was built on: in the line tables, in __FILE__ and in the split
# debug information's references the build folder is "." and the checkout
# is named from it (".." for build/), so that two checkouts at different
# paths give the same executable, build ID included (the linker hashes the
# debug sections too), and the objects that ccache shares between checkouts
# say the same whoever compiled them. A debugger started in the build folder
# finds the sources and the .dwo files; one started elsewhere does not. The
# other builds (the tests' RelWithDebInfo, Debug) keep the real paths.
# The build folder's mappings come last: GCC applies the last one that fits
# (clang the longer), and the build folder usually lies inside the checkout.
# A file below the build folder (the unity batches, Qt's generated sources)
# is named from it without "./" ("CMakeFiles/..."), as ccache names it when
# it rewrites the compiler's arguments relative to the build folder, so that
# a build with the compiler cache and one without give the same bytes; the
# folder itself (the compilation folder) is ".", which that mapping misses.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. KLB_CXX_HAS_FILE_PREFIX_MAP)
if(KLB_CXX_HAS_FILE_PREFIX_MAP)
  file(RELATIVE_PATH KLB_SOURCE_FROM_BUILD ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  string(REGEX REPLACE "/$" "" KLB_SOURCE_FROM_BUILD "${KLB_SOURCE_FROM_BUILD}")
  if(KLB_SOURCE_FROM_BUILD STREQUAL "")
    set(KLB_SOURCE_FROM_BUILD .)
  endif()
  add_compile_options(
    $<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=${KLB_SOURCE_FROM_BUILD}>
    $<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=.>
    $<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=>)
endif()
