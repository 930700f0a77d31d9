# Compiles every translation unit of the core once more for a 32-bit target
# (-m32 -fsyntax-only), each with the command the build gives it in
# compile_commands.json: the core must build on Debian's 32-bit architectures
# (i386, armhf), where size_t is 32 bits wide and, say, std::min of a size_t
# and an int64_t does not compile. Where the compiler cannot build for 32 bits
# (on Debian without g++-multilib) it prints "no 32-bit toolchain" and the
# test is skipped. A build that names no unit of the core fails: a check that
# compiled nothing has found nothing.
# Usage: cmake -DCOMMANDS=<compile_commands.json> -DTARGET=<target> -DWORK=<dir>
#        [-DPCH=<header>|<header>...] -P core_32bit.cmake
foreach(var COMMANDS TARGET WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "core_32bit.cmake: -D${var}=... is missing")
  endif()
endforeach()
if(NOT EXISTS "${COMMANDS}")
  message(FATAL_ERROR "no ${COMMANDS}: configure with CMAKE_EXPORT_COMPILE_COMMANDS")
endif()
file(READ "${COMMANDS}" json)
string(JSON count LENGTH "${json}")

# The target's units: the commands whose object lands in its folder.
set(units)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON command ERROR_VARIABLE no_command GET "${json}" ${i} command)
  if(no_command)
    continue()
  endif()
  if(command MATCHES " -o CMakeFiles/${TARGET}\\.dir/[^ ]+ ")
    list(APPEND units ${i})
  endif()
endforeach()
list(LENGTH units n)
if(n EQUAL 0)
  message(FATAL_ERROR "${COMMANDS} names no unit of ${TARGET}")
endif()

# The arguments of unit I's command, without "-o FILE" and "-c", into OUT
# (the compiler first, the source last), its folder into DIR.
function(unit_arguments i out dir)
  string(JSON command GET "${json}" ${i} command)
  string(JSON folder GET "${json}" ${i} directory)
  separate_arguments(args UNIX_COMMAND "${command}")
  list(FIND args -o at)
  if(at GREATER_EQUAL 0)
    list(REMOVE_AT args ${at})
    list(REMOVE_AT args ${at})
  endif()
  list(REMOVE_ITEM args -c)
  set(${out} "${args}" PARENT_SCOPE)
  set(${dir} "${folder}" PARENT_SCOPE)
endfunction()

# The same compiler, once on a file of its own: can it build for 32 bits?
list(GET units 0 first)
string(JSON command GET "${json}" ${first} command)
separate_arguments(args UNIX_COMMAND "${command}")
list(GET args 0 compiler)
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/probe.cpp" "#include <cstdint>\n#include <string>\nstatic_assert(sizeof(void*) == 4);\n")
execute_process(COMMAND ${compiler} -m32 -fsyntax-only "${WORK}/probe.cpp"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(STATUS "no 32-bit toolchain for ${compiler} (Debian: g++-multilib): not checked")
  return()
endif()

# The standard headers every unit reads, precompiled once for 32 bits with
# the first unit's flags (the core's units share them): each unit then reads
# them in a moment, which halves the check's time. A unit whose flags differ
# passes over the header and reads the text, as does every unit where it
# could not be made.
set(pch_include)
if(DEFINED PCH AND NOT PCH STREQUAL "")
  string(REPLACE "|" ";" headers "${PCH}")
  set(text "")
  foreach(h IN LISTS headers)
    string(APPEND text "#include ${h}\n")
  endforeach()
  file(WRITE "${WORK}/std32.h" "${text}")
  unit_arguments(${first} args dir)
  list(POP_FRONT args)
  list(POP_BACK args)  # the unit's source
  execute_process(COMMAND ${compiler} -m32 ${args} -x c++-header "${WORK}/std32.h"
                          -o "${WORK}/std32.h.gch"
    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(pch_include -include "${WORK}/std32.h")
  endif()
endif()

set(failed 0)
foreach(i IN LISTS units)
  string(JSON unit GET "${json}" ${i} file)
  unit_arguments(${i} args dir)  # no object: the source alone is checked
  list(POP_FRONT args compiler)
  execute_process(COMMAND ${compiler} -m32 -fsyntax-only ${pch_include} ${args}
    WORKING_DIRECTORY "${dir}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message("${unit}: does not compile for 32 bits:\n${out}")
    math(EXPR failed "${failed} + 1")
  elseif(out)
    message("${unit}:\n${out}")
  endif()
endforeach()
if(failed GREATER 0)
  message(FATAL_ERROR "${failed} of ${n} units of ${TARGET} do not compile for 32 bits")
endif()
message(STATUS "${n} units of ${TARGET} compile for 32 bits")
