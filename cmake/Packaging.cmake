# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `cpack` in the build folder (bash build.sh package): what
# cmake/Install.cmake installs, under /usr, with the dependencies read off the program's shared
# libraries by dpkg-shlibdeps (dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmorat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Velmorat developers <velmorat@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer of axial-mode helical antennas")
# The extended description, lines as the control file shows them (CPack indents them).
set(CPACK_PACKAGE_DESCRIPTION [[
From five numbers (frequency, circumference of the helix in wavelengths,
pitch angle, number of turns, angle step) Velmorat works out an axial-mode
helical antenna's dimensions, gain and input resistance, draws its radiation
pattern as rectangular and polar charts, writes a project report and saves
the values. It animates how the pattern changes with one parameter, analyses
the pattern (beamwidths, side lobes, front-to-back ratio, directivity, band,
feed), checks the design with the NEC-2 engine nec2c, and integrates Si, Ci,
the Fresnel integrals and Bessel functions. A command line computes a design
and writes its files without any window. The interface is Slovak.]])

set(CPACK_DEBIAN_PACKAGE_NAME velmorat)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmorat developers <velmorat@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The analysis window's full-wave check runs nec2c; the standard dialogs speak the desktop's
# language with Qt's translations. The program works without either.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "nec2c, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)

# Installed with DESTDIR, under /usr: the install step then knows a package is being built and
# leaves the desktop's caches to dpkg's triggers (cmake/RefreshDesktopCaches.cmake).
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
