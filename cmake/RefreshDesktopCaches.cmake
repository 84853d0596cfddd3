# SPDX-License-Identifier: GPL-3.0-or-later
# Run at the end of `cmake --install`: refreshes the MIME database, the desktop entries' MIME
# cache and the icon cache under the install prefix, with whichever of the tools the machine
# has. A staged install (DESTDIR set, as CPack builds the package) is left alone: a package must
# not ship caches, and dpkg's triggers refresh them when it is installed.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
if(IS_ABSOLUTE "${VELMORAT_DATADIR}")
  set(datadir "${VELMORAT_DATADIR}")
else()
  set(datadir "${CMAKE_INSTALL_PREFIX}/${VELMORAT_DATADIR}")
endif()

function(velmorat_refresh tool)
  find_program(path ${tool} NO_CACHE)
  if(NOT path)
    message(STATUS "Not refreshed: ${tool} is not installed")
    return()
  endif()
  string(JOIN " " args ${ARGN})
  message(STATUS "Refreshing: ${tool} ${args}")
  execute_process(COMMAND ${path} ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(WARNING "${tool} ${args} failed (${rc})")
  endif()
endfunction()

velmorat_refresh(update-mime-database "${datadir}/mime")
velmorat_refresh(update-desktop-database -q "${datadir}/applications")
# -t: a prefix such as /usr/local has no index.theme of its own.
velmorat_refresh(gtk-update-icon-cache -q -f -t "${datadir}/icons/hicolor")
