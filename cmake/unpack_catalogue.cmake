# Unpacks one catalogue archive into DEST and dates every file it holds
# EPOCH (seconds since 1970): the archives carry no dates of their own, and a
# fixed date keeps two builds of the same sources alike.
# Usage: cmake -DARCHIVE=<file.tar.xz> -DDEST=<folder> -DEPOCH=<seconds> -P unpack_catalogue.cmake
foreach(var ARCHIVE DEST EPOCH)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "unpack_catalogue.cmake: ${var} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ARCHIVE}
                WORKING_DIRECTORY ${DEST} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${ARCHIVE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ARCHIVE}
                OUTPUT_VARIABLE names RESULT_VARIABLE rc)
string(STRIP "${names}" names)
string(REPLACE "\n" ";" names "${names}")
if(NOT rc EQUAL 0 OR names STREQUAL "")
  message(FATAL_ERROR "cannot list ${ARCHIVE}")
endif()
execute_process(COMMAND touch -d @${EPOCH} -- ${names}
                WORKING_DIRECTORY ${DEST} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot date the files of ${ARCHIVE}")
endif()
