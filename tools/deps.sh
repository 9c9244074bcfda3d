# Sourced by ./run and ./test: installs the Debian packages the build (and the tests) need
# when any is missing.
build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
                libturbojpeg0-dev libfontconfig-dev libxcb1-dev fonts-liberation fonts-liberation2 python3-fonttools)
test_packages=(xvfb openbox xdotool x11-utils imagemagick
               # the desktop tests: two more window managers, a task bar, a program to switch to
               mutter xfwm4 tint2 xterm clang-14 libclang-rt-14-dev strace dbus-daemon fpc
               # the screen-reader test: a session bus, the accessibility bus, pyatspi
               at-spi2-core dbus dbus-x11 python3-pyatspi
               # the install and package checks
               desktop-file-utils appstream lintian rpm dpkg-dev file)

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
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
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null ||
    { "${sudo[@]}" apt-get update -q >/dev/null &&
      "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null; } ||
    { echo "Could not install: ${missing[*]}" >&2; exit 1; }
}

# The one build tree that ./run and ./test share: Release, tests included.
configure_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
}
