# Installing the game as a desktop citizen, and its Debian package.
include(GNUInstallDirs)

install(TARGETS tenweeks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The art (share/tenweeks/art) and the two faces (share/tenweeks/fonts); the
# game finds them from its own folder as ../share/tenweeks.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tenweeks
        PATTERN "*.md" EXCLUDE)
install(FILES ${TENWEEKS_FONT_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tenweeks/fonts)
install(FILES ${PROJECT_SOURCE_DIR}/data/tenweeks.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.tenweeks.TenWeeks.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tenweeks.svg)

set(CPACK_PACKAGE_NAME tenweeks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ten Weeks developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lead a party through a ten-week election campaign")
set(CPACK_PACKAGE_CONTACT "Ten Weeks developers <tenweeks@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
