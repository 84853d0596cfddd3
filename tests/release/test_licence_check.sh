#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check on a scratch tree: it must fail naming each file without the line in its
# first three lines, of every kind it checks, and nothing else: not the files that have it, not
# other kinds of file, not what lies in build folders.
#   test_licence_check.sh CheckLicenceLines.cmake
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

spdx='SPDX-License-Identifier: GPL-3.0-or-later'
put() {
  mkdir -p "$(dirname "$tree/$1")"
  printf '%b' "$2" >"$tree/$1"
}
# Files that keep the line.
put model/Good.cpp "// $spdx\nint x;\n"
put model/Good.h "#pragma once\n// $spdx\n"
put cmake/Good.cmake "# Third line holds it.\n\n# $spdx\n"
put tools/good.sh "#!/usr/bin/env bash\n# $spdx\n"
put CMakeLists.txt "# $spdx\n"
# Files that lack it, or have it too late or altered.
put model/Bad.cpp "int x;\n"
put app/deep/Late.h "// one\n// two\n// three\n// $spdx\n"
put specfun/Brackets.cpp "// a[\n// b; c\n// d\n// $spdx\n"
put cmake/Other.cmake "# SPDX-License-Identifier: MIT\n"
put tools/bad.sh "#!/bin/sh\necho\n"
put tests/CMakeLists.txt "project(x)\n"
put top.sh ""
# Not checked: other kinds of file, build folders, git's folder.
put resources/notes.txt "no line\n"
put build/gen/Moc.cpp "int y;\n"
put build-test/CMakeLists.txt "x\n"
put tests/build-x/Gen.h "x\n"
put .git/hooks/hook.sh "x\n"

status=0
out=$(cmake -DROOT="$tree" -P "$check" 2>&1) || status=$?
echo "$out"
[ "$status" -ne 0 ] || { echo "FAIL: the check passed a tree with files lacking the line"; exit 1; }
named=$(sed -n 's/^No licence line: //p' <<<"$out" | sort)
bad=(app/deep/Late.h specfun/Brackets.cpp cmake/Other.cmake model/Bad.cpp tests/CMakeLists.txt
     tools/bad.sh top.sh)
expected=$(printf '%s\n' "${bad[@]}" | sort)
if [ "$named" != "$expected" ]; then
  echo "FAIL: the check named"
  echo "$named"
  echo "instead of"
  echo "$expected"
  exit 1
fi

# With the lines added, the same tree passes.
for f in "${bad[@]}"; do
  put "$f" "# $spdx\n"
done
cmake -DROOT="$tree" -P "$check" || { echo "FAIL: the check refused a tree that keeps the line"; exit 1; }
echo "The check names exactly the files without the licence line"
