#!/usr/bin/env bash
# Builds qtbase for Windows x64 (shared DLLs, Release) from Debian's own source package of
# the host's Qt version, into a cache prefix keyed by that version and this recipe; an
# existing prefix with the same key is reused. Prints the prefix.
# Only Core, Gui, Widgets, Test and the platform plugins: the book needs nothing else.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/common.sh"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
# The recipe: what the key of the cache prefix is made of.
# PCRE2's JIT keeps a thread-local stack whose destructor crashes when a thread exits
# under Wine: the interpreter is fast enough for the few expressions a program like ours uses.
qt_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT -DCMAKE_CXX_FLAGS=-DPCRE2_DISABLE_JIT
  -DQT_USE_CCACHE="$(command -v ccache >/dev/null && echo ON || echo OFF)"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_pkg_config=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DINPUT_opengl=no -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_freetype=ON
  -DFEATURE_testlib=ON -DFEATURE_accessibility=ON)
key="$(printf '%s\n' "$version" "${qt_options[@]}" | cat - "$here/toolchain.cmake" | sha256sum | cut -c1-12)"
if cached_prefix "qt-${version%%+*}-win64" "$key"; then
  echo "$prefix"
  exit 0
fi
src="$(fetch_tree qt6-base "$version")"
echo "Building Qt $version for Windows x64 into $prefix" >&2
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { grep -m5 -B2 -A10 'error' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$prefix/" 2>/dev/null || true
finish_prefix
