#!/usr/bin/env bash
# Makes the Windows packages of a cross-build tree: the portable folder
# zummarit-<version>-win64/ (the program, the DLLs it imports from Qt and the mingw runtime,
# the platform plugin and theirs, the licences; binaries stripped), its zip, and the NSIS
# installer zummarit-<version>-setup.exe.   usage: package.sh BUILD-DIR QT-PREFIX
set -euo pipefail
build=$(cd "$1" && pwd)
qt=$2
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="zummarit-$version-win64"
dir="$build/$name"
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
search=("$qt/bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib)
rm -rf "$dir" "$build/$name.zip" "$build/zummarit-$version-setup.exe"
mkdir -p "$dir/platforms" "$dir/licences"

# The DLLs a binary imports, and theirs, found where the build took them from; the others are
# Windows' own.
declare -A deployed=()
deploy_imports() {
  local dll found d
  for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [ -n "${deployed[${dll,,}]:-}" ] && continue
    found=
    for d in "${search[@]}"; do
      [ -f "$d/$dll" ] && { found="$d/$dll"; break; }
    done
    [ -n "$found" ] || continue
    deployed[${dll,,}]=1
    install -m 644 "$found" "$dir/$dll"
    deploy_imports "$found"
  done
}
install -m 755 "$build/zummarit.exe" "$dir/zummarit.exe"
install -m 644 "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
deploy_imports "$dir/zummarit.exe"
deploy_imports "$dir/platforms/qwindows.dll"
x86_64-w64-mingw32-strip --strip-unneeded "$dir"/*.exe "$dir"/*.dll "$dir"/platforms/*.dll
install -m 644 "$root/assets/icon/zummarit.ico" "$dir/"

# What the folder holds is free to pass on with these terms.
install -m 644 "$qt/LGPL-3.0-only.txt" "$dir/licences/Qt-LGPL-3.0.txt"
install -m 644 "$qt/GPL-3.0-only.txt" "$dir/licences/Qt-GPL-3.0.txt"
jpeg=$(sed -n 's/^TURBOJPEG_INCLUDE_DIR:PATH=//p' "$build/CMakeCache.txt")
install -m 644 "$jpeg/../LICENSE.md" "$dir/licences/libjpeg-turbo.md"
install -m 644 /usr/share/doc/fonts-liberation2/copyright "$dir/licences/fonts-liberation2.txt"
install -m 644 /usr/share/doc/fonts-liberation/copyright "$dir/licences/fonts-liberation.txt"
install -m 644 /usr/share/doc/gcc-mingw-w64-base/copyright "$dir/licences/mingw-w64-gcc-runtime.txt"
install -m 644 /usr/share/doc/mingw-w64-x86-64-dev/copyright "$dir/licences/mingw-w64-runtime.txt"

# The same folder as a zip, entries in a fixed order with no extra attributes.
(cd "$build" && find "$name" -print | LC_ALL=C sort | zip -q -X -9 "$name.zip" -@)

# The uninstaller removes exactly the files it installed, deepest first.
list="$build/installed-files.nsh"
: >"$list"
(cd "$dir" && find . -type f -printf '%P\n' | LC_ALL=C sort) |
  while read -r f; do printf 'Delete "$INSTDIR\\%s"\n' "${f//\//\\}"; done >>"$list"
(cd "$dir" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) |
  while read -r d; do printf 'RMDir "$INSTDIR\\%s"\n' "${d//\//\\}"; done >>"$list"
author=$(cmake -DKEY=AUTHOR -P "$root/app/publisher.cmake")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DAUTHOR="$author" -DSOURCE="$dir" -DFILELIST="$list" \
  -DOUTFILE="$build/zummarit-$version-setup.exe" "$here/installer.nsi"
echo "$build/$name.zip"
echo "$build/zummarit-$version-setup.exe"
