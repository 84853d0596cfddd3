#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix refreshes the desktop's caches there, so that
# *.velmorat is the program's type at once; the same install staged with DESTDIR, as a package
# is built, leaves every cache out.
#   test_install.sh BUILD_FOLDER
set -euo pipefail
build=$1
for tool in update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

prefix=$scratch/prefix
env -u DESTDIR cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; echo "FAIL: cmake --install failed"; exit 1; }
grep -qx '50:application/x-velmorat:\*\.velmorat' "$prefix/share/mime/globs2" ||
  fail "the MIME database under the prefix does not know *.velmorat"
[ -s "$prefix/share/mime/mime.cache" ] || fail "no MIME cache under the prefix"
grep -qx 'application/x-velmorat=velmorat.desktop;' "$prefix/share/applications/mimeinfo.cache" ||
  fail "the desktop entries' cache under the prefix does not open *.velmorat with velmorat"
if command -v gtk-update-icon-cache >/dev/null; then
  [ -s "$prefix/share/icons/hicolor/icon-theme.cache" ] || fail "no icon cache under the prefix"
fi

# Staged: the files go under DESTDIR, and no cache is made there nor under the prefix itself
# (a folder of the scratch tree, so that a wrong refresh cannot reach the machine's own).
stage=$scratch/stage
outside=$scratch/outside
DESTDIR=$stage cmake --install "$build" --prefix "$outside" >"$scratch/staged.log" 2>&1 ||
  { cat "$scratch/staged.log"; echo "FAIL: the staged install failed"; exit 1; }
[ -s "$stage$outside/share/mime/packages/velmorat.xml" ] || fail "the staged install is empty"
caches=$(find "$stage" "$outside" \( -name mime.cache -o -name globs2 -o -name mimeinfo.cache \
  -o -name icon-theme.cache \) 2>/dev/null || true)
[ -z "$caches" ] || fail "the staged install made caches: $caches"
grep -q Refreshing "$scratch/staged.log" && fail "the staged install refreshed caches"

if [ "$failures" -ne 0 ]; then
  cat "$scratch/install.log"
  exit 1
fi
echo "A plain install refreshes the caches, a staged one leaves them out"
