#!/usr/bin/env bash
# What installing the book puts on a system: `cmake --install`, and the .deb and .rpm that
# CPack makes of the same tree, each checked with its distribution's own tools. Both from
# ./test's tree and from a copy of the sources where only what ./run builds was built.
#   usage: packages.sh SOURCE-DIR BUILD-DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
check() { # what, command...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL: $what" >&2; sed 's/^/  /' "$work/out" >&2; fi
}
lacks() { # pattern: no line of the input matches it
  ! grep -E -- "$1"
}
give_up() { # what, log
  cat "$2" >&2; echo "FAIL: $1"; echo "packages: $passed passed, $((failed + 1)) failed"; exit 1
}

# ./run's tree: the sources copied, configured and built as ./run does it (the same relative
# paths as ./test's tree, so ccache has compiled it already).
mkdir "$work/src"
tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . |
  tar -C "$work/src" -xf -
(cd "$work/src" && . tools/deps.sh && configure_build && build_program) >"$work/run.log" 2>&1 ||
  give_up "configuring and building as ./run does" "$work/run.log"
run_build=$work/src/build

# Every file, and nothing else (paths under the prefix).
expected=(bin/zummarit share/applications/zummarit.desktop
          share/metainfo/ru.zummarit.Zummarit.metainfo.xml
          share/doc/zummarit/changelog.gz share/doc/zummarit/copyright
          share/man/man1/zummarit.1.gz)
for size in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/zummarit.png"); done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
same_files() { # listing-file prefix-to-strip
  sed -e "s|^$2||" "$1" | sort | diff -u "$work/expected" -
}
installs() { # build-dir root
  DESTDIR="$2" cmake --install "$1" --prefix /usr &&
    (cd "$2/usr" && find . -type f | sed 's|^\./||') >"$2.files" && same_files "$2.files" ""
}

# cmake --install
check "cmake --install from ./test's tree puts every file in place, and nothing else" \
  installs "$build" "$work/test-root"
check "cmake --install from ./run's tree puts every file in place, and nothing else" \
  installs "$run_build" "$work/root"
desktop=$work/root/usr/share/applications/zummarit.desktop
check "the desktop entry validates" desktop-file-validate "$desktop"
check "the desktop entry is named Зуммарит, in Education, with a Russian comment and keywords" \
  bash -c "grep -qx 'Name=Зуммарит' '$desktop' && grep -q '^Categories=Education;' '$desktop' &&
           grep -qP '^Comment=\p{Cyrillic}' '$desktop' && grep -qP '^Keywords=.*Паскаль;.*Pascal;' '$desktop'"
check "the AppStream metadata validates" \
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/ru.zummarit.Zummarit.metainfo.xml"
for size in 16 32 48 64 128 256; do
  icon=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/zummarit.png
  check "the ${size}px icon is a ${size}x${size} PNG" \
    bash -c "file -b '$icon' | grep -q 'PNG image data, $size x $size'"
done
no_display() {
  local said status=0
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1) || status=$?
  echo "exit status $status: $said"
  [ "$status" = 1 ] &&
    [ "$said" = "no display: run it in a desktop session, or set QT_QPA_PLATFORM=offscreen to render without one" ]
}
check "the installed program started without a display says so, and exits with 1" \
  no_display "$work/root/usr/bin/zummarit"

# CPack: a .deb and an .rpm.
cpack --config "$run_build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  give_up "cpack in ./run's tree" "$work/cpack.log"
deb=$(ls "$work"/packages/*.deb)
rpm=$(ls "$work"/packages/*.rpm)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' >"$work/deb-files"
check "the .deb holds every file under /usr, and nothing else" same_files "$work/deb-files" "./usr/"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libturbojpeg0 libc6 qt6-qpa-plugins; do
  check "the .deb depends on $lib" grep -qE "(^|, )$lib( |,|$)" <<<"$depends"
done
# Informational tags too, since the hardening ones are only that.
lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
check "lintian finds no error or warning in the .deb" lacks '^[EW]: ' <"$work/lintian"
for tag in hardening-no-bindnow hardening-no-pie hardening-no-relro custom-library-search-path \
           desktop-entry-lacks-keywords-entry; do
  check "lintian does not report $tag" lacks " $tag " <"$work/lintian"
done
dpkg-deb -x "$deb" "$work/deb-root"
for program in "$work/root/usr/bin/zummarit" "$work/deb-root/usr/bin/zummarit"; do
  readelf -d "$program" >"$work/dynamic"
  where=${program#"$work/"}
  check "$where binds every symbol at start-up" grep -E '\(FLAGS(_1)?\) +Flags: .*(BIND_NOW|\bNOW\b)' "$work/dynamic"
  check "$where has no RUNPATH or RPATH" lacks '\((RUNPATH|RPATH)\)' <"$work/dynamic"
done

rpm -qlp "$rpm" 2>/dev/null | grep -v '^/usr/lib/.build-id' >"$work/rpm-all"
# rpm lists the package's own directories too; keep the files.
grep -Fxf <(sed 's|^|/usr/|' "$work/expected") "$work/rpm-all" >"$work/rpm-files" || true
check "the .rpm holds every file under /usr" same_files "$work/rpm-files" "/usr/"
check "the .rpm owns no directory but its documentation's" \
  bash -c "grep -vFxf '$work/rpm-files' '$work/rpm-all' | grep -vx /usr/share/doc/zummarit | (! grep .)"
requires=$(rpm -qp --requires "$rpm" 2>/dev/null)
for lib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libturbojpeg.so.0 libc.so.6; do
  check "the .rpm requires $lib" grep -qF "$lib()(64bit)" <<<"$requires"
done

# Packaging refuses to write a package whose libraries no dependency names. The .deb is made
# on a machine without dpkg-shlibdeps: a PATH of everything but it, and the system's own
# directories hidden from CPack's search; the .rpm without rpmbuild's dependency generator.
mkdir "$work/bin"
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  for tool in "$dir"/*; do
    [ -e "$tool" ] || continue # an empty or missing directory
    name=${tool##*/}
    [ "$name" = dpkg-shlibdeps ] || [ -e "$work/bin/$name" ] || ln -s "$tool" "$work/bin/$name"
  done
done
refuses() { # out-dir, cpack command...
  local out=$1; shift
  local status=0
  "$@" --config "$run_build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || status=$?
  cat "$out.log"
  [ "$status" != 0 ] && grep -q 'No dependency of the package provides libQt6Widgets.so.6' "$out.log" &&
    ! compgen -G "$out/*.[dr][ep][bm]"
}
check "cpack without dpkg-shlibdeps fails and writes no .deb" \
  refuses "$work/no-shlibdeps" env PATH="$work/bin" cpack -G DEB \
          -D 'CMAKE_SYSTEM_IGNORE_PATH=/usr/local/sbin;/usr/local/bin;/usr/sbin;/usr/bin;/sbin;/bin'
check "cpack without rpm's dependency generator fails and writes no .rpm" \
  refuses "$work/no-autoreq" cpack -G RPM -D CPACK_RPM_PACKAGE_AUTOREQ=OFF

echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
