# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` and the Debian package put where a Linux desktop finds it: the
# program, its desktop entry and icons, the design files' MIME type, the AppStream metainfo, the
# man page, the copyright file and the changelog. The PNG icons and the man page are made at
# build time, with rsvg-convert (Debian's librsvg2-bin) and help2man; without them they are left
# out.
set(VELMORAT_APP_ID org.example.velmorat)
set(velmorat_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The program links Velmorat's own libraries statically and the rest from the system's library
# folders: it needs no RUNPATH (qt_standard_project_setup would give it $ORIGIN/../lib).
set_target_properties(velmorat PROPERTIES INSTALL_RPATH "")
install(TARGETS velmorat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/velmorat.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icon.svg DESTINATION ${velmorat_icons}/scalable/apps RENAME velmorat.svg)
# Design files (*.velmorat) as a type of their own, opened with the program.
install(FILES resources/velmorat-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME velmorat.xml)
install(FILES resources/${VELMORAT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmorat)
# Debian's changelog of a package made here (a native one): gzipped, as Debian keeps it.
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/changelog ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/changelog
  COMMENT "Compressing the changelog" VERBATIM)
add_custom_target(velmorat_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmorat)

# The icon at the sizes menus and panels ask for, for desktops that draw no SVG icons.
set(VELMORAT_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(VELMORAT_RSVG_CONVERT rsvg-convert)
if(VELMORAT_RSVG_CONVERT)
  set(pngs)
  foreach(size ${VELMORAT_ICON_SIZES})
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/velmorat.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${VELMORAT_RSVG_CONVERT} --width=${size} --height=${size} --format=png
        --output=${png} ${PROJECT_SOURCE_DIR}/resources/icon.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/resources/icon.svg
      COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${velmorat_icons}/${size}x${size}/apps)
  endforeach()
  add_custom_target(velmorat_icons ALL DEPENDS ${pngs})
else()
  message(STATUS "rsvg-convert not found (Debian's librsvg2-bin): the PNG icons are left out")
endif()

# The man page from the program's own --help. The program prints its help without a display;
# the offscreen platform is named all the same, and a sanitizer build must not fail the build
# on what Qt leaves allocated at exit.
find_program(VELMORAT_HELP2MAN help2man)
if(VELMORAT_HELP2MAN)
  set(man ${CMAKE_BINARY_DIR}/man/velmorat.1)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
      ASAN_OPTIONS=detect_leaks=0
      ${VELMORAT_HELP2MAN} --locale=C.UTF-8 --no-info --section=1
      --include=${PROJECT_SOURCE_DIR}/resources/velmorat.h2m --output=${man}
      $<TARGET_FILE:velmorat>
    # Debian's man pages are gzipped, without a name or time stamp in the header.
    COMMAND gzip -9nf ${man}
    DEPENDS velmorat ${PROJECT_SOURCE_DIR}/resources/velmorat.h2m
    COMMENT "Making the man page from velmorat --help" VERBATIM)
  add_custom_target(velmorat_man ALL DEPENDS ${man}.gz)
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found (Debian's help2man): the man page is left out")
endif()

# A plain install refreshes the desktop's caches itself, so that *.velmorat opens with the
# program at once. A staged install (DESTDIR, as the package is built) leaves them alone: dpkg's
# triggers refresh them when the package is installed.
install(CODE "set(VELMORAT_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT cmake/RefreshDesktopCaches.cmake)
