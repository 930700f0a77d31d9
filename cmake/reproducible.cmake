# The build users get (Release, the packages' build) names no folder of the
# machine it was built on: the checkout is "." and the build folder "build"
# in the line tables, in __FILE__ and in the split debug information's
# references, so that two checkouts at different paths give the same
# executable, build ID included (the linker hashes the debug sections too),
# and objects that ccache shares between checkouts say the same whoever
# compiled them. A debugger started in the checkout, with the build in
# build/ as ./scripts/run makes it, finds the sources and .dwo files as
# before; elsewhere `set substitute-path . /the/checkout` tells it. The
# other builds (tests, Debug) keep the real paths for debugging.
# The build folder's mapping comes last: GCC applies the last one that fits
# (clang the longer), and the build folder may lie inside the checkout.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. KLB_CXX_HAS_FILE_PREFIX_MAP)
if(KLB_CXX_HAS_FILE_PREFIX_MAP)
  add_compile_options(
    $<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>
    $<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>)
endif()
