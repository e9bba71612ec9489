# Installation as a desktop program and the Debian package made from it by CPack.
# Everything the programs read at run time (pictures, sounds, help pages, skins) is compiled
# into them as Qt resources, so only the programs and the desktop's own files are installed.
include(GNUInstallDirs)

set(KVR_APP_ID "com.norvale.kelvaro")
# Debian keeps manual pages and the changelog compressed at gzip's best, without a timestamp, so
# that a rebuilt package carries the same bytes.
find_program(KVR_GZIP gzip REQUIRED)

install(TARGETS kelvaro kelvaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Relocations resolved at start-up, so that they can be made read-only (Debian's hardening).
target_link_options(kelvaro PRIVATE LINKER:-z,now)
target_link_options(kelvaro-cli PRIVATE LINKER:-z,now)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KVR_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${PROJECT_SOURCE_DIR}/packaging/${KVR_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${KVR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${KVR_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${KVR_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}/${KVR_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page of kelvaro-cli is written from its own --help whenever the program changes.
set(KVR_MAN_PAGE ${PROJECT_BINARY_DIR}/packaging/kelvaro-cli.1.gz)
add_custom_command(OUTPUT ${KVR_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
        ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:kelvaro-cli> -DVERSION=${PROJECT_VERSION}
        -DGZIP=${KVR_GZIP} -DOUTPUT=${KVR_MAN_PAGE} -P ${PROJECT_SOURCE_DIR}/cmake/KvrManPage.cmake
    DEPENDS kelvaro-cli ${PROJECT_SOURCE_DIR}/cmake/KvrManPage.cmake
    COMMENT "Writing the manual page of kelvaro-cli"
    VERBATIM)

# The window program's manual page and the package's changelog, compressed as they are kept.
set(KVR_COMPRESSED_DOCS)
foreach(document kelvaro.1 changelog)
    set(compressed ${PROJECT_BINARY_DIR}/packaging/${document}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${KVR_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/${document} > ${compressed}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${document}
        VERBATIM)
    list(APPEND KVR_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(kvr_man_page ALL DEPENDS ${KVR_MAN_PAGE} ${KVR_COMPRESSED_DOCS})
install(FILES ${KVR_MAN_PAGE} ${PROJECT_BINARY_DIR}/packaging/kelvaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian's place for the licence and the changelog of a package.
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelvaro)

# The Debian package. dpkg-shlibdeps finds the libraries the programs link (Qt, libzip,
# libxlsxwriter, libcurl, libsodium, ...); what Qt loads by name at run time and the font the
# windows ask for are named here, because no linker records them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Norvale)
set(CPACK_PACKAGE_CONTACT "Norvale <kelvaro@norvale.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household money manager with Solar Hijri dates")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# scripts/package.sh strips while it stages; this strips a plain `cpack` in the build folder alike.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KVR_PUBLIC_URL})
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kelvaro keeps a family's cash and bank accounts, counterparties, payments,
receipts, transfers, cheques, loans and budgets in one SQLite file, with a
Persian right-to-left interface in which every date is a Solar Hijri date.
kelvaro-cli answers dates, balances, ledgers, reports and backups on the
command line.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6sql6-sqlite: the database driver; qt6-qpa-plugins: the X11 and Wayland window platforms.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins, fonts-noto-core")
# Qt's own Persian strings for the standard dialogs, and the sound output's media back end.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, gstreamer1.0-plugins-base")
include(CPack)

if(KVR_BUILD_TESTS)
    add_test(NAME tst_package COMMAND ${PROJECT_SOURCE_DIR}/tests/package/check-package.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(tst_package PROPERTIES TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8")
endif()
