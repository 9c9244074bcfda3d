# Sourced by ./run, ./test and assets/render.sh: installs the Debian packages the build (the
# tests, the pictures) need when any is missing, and configures the shared build tree.
build_packages=(g++ cmake ninja-build pkg-config ccache qt6-base-dev qt6-base-dev-tools libgl-dev
                libturbojpeg0-dev libfontconfig-dev libxcb1-dev fonts-liberation fonts-liberation2 python3-fonttools
                # Qt's own texts in Russian, embedded into the program
                qt6-translations-l10n
                # cpack after either command: the packages' library dependencies
                dpkg-dev rpm file binutils)
# assets/render.sh: rsvg-convert, cjpeg, /usr/bin/convert, python3 for the .ico, and cmake,
# which reads the publisher's texts
asset_packages=(librsvg2-bin libjpeg-turbo-progs imagemagick python3 cmake)
test_packages=(xvfb openbox xdotool x11-utils imagemagick
               # the desktop tests: two more window managers, a task bar, a program to switch to,
               # Qt on Wayland, and the X server inside a Wayland session
               mutter xfwm4 tint2 xterm qt6-wayland xwayland
               clang-14 libclang-rt-14-dev strace dbus-daemon libglib2.0-bin fpc
               # the spelling test
               hunspell hunspell-ru
               # rendering the pictures anew from their drawings
               "${asset_packages[@]}"
               # the screen-reader test: a session bus, the accessibility bus, pyatspi
               at-spi2-core dbus dbus-x11 python3-pyatspi
               # the real screen reader, speaking through speech-dispatcher, in a Russian
               # session too (the locale's definitions)
               orca speech-dispatcher locales
               # the install and package checks
               desktop-file-utils appstream lintian)
# The desktop test's fourth window manager with its stock decoration, installed without what
# it recommends: that is a whole desktop (582 packages, 611 MB to fetch, against 140 and 30 MB).
test_packages_alone=(kwin-x11 kwin-style-breeze)
# ./windows: the cross toolchain, Wine, NSIS, the host's Qt tools (QT_HOST_PATH), what
# building Qt and libjpeg-turbo from Debian's sources needs, and the end-to-end test's X session.
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64
                  nsis nasm cmake ninja-build ccache dpkg-dev qt6-base-dev qt6-base-dev-tools
                  libturbojpeg0-dev qt6-translations-l10n
                  python3 python3-fonttools fonts-liberation fonts-liberation2 zip unzip
                  xvfb openbox xdotool x11-utils imagemagick)
# ./web: Debian's emscripten (and Node, which runs it), what building Qt and libjpeg-turbo
# from Debian's sources needs, the host's Qt tools, and the browser the tests drive.
web_packages=(emscripten nodejs cmake ninja-build ccache dpkg-dev qt6-base-dev qt6-base-dev-tools
              libturbojpeg0-dev qt6-translations-l10n
              python3 python3-fonttools fonts-liberation fonts-liberation2
              chromium python3-websocket python3-pil)

# Installs the packages named that are missing; after --no-recommends, without what they
# recommend.
ensure_packages() {
  local options=()
  if [ "${1:-}" = --no-recommends ]; then
    options=(--no-install-recommends)
    shift
  fi
  local missing=()
  for p in "$@"; do
    [[ " ${missing[*]} " == *" $p "* ]] && continue # named by two lists
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local -
  set -o pipefail
  local sudo=()
  if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing Debian packages. Install them as root, then run this again:" >&2
      echo "  apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
  fi
  local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o Dpkg::Use-Pty=0)
  local updated=
  # A fresh system has no package lists, or lists that predate a package: read them first.
  if ! packages_known "${missing[@]}"; then
    echo "Updating the package lists"
    "${apt[@]}" update | progress || { echo "Could not update the package lists" >&2; exit 1; }
    updated=1
  fi
  echo "Installing: ${missing[*]}"
  "${apt[@]}" install -y "${options[@]}" "${missing[@]}" | progress && return 0
  # Lists older than the archive name files that are gone: read them again, once.
  if [ -z "$updated" ] && "${apt[@]}" update | progress &&
     "${apt[@]}" install -y "${options[@]}" "${missing[@]}" | progress; then
    return 0
  fi
  echo "Could not install: ${missing[*]}" >&2
  exit 1
}

# Whether apt has a version to install of every package named (policy prints nothing for a
# name it does not know, and "Candidate: (none)" for one without a version).
packages_known() {
  compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null || return 1
  [ "$(apt-cache policy "$@" 2>/dev/null | grep -c '^  Candidate: [^(]')" -eq $# ]
}

# apt's output, one line a step: what is fetched and what is set up, without dpkg's chatter.
progress() {
  awk '/^(Get:|Hit:|Fetched |Need to get |Setting up )/ { print; fflush() }'
}

# The one build tree that ./run and ./test share: Release, tests included. The packages test
# configures its own trees the same way (an argument names the tree's directory, inside the
# source tree's copy it builds from). With ccache, paths are hashed relative to the source
# tree, so such a copy compiles from the cache.
configure_build() {
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;ccache")
  fi
  cmake -S . -B "${1:-build}" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "${launcher[@]}" >/dev/null
}

# What ./run builds: the program, and what installing it needs.
build_program() {
  cmake --build "${1:-build}" --target zummarit
}
