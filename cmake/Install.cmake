# Installation (`make install`), the desktop integration files and the Debian
# package (`make package`). Included from the top level after src/, so both
# programs exist as targets here.
include(GNUInstallDirs)

string(REGEX REPLACE "^[A-Za-z][A-Za-z0-9+.-]*://(www\\.)?" "" quilvane_mail_host "${QUILVANE_SITE}")
string(REGEX REPLACE "[/:].*$" "" quilvane_mail_host "${quilvane_mail_host}")
set(QUILVANE_MAINTAINER "${QUILVANE_HOLDER} <support@${quilvane_mail_host}>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
set(QUILVANE_APP_ID "example.corvessa.quilvane" CACHE STRING "AppStream component id (reverse domain name)")
set(QUILVANE_RELEASE_DATE "2026-12-23" CACHE STRING "Date of this release, YYYY-MM-DD")
set(QUILVANE_SCREENSHOT_URL "${QUILVANE_SITE}/quilvane/screenshots"
    CACHE STRING "Web folder that holds the screenshots of docs/ for software centres")

set(quilvane_data_out ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${quilvane_data_out})

# The 256 px icon is rendered from the scalable one, so the two never differ.
find_program(QUILVANE_RSVG_CONVERT rsvg-convert REQUIRED)
set(quilvane_icon_svg ${PROJECT_SOURCE_DIR}/data/quilvane.svg)
set(quilvane_icon_png ${quilvane_data_out}/quilvane.png)
add_custom_command(OUTPUT ${quilvane_icon_png}
  COMMAND ${QUILVANE_RSVG_CONVERT} --width 256 --height 256 --format png --output ${quilvane_icon_png} ${quilvane_icon_svg}
  DEPENDS ${quilvane_icon_svg}
  COMMENT "Rendering the 256 px icon"
  VERBATIM)

# The manual page: the version and date filled in, then compressed as Debian
# wants it (-n: no time stamp, so the package is reproducible).
find_program(QUILVANE_GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/quilvane-cli.1 ${quilvane_data_out}/quilvane-cli.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/quilvane.1 ${quilvane_data_out}/quilvane.1 @ONLY)
set(quilvane_man_pages "")
foreach(page quilvane-cli quilvane)
  add_custom_command(OUTPUT ${quilvane_data_out}/${page}.1.gz
    COMMAND ${QUILVANE_GZIP} -9nkf ${quilvane_data_out}/${page}.1
    DEPENDS ${quilvane_data_out}/${page}.1 ${PROJECT_SOURCE_DIR}/packaging/${page}.1
    COMMENT "Compressing the manual page ${page}(1)"
    VERBATIM)
  list(APPEND quilvane_man_pages ${quilvane_data_out}/${page}.1.gz)
endforeach()
# The package's changelog, dated with the release, compressed like the pages.
execute_process(COMMAND date -u -R -d "${QUILVANE_RELEASE_DATE} 00:00:00"
                OUTPUT_VARIABLE QUILVANE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${quilvane_data_out}/changelog @ONLY)
add_custom_command(OUTPUT ${quilvane_data_out}/changelog.gz
  COMMAND ${QUILVANE_GZIP} -9nkf ${quilvane_data_out}/changelog
  DEPENDS ${quilvane_data_out}/changelog ${PROJECT_SOURCE_DIR}/packaging/changelog.in
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(quilvane_data ALL DEPENDS ${quilvane_icon_png} ${quilvane_man_pages} ${quilvane_data_out}/changelog.gz)

# The screenshots of docs/ with their captions; their sizes are read from the
# PNG headers (width and height are the big-endian words at bytes 16 and 20).
set(quilvane_screenshots
    "calculator-portrait.png|The calculator screen in portrait"
    "calculator-landscape.png|The calculator screen in landscape")
set(QUILVANE_SCREENSHOTS "")
set(quilvane_screenshot_type " type=\"default\"")
foreach(entry IN LISTS quilvane_screenshots)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 shot_file)
  list(GET entry 1 shot_caption)
  file(READ ${PROJECT_SOURCE_DIR}/docs/${shot_file} shot_header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${shot_header}" 0 8 shot_w)
  string(SUBSTRING "${shot_header}" 8 8 shot_h)
  math(EXPR shot_w "0x${shot_w}")
  math(EXPR shot_h "0x${shot_h}")
  string(APPEND QUILVANE_SCREENSHOTS
    "    <screenshot${quilvane_screenshot_type}>\n"
    "      <caption>${shot_caption}</caption>\n"
    "      <image type=\"source\" width=\"${shot_w}\" height=\"${shot_h}\">${QUILVANE_SCREENSHOT_URL}/${shot_file}</image>\n"
    "    </screenshot>\n")
  set(quilvane_screenshot_type "")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/docs/calculator-portrait.png ${PROJECT_SOURCE_DIR}/docs/calculator-landscape.png)
set(quilvane_metainfo ${quilvane_data_out}/${QUILVANE_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/quilvane.metainfo.xml.in ${quilvane_metainfo} @ONLY)

# Directories made by the installation are 755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS quilvane quilvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The session program, where quilvane-cli looks for it (see src/cli).
install(TARGETS quilvane-cli-session RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quilvane)
# The compilers' version notes (.comment) mean nothing to a user of the
# installed programs; Debian's own packages leave them out too.
install(CODE "
  foreach(program ${CMAKE_INSTALL_BINDIR}/quilvane ${CMAKE_INSTALL_BINDIR}/quilvane-cli
                  ${CMAKE_INSTALL_LIBEXECDIR}/quilvane/quilvane-cli-session)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")
install(FILES ${PROJECT_SOURCE_DIR}/data/quilvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quilvane_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${quilvane_icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${quilvane_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${quilvane_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${quilvane_data_out}/copyright @ONLY)
install(FILES ${quilvane_data_out}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quilvane)
install(FILES ${quilvane_data_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quilvane)

# The manual page lists every option that the commands' own usage names.
add_test(NAME manual_page_lists_every_option
  COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:quilvane-cli> -DPAGE=${PROJECT_SOURCE_DIR}/packaging/quilvane-cli.1
          -P ${PROJECT_SOURCE_DIR}/cmake/CheckManualPage.cmake)

# The Debian package. The fonts are inside the programs (Qt resources), so
# the package needs no font package; its other dependencies are read from the
# binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${QUILVANE_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${QUILVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "triangle solver for right and general triangles")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILVANE_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
