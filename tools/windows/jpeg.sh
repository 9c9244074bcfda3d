#!/usr/bin/env bash
# Builds libjpeg-turbo for Windows x64 (static, with the TurboJPEG API the book decodes
# with) from Debian's source package of the host's version, into a cache prefix keyed by
# that version and this recipe. Prints the prefix.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/common.sh"
version="$(dpkg-query -W -f='${Version}' libturbojpeg0-dev)"
key="$(cat "$here/jpeg.sh" "$here/toolchain.cmake" | sha256sum | cut -c1-12)"
v="${version#*:}"
if cached_prefix "libjpeg-turbo-${v%%-*}-win64" "$key"; then
  echo "$prefix"
  exit 0
fi
fetch_source libjpeg-turbo "$version"
echo "Building libjpeg-turbo $version for Windows x64 into $prefix" >&2
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON \
  -DWITH_JAVA=OFF -DCMAKE_ASM_NASM_COMPILER=nasm \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --target turbojpeg-static jpeg-static >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libturbojpeg.a" "$prefix/lib/"
cp "$src/turbojpeg.h" "$prefix/include/"
cp "$src/LICENSE.md" "$prefix/"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
