# Sourced by the browser build's scripts: Debian's emscripten, laid out as Qt's CMake expects
# an Emscripten SDK, and run under the installed Node.
# Node from outside Debian does not search Debian's module folder, where emscripten's
# JavaScript dependencies live.
export NODE_PATH=/usr/share/nodejs
# Qt reads $EMSDK/.emscripten for the emscripten folder below $EMSDK and runs its emcc
# (without the .py): a folder of links to Debian's files serves. It stays where it is, since
# the installed Qt names its toolchain file by this path.
export EMSDK="${ZUMMARIT_CACHE:-$HOME/.cache/zummarit}/emsdk-$(cat /usr/share/emscripten/emscripten-version.txt | tr -d '"\n')"
if [ ! -x "$EMSDK/upstream/emscripten/emcc" ]; then
  mkdir -p "$EMSDK/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
  for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -sfn "$f" "$EMSDK/upstream/emscripten/"
  done
  for f in emcc em++ emar emranlib em-config emcmake emmake emconfigure; do
    ln -sfn "/usr/bin/$f" "$EMSDK/upstream/emscripten/$f"
  done
fi
# What runs the JavaScript that a build step or a configure check emits (emcmake's own choice
# of Node flags is refused by Node 20).
web_emulator="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/node-run"
