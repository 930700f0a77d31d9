# The catalogue systems kept in files (ridotti\<key>.cna): one xz archive per
# family in data/catalogo, unpacked at build into data/catalogo/ridotti next to
# the executable together with their list (manifest.txt). The program reads
# that folder after the user's own ridotti folder and never copies it.
#
# The files are dated KLB_FILES_EPOCH: $SOURCE_DATE_EPOCH when set (as for a
# reproducible build), else the last commit that changed the catalogue, else
# the date of its list.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KLB_FILES_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct -- data/catalogo
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE KLB_FILES_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE rc ERROR_QUIET)
    if(NOT rc EQUAL 0)
      set(KLB_FILES_EPOCH "")
    endif()
  endif()
  if(NOT KLB_FILES_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP ${CMAKE_SOURCE_DIR}/data/catalogo/manifest.txt KLB_FILES_EPOCH "%s" UTC)
  endif()
endif()
set(KLB_SHIPPED_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/data/catalogo)
file(GLOB KLB_CATALOGUE_ARCHIVES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/catalogo/*.tar.xz)
set(KLB_CATALOGUE_OUTPUTS)
foreach(archive IN LISTS KLB_CATALOGUE_ARCHIVES)
  get_filename_component(family ${archive} NAME_WE)
  set(stamp ${CMAKE_BINARY_DIR}/generated/catalogue/${family}.unpacked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DARCHIVE=${archive} -DDEST=${KLB_SHIPPED_CATALOGUE_DIR}/ridotti
            -DEPOCH=${KLB_FILES_EPOCH} -P ${CMAKE_SOURCE_DIR}/cmake/unpack_catalogue.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${archive} ${CMAKE_SOURCE_DIR}/cmake/unpack_catalogue.cmake
    COMMENT "Unpacking the catalogue files ${family}")
  list(APPEND KLB_CATALOGUE_OUTPUTS ${stamp})
endforeach()
set(manifest ${KLB_SHIPPED_CATALOGUE_DIR}/ridotti/manifest.txt)
add_custom_command(OUTPUT ${manifest}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/catalogo/manifest.txt ${manifest}
  COMMAND touch -d @${KLB_FILES_EPOCH} -- ${manifest}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/catalogo/manifest.txt
  COMMENT "Copying the list of the catalogue files")
list(APPEND KLB_CATALOGUE_OUTPUTS ${manifest})
add_custom_target(klb_shipped_catalogue ALL DEPENDS ${KLB_CATALOGUE_OUTPUTS})
