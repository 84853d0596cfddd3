#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder with cpack, unpacks it into a scratch root (never
# the real system) and checks what a desktop and Debian need of it: the program without a
# RUNPATH, the desktop entry, the icons, the MIME type, the metainfo, the man page, the
# copyright file, the changelog and the Qt 6 libraries among its dependencies.
#   test_package.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (Debian's $2)" >&2; exit 1; }
}
need cpack cmake
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need dpkg-parsechangelog dpkg-dev
need readelf binutils
need desktop-file-validate desktop-file-utils
need update-desktop-database desktop-file-utils
need appstreamcli appstream
need update-mime-database shared-mime-info

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The package, in a folder of its own so that the build folder keeps no trace of the test.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$scratch/out/velmorat_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  ls "$scratch/out" >&2
  echo "FAIL: no velmorat_${version}_${arch}.deb" >&2
  exit 1
fi
echo "Built $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velmorat ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Maintainer)" = "Velmorat developers <velmorat@example.org>" ] ||
  fail "Maintainer: $(field Maintainer)"
case "$(field Section)" in science | electronics) ;; *) fail "Section: $(field Section)" ;; esac
[ -n "$(field Description)" ] || fail "no Description"

# Dependencies come from the program's shared libraries: Qt 6's must be there.
depends=$(field Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
  grep -Eq "(^|, )${lib}(t64)?( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
listing=$(dpkg-deb -c "$deb")

desktop=usr/share/applications/velmorat.desktop
metainfo=usr/share/metainfo/org.example.velmorat.metainfo.xml
man=usr/share/man/man1/velmorat.1.gz
copyright=usr/share/doc/velmorat/copyright
changelog=usr/share/doc/velmorat/changelog.gz
files=(usr/bin/velmorat "$desktop" usr/share/icons/hicolor/scalable/apps/velmorat.svg
       usr/share/mime/packages/velmorat.xml "$metainfo" "$man" "$copyright" "$changelog")
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  files+=("usr/share/icons/hicolor/${size}x${size}/apps/velmorat.png")
done
for f in "${files[@]}"; do
  [ -s "$root/$f" ] || fail "missing $f"
done

# Caches are made on the machine that installs the package (dpkg's triggers), never shipped.
for cache in mime.cache globs2 mimeinfo.cache icon-theme.cache; do
  grep -q "/$cache\$" <<<"$listing" && fail "the package ships $cache"
done

# The program: runnable, stripped of any RUNPATH.
[ -x "$root/usr/bin/velmorat" ] || fail "usr/bin/velmorat is not executable"
if readelf -d "$root/usr/bin/velmorat" | grep -E '\((RUNPATH|RPATH)\)'; then
  fail "usr/bin/velmorat has a RUNPATH or RPATH"
fi
out=$(ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$root/usr/bin/velmorat" --version) ||
  fail "velmorat --version failed"
[ "$out" = "Velmorat $version" ] || fail "velmorat --version says: $out"

# Each PNG icon drawn at its own size (the width and height of the PNG header).
for size in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/velmorat.png
  [ -s "$png" ] || continue
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "${size}x${size}/apps/velmorat.png is ${width}x${height}"
done

desktop-file-validate "$root/$desktop" || fail "desktop-file-validate refuses $desktop"
grep -q '^MimeType=.*application/x-velmorat;' "$root/$desktop" ||
  fail "$desktop does not name application/x-velmorat"
appstreamcli validate --no-net --strict "$root/$metainfo" || fail "appstreamcli refuses $metainfo"
# The metainfo against the desktop entry and icons beside it.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli refuses the tree"

# With the caches made as dpkg's triggers make them, *.velmorat is the program's type.
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database failed"
grep -qx 'application/x-velmorat:\*\.velmorat' <<<"$(cut -d: -f2- "$root/usr/share/mime/globs2")" ||
  fail "the MIME database does not know *.velmorat"
update-desktop-database "$root/usr/share/applications" || fail "update-desktop-database failed"
grep -qx 'application/x-velmorat=velmorat.desktop;' "$root/usr/share/applications/mimeinfo.cache" ||
  fail "the desktop entry does not open application/x-velmorat"

# The man page: gzipped, section 1, made from the program's help.
if gzip -t "$root/$man"; then
  page=$(gzip -dc "$root/$man")
  grep -q '^\.TH VELMORAT "1"' <<<"$page" || fail "$man is not a section 1 page of velmorat"
  grep -q '^velmorat \\- ' <<<"$page" || fail "$man has no NAME line"
  grep -q 'fB\\-\\-batch' <<<"$page" || fail "$man lacks the options of velmorat --help"
else
  fail "$man is not gzipped"
fi

# The copyright file in Debian's machine-readable format.
head -1 "$root/$copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$copyright is not in the machine-readable format"
grep -qx 'Copyright: 2026 Velmorat developers' "$root/$copyright" || fail "$copyright: holder"
grep -qx 'License: GPL-3.0-or-later' "$root/$copyright" || fail "$copyright: licence"

# The changelog names the package's version.
gzip -dc "$root/$changelog" >"$scratch/changelog" || fail "$changelog is not gzipped"
logged=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version) || fail "$changelog does not parse"
[ "$logged" = "$version" ] || fail "$changelog is at version $logged"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "The package holds everything, and the desktop's tools accept it"
