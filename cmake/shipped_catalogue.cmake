# The catalogue systems kept in files (ridotti\<key>.cna): one xz archive per
# family in data/catalogo, unpacked at build into data/catalogo/ridotti next to
# the executable together with their list (manifest.txt). The program reads
# that folder after the user's own ridotti folder and never copies it.
set(KLB_SHIPPED_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/data/catalogo)
file(GLOB KLB_CATALOGUE_ARCHIVES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/catalogo/*.tar.xz)
set(KLB_CATALOGUE_OUTPUTS)
foreach(archive IN LISTS KLB_CATALOGUE_ARCHIVES)
  get_filename_component(family ${archive} NAME_WE)
  set(stamp ${CMAKE_BINARY_DIR}/generated/catalogue/${family}.unpacked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KLB_SHIPPED_CATALOGUE_DIR}/ridotti
    COMMAND ${CMAKE_COMMAND} -E chdir ${KLB_SHIPPED_CATALOGUE_DIR}/ridotti
            ${CMAKE_COMMAND} -E tar xf ${archive}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${archive}
    COMMENT "Unpacking the catalogue files ${family}")
  list(APPEND KLB_CATALOGUE_OUTPUTS ${stamp})
endforeach()
set(manifest ${KLB_SHIPPED_CATALOGUE_DIR}/ridotti/manifest.txt)
add_custom_command(OUTPUT ${manifest}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/catalogo/manifest.txt ${manifest}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/catalogo/manifest.txt
  COMMENT "Copying the list of the catalogue files")
list(APPEND KLB_CATALOGUE_OUTPUTS ${manifest})
add_custom_target(klb_shipped_catalogue ALL DEPENDS ${KLB_CATALOGUE_OUTPUTS})
