# What `cmake --install` lays out, and the .deb that `make package` builds from it with CPack.
#
# The program finds its data folder as ../share/quorvel beside its own folder bin/, so these
# two folder names are fixed here rather than taken from GNUInstallDirs.

set(QUORVEL_HOMEPAGE "https://quorvel.example.org" CACHE STRING
    "The program's web address, for the AppStream metainfo and the package")
set(QUORVEL_SCREENSHOT_URL "${QUORVEL_HOMEPAGE}/docs/screenshot.png" CACHE STRING
    "Where software centres fetch docs/screenshot.png from")
set(QUORVEL_MAINTAINER "The Quorvel developers <quorvel@example.org>" CACHE STRING
    "The package's maintainer")
set(QUORVEL_APPSTREAM_ID "org.example.quorvel")

# Installing and packing only copy what was built: `make package` builds first, and the package
# test must never rebuild the tree that other tests are running from.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS quorvel RUNTIME DESTINATION bin)
install(FILES packaging/quorvel.desktop DESTINATION share/applications)
install(FILES packaging/quorvel-mime.xml DESTINATION share/mime/packages RENAME quorvel.xml)
install(DIRECTORY assets/icons/hicolor DESTINATION share/icons)
configure_file(packaging/quorvel.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${QUORVEL_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${QUORVEL_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
# The installed plug-in folder: empty, for plug-ins that an administrator adds for every user.
# Its presence also tells the program that it runs installed.
install(DIRECTORY DESTINATION share/quorvel/plugins)
# File > New from Example lists these.
install(DIRECTORY examples/projects/ DESTINATION share/quorvel/examples
        FILES_MATCHING PATTERN "*.qvproj")
install(FILES README.md DESTINATION share/doc/quorvel)
install(DIRECTORY examples/plugins DESTINATION share/doc/quorvel/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Build AMX Mod X server plugins from events and commands")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorvel builds server plugins for AMX Mod X without writing Pawn by hand. Pick an event the "
    "server reacts to, put the commands it should run under it, answer the questions each one "
    "asks, and save: Quorvel writes one Pawn source file, ready for the AMX Mod X compiler.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fixed layout is measured for Arial; Liberation Sans has the same metrics.
# Qt's own words in its dialogs (file dialogs, message box buttons), in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
