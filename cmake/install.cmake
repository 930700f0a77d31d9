# Installing the program as a Linux desktop program (cmake --install) and its
# Debian package (cpack, see scripts/package). The executable goes to bin, the
# files it ships to share/klb-estralia, its desktop entry and icons where the
# desktop looks for them.
include(GNUInstallDirs)

set(KLB_INSTALL_SHAREDIR ${CMAKE_INSTALL_DATADIR}/klb-estralia)
# The program finds its shipped files from its own folder, so that any prefix
# or staging folder (DESTDIR) works: beside it in a build tree, else here.
file(RELATIVE_PATH KLB_SHARE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/klb-estralia)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/gui/common/ShippedData.cpp PROPERTIES
  COMPILE_DEFINITIONS KLB_SHARE_FROM_BIN="${KLB_SHARE_FROM_BIN}")

install(TARGETS klb-estralia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The same tree as data/ beside the executable in the build folder: the
# defaults and help pages, and the catalogue files unpacked at build.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/defaults/ DESTINATION ${KLB_INSTALL_SHAREDIR})
install(DIRECTORY ${KLB_SHIPPED_CATALOGUE_DIR} DESTINATION ${KLB_INSTALL_SHAREDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/klb-estralia.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon files are the window icon's drawing, written at build in every
# size the desktop looks for.
set(KLB_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
add_executable(klb-render-icon ${CMAKE_SOURCE_DIR}/src/app/render_icon.cpp)
target_link_libraries(klb-render-icon PRIVATE klb_gui)
target_compile_options(klb-render-icon PRIVATE ${KLB_WARNINGS})
set(KLB_ICON_STAMP ${CMAKE_BINARY_DIR}/generated/icons.stamp)
add_custom_command(OUTPUT ${KLB_ICON_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KLB_ICONS_DIR}
  COMMAND klb-render-icon ${KLB_ICONS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KLB_ICON_STAMP}
  DEPENDS klb-render-icon
  COMMENT "Drawing the program's icons")
add_custom_target(klb_icons ALL DEPENDS ${KLB_ICON_STAMP})
install(DIRECTORY ${KLB_ICONS_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package: dpkg-shlibdeps finds the libraries it links (Qt 6,
# libxlsxwriter, FluidSynth); what it reads at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klb-estralia)
set(CPACK_PACKAGE_VENDOR "KLB-Estralia")
set(CPACK_PACKAGE_CONTACT "KLB-Estralia developers <maintainers@users.noreply.c-seed-24260666.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "systems for the Estralia lottery")
set(CPACK_PACKAGE_DESCRIPTION
  "KLB-Estralia develops the numbers you play into a system of six-number columns, cuts it
down with conditions or reduced systems from its catalogue, prints slips and listings,
checks the columns against draws and studies the archive of past draws.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Listings are set in the Liberation fonts; MIDI music needs a General MIDI
# sound font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
