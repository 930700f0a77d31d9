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

# Two packages, as Debian does for large data: the program ("program") and
# the architecture-independent files it ships ("data": defaults, help pages,
# catalogue), which the program's package depends on.
install(TARGETS klb-estralia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# The same tree as data/ beside the executable in the build folder: the
# defaults and help pages, the catalogue files unpacked at build and the
# program's translation compiled at build.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/defaults/ DESTINATION ${KLB_INSTALL_SHAREDIR}
        COMPONENT data)
install(DIRECTORY ${KLB_SHIPPED_CATALOGUE_DIR} DESTINATION ${KLB_INSTALL_SHAREDIR}
        COMPONENT data)
install(DIRECTORY ${KLB_SHIPPED_TRANSLATIONS_DIR} DESTINATION ${KLB_INSTALL_SHAREDIR}
        COMPONENT data)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/klb-estralia.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
# Software centres list the program from its AppStream data.
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/example.c_seed_24260666.klb_estralia.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)

# The manual page, the changelog and the user's guide are installed
# compressed, as Debian's tools expect; gzip -n keeps the name and the date
# out, so the files stay the same from build to build. The user's guide is
# the README's user part, up to "Building and testing it": the developers'
# part stays in the source.
find_program(KLB_GZIP gzip REQUIRED)
set(KLB_DOCS_DIR ${CMAKE_BINARY_DIR}/generated/docs)
set(KLB_MAN_PAGE ${KLB_DOCS_DIR}/klb-estralia.1.gz)
set(KLB_CHANGELOG ${KLB_DOCS_DIR}/changelog.gz)
set(KLB_USER_GUIDE ${KLB_DOCS_DIR}/README.gz)
add_custom_command(OUTPUT ${KLB_MAN_PAGE} ${KLB_CHANGELOG} ${KLB_USER_GUIDE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KLB_DOCS_DIR}
  COMMAND ${KLB_GZIP} -9nc ${CMAKE_SOURCE_DIR}/data/man/klb-estralia.1 > ${KLB_MAN_PAGE}
  COMMAND ${KLB_GZIP} -9nc ${CMAKE_SOURCE_DIR}/data/package/changelog > ${KLB_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -DREADME=${CMAKE_SOURCE_DIR}/README.md -DOUT=${KLB_DOCS_DIR}/README
          -P ${CMAKE_SOURCE_DIR}/cmake/user_guide.cmake
  COMMAND ${KLB_GZIP} -9nf ${KLB_DOCS_DIR}/README
  DEPENDS ${CMAKE_SOURCE_DIR}/data/man/klb-estralia.1 ${CMAKE_SOURCE_DIR}/data/package/changelog
          ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/cmake/user_guide.cmake
  COMMENT "Compressing the manual page, the changelog and the user's guide")
add_custom_target(klb_docs ALL DEPENDS ${KLB_MAN_PAGE} ${KLB_CHANGELOG} ${KLB_USER_GUIDE})
install(FILES ${KLB_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
# The changelog's newest entry is the version being built.
file(STRINGS ${CMAKE_SOURCE_DIR}/data/package/changelog KLB_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KLB_CHANGELOG_TOP MATCHES "^klb-estralia \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "data/package/changelog does not begin with version ${PROJECT_VERSION}: "
                      "${KLB_CHANGELOG_TOP}")
endif()
# Each package carries the copyright file and the changelog in its own doc
# folder; the user's guide goes with the program.
foreach(pkg IN ITEMS klb-estralia klb-estralia-data)
  if(pkg STREQUAL "klb-estralia")
    set(component program)
  else()
    set(component data)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/data/package/copyright ${KLB_CHANGELOG}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${pkg} COMPONENT ${component})
endforeach()
install(FILES ${KLB_USER_GUIDE}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/klb-estralia COMPONENT program)

# The icon files are the window icon's drawing, written at build in every
# size the desktop looks for and as a scalable SVG file.
set(KLB_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
add_executable(klb-render-icon ${CMAKE_SOURCE_DIR}/src/app/render_icon.cpp)
find_package(Qt6 REQUIRED COMPONENTS Svg)
target_link_libraries(klb-render-icon PRIVATE klb_gui Qt6::Svg)
target_compile_options(klb-render-icon PRIVATE ${KLB_WARNINGS})
set(KLB_ICON_STAMP ${CMAKE_BINARY_DIR}/generated/icons.stamp)
add_custom_command(OUTPUT ${KLB_ICON_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KLB_ICONS_DIR}
  COMMAND klb-render-icon ${KLB_ICONS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${KLB_ICON_STAMP}
  DEPENDS klb-render-icon
  COMMENT "Drawing the program's icons")
add_custom_target(klb_icons ALL DEPENDS ${KLB_ICON_STAMP})
install(DIRECTORY ${KLB_ICONS_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT program)

# The Debian packages: dpkg-shlibdeps finds the libraries the program links
# (Qt 6, libxlsxwriter, FluidSynth); what it reads at run time is named here.
# The maintainer is a build setting; the placeholder stays the default.
set(KLB_PACKAGE_MAINTAINER
    "KLB-Estralia developers <maintainers@users.noreply.c-seed-24260666.example>"
    CACHE STRING "The Maintainer of the Debian packages (name <address>)")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME klb-estralia)
set(CPACK_PACKAGE_VENDOR "KLB-Estralia")
set(CPACK_PACKAGE_CONTACT "${KLB_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KLB_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Uncompressed: scripts/package packs each package again with dpkg-deb (xz),
# reproducibly, and so compresses once.
set(CPACK_DEBIAN_COMPRESSION_TYPE none)

# The first line of each description is its synopsis; every line stays
# within 80 characters.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME klb-estralia)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "systems for the Estralia lottery
KLB-Estralia develops the numbers you play into a system of six-number
columns, cuts it down with conditions or reduced systems from its
catalogue, prints slips and listings, checks the columns against draws
and studies the archive of past draws. Its interface is in Italian.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# Listings are set in the Liberation fonts; MIDI music needs a General MIDI
# sound font; Qt's own dialogs speak Italian with Qt's translations.
string(CONCAT CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "klb-estralia-data (= ${PROJECT_VERSION}), fonts-liberation2, qt6-translations-l10n, "
  "timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME klb-estralia-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "systems for the Estralia lottery (data files)
The files KLB-Estralia ships: the defaults copied into a new data folder,
the help pages and the catalogue of reduced systems, the same on every
architecture.")
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
# Version 1.0.0 was one package holding these files too: the data package
# takes them over from it, and an upgrade replaces that package with both.
# (Its Multi-Arch field, which CPack cannot write, is added by
# scripts/package.)
set(CPACK_DEBIAN_DATA_PACKAGE_BREAKS "klb-estralia (<< 1.1.0)")
set(CPACK_DEBIAN_DATA_PACKAGE_REPLACES "klb-estralia (<< 1.1.0)")
include(CPack)
