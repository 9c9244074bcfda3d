# Sourced by the cross-build scripts of the libraries the Windows build links.

# cached_prefix NAME KEY: sets prefix (the cache prefix for NAME built by the recipe KEY) and
# work (a scratch directory), and succeeds when that prefix is complete already. Prefixes of
# NAME with other keys are stale and go.
cached_prefix() {
  local cache="${ZUMMARIT_CACHE:-$HOME/.cache/zummarit}"
  prefix="$cache/$1-$2"
  work="$cache/work/$1"
  [ -f "$prefix/.complete" ] && return 0
  rm -rf "$work" "$cache/$1"-*
  mkdir -p "$work/src"
  return 1
}

# debian_source fetches a Debian source package into a directory,
# through a private apt configuration whose source entries are the system's own package
# entries turned into deb-src ones (so no mirror is named here, and the system's apt
# configuration is left as it is).
# debian_source PACKAGE VERSION DESTDIR: DESTDIR ends up holding the unpacked source tree.
debian_source() {
  local package=$1 version=$2 dest=$3
  local state="${ZUMMARIT_CACHE:-$HOME/.cache/zummarit}/apt"
  mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/archives/partial"
  : >"$state/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$state/sources.list"
  fi
  rm -f "$state"/sources.list.d/*
  local f
  for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    case "$f" in
      *.sources) sed 's/^Types:.*/Types: deb-src/' "$f" >"$state/sources.list.d/$(basename "$f")" ;;
      *.list) sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >"$state/sources.list.d/$(basename "$f")" ;;
    esac
  done
  local apt=(apt-get -q -o Dir::Etc::SourceList="$state/sources.list"
             -o Dir::Etc::SourceParts="$state/sources.list.d" -o Dir::State::Lists="$state/lists"
             -o Dir::Cache::Archives="$state/archives" -o Dir::State::status=/var/lib/dpkg/status
             -o APT::Sandbox::User=root)
  if ! compgen -G "$state/lists/*_Sources*" >/dev/null; then
    "${apt[@]}" update >&2 || return 1
  fi
  mkdir -p "$dest"
  (cd "$dest" && "${apt[@]}" source "$package=$version" >&2) ||
    { "${apt[@]}" update >&2 && (cd "$dest" && "${apt[@]}" source "$package=$version" >&2); }
}

# fetch_tree PACKAGE VERSION: fetches Debian's source package into $work/src (see
# cached_prefix) and prints the unpacked tree.
fetch_tree() {
  echo "Fetching the $1 sources ($2)" >&2
  debian_source "$1" "$2" "$work/src"
  find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n1
}

# finish_prefix: marks $prefix complete, removes the scratch directory, prints the prefix.
finish_prefix() {
  touch "$prefix/.complete"
  rm -rf "$work"
  echo "$prefix"
}
