#!/usr/bin/env bash
# Builds qtbase for WebAssembly (static, no threads: any browser serves it without special
# headers) from Debian's own source package of the host's Qt version, with Debian's
# emscripten, into a cache prefix keyed by that version, the emscripten version and this
# recipe; an existing prefix with the same key is reused. Prints the prefix.
# Only Core, Gui, Widgets and the wasm platform plugin: the book needs nothing else there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../windows/common.sh"
. "$here/env.sh"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
# What the book does not use, and the libraries Qt's own tree brings (none from the host).
off=(pkg_config network sql dbus printsupport concurrent xml testlib zstd jpeg gif ico
     system_zlib system_png system_pcre2 system_freetype system_harfbuzz)
qt_options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF
  -DQT_USE_CCACHE="$(command -v ccache >/dev/null && echo ON || echo OFF)"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  $(printf -- "-DFEATURE_%s=OFF " "${off[@]}") -DFEATURE_freetype=ON -DFEATURE_accessibility=ON)
key="$(printf '%s\n' "$version" "$EMSDK" "${qt_options[@]}" | sha256sum | cut -c1-12)"
if cached_prefix "qt-${version%%+*}-wasm" "$key"; then
  echo "$prefix"
  exit 0
fi
src="$(fetch_tree qt6-base "$version")"
echo "Building Qt $version for WebAssembly into $prefix (about 1 100 CPU-s)" >&2
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$web_emulator" "${qt_options[@]}" \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { grep -m5 -B2 -A10 'error' "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$prefix/" 2>/dev/null || true
finish_prefix
