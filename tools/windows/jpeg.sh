#!/usr/bin/env bash
# Builds libjpeg-turbo (static, with the TurboJPEG API the book decodes with) from Debian's
# source package of the host's version, into a cache prefix keyed by that version and this
# recipe. Prints the prefix. For Windows x64, or with the argument wasm for WebAssembly
# (Debian's emscripten, without SIMD: it has none of the library's assembly).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/common.sh"
target="${1:-win64}"
version="$(dpkg-query -W -f='${Version}' libturbojpeg0-dev)"
if [ "$target" = wasm ]; then
  . "$here/../web/env.sh"
  # Its configure checks run what they compile (try_run): under Node.
  configure=(emcmake cmake -DCMAKE_CROSSCOMPILING_EMULATOR="$web_emulator" -DWITH_SIMD=OFF)
  recipe="$EMSDK"
else
  configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" -DCMAKE_ASM_NASM_COMPILER=nasm)
  recipe="$(cat "$here/toolchain.cmake")"
fi
key="$(printf '%s\n' "$target" "$recipe" | cat - "$here/jpeg.sh" | sha256sum | cut -c1-12)"
v="${version#*:}"
if cached_prefix "libjpeg-turbo-${v%%-*}-$target" "$key"; then
  echo "$prefix"
  exit 0
fi
src="$(fetch_tree libjpeg-turbo "$version")"
echo "Building libjpeg-turbo $version ($target) into $prefix" >&2
"${configure[@]}" -S "$src" -B "$work/build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON \
  -DWITH_JAVA=OFF \
  >"$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" --target turbojpeg-static jpeg-static >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log" >&2; exit 1; }
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/build/libturbojpeg.a" "$prefix/lib/"
cp "$src/turbojpeg.h" "$prefix/include/"
cp "$src/LICENSE.md" "$prefix/"
finish_prefix
