# The program's own translation (data/traduzioni/*.ts): the texts of Qt's
# standard dialogs that Qt's Italian catalogue lacks, compiled with Qt's
# lrelease (package qt6-l10n-tools) into data/traduzioni beside the
# executable, like the other shipped files, and installed with them; dated
# KLB_FILES_EPOCH as the catalogue files are, so that two builds of the same
# sources pack the same file.
get_target_property(klb_qmake Qt6::qmake IMPORTED_LOCATION)
get_filename_component(klb_qt_bin "${klb_qmake}" DIRECTORY)
find_program(KLB_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${klb_qt_bin} /usr/lib/qt6/bin
             DOC "Qt's lrelease (package qt6-l10n-tools)" REQUIRED)
set(KLB_SHIPPED_TRANSLATIONS_DIR ${CMAKE_BINARY_DIR}/data/traduzioni)
file(GLOB KLB_TRANSLATION_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/traduzioni/*.ts)
set(KLB_TRANSLATIONS)
foreach(ts IN LISTS KLB_TRANSLATION_SOURCES)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${KLB_SHIPPED_TRANSLATIONS_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KLB_SHIPPED_TRANSLATIONS_DIR}
    COMMAND ${KLB_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
    COMMAND touch -d @${KLB_FILES_EPOCH} -- ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling the translation ${name}")
  list(APPEND KLB_TRANSLATIONS ${qm})
endforeach()
add_custom_target(klb_translations ALL DEPENDS ${KLB_TRANSLATIONS})
