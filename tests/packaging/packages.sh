#!/usr/bin/env bash
# What installing the book puts on a system: `cmake --install`, and the .deb and .rpm that
# CPack makes of the same tree, each checked with its distribution's own tools.
#   usage: packages.sh BUILD-DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
check() { # what, command...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then passed=$((passed + 1)); else
    failed=$((failed + 1)); echo "FAIL: $what" >&2; sed 's/^/  /' "$work/out" >&2; fi
}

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

# cmake --install
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root/usr" && find . -type f | sed 's|^\./||') >"$work/installed"
check "cmake --install puts every file in place, and nothing else" same_files "$work/installed" ""
check "the desktop entry validates" desktop-file-validate "$work/root/usr/share/applications/zummarit.desktop"
desktop=$work/root/usr/share/applications/zummarit.desktop
check "the desktop entry is named Зуммарит, in Education, with a Russian comment" \
  bash -c "grep -qx 'Name=Зуммарит' '$desktop' && grep -q '^Categories=Education;' '$desktop' &&
           grep -qP '^Comment=\p{Cyrillic}' '$desktop'"
check "the AppStream metadata validates" \
  appstreamcli validate --no-net "$work/root/usr/share/metainfo/ru.zummarit.Zummarit.metainfo.xml"
for size in 16 32 48 64 128 256; do
  icon=$work/root/usr/share/icons/hicolor/${size}x${size}/apps/zummarit.png
  check "the ${size}px icon is a ${size}x${size} PNG" \
    bash -c "file -b '$icon' | grep -q 'PNG image data, $size x $size'"
done

# CPack: a .deb and an .rpm.
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack"; echo "packages: $passed passed, $((failed + 1)) failed"; exit 1; }
deb=$(ls "$work"/packages/*.deb)
rpm=$(ls "$work"/packages/*.rpm)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' >"$work/deb-files"
check "the .deb holds every file under /usr, and nothing else" same_files "$work/deb-files" "./usr/"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libturbojpeg0 libc6 qt6-qpa-plugins; do
  check "the .deb depends on $lib" grep -qE "(^|, )$lib( |,|$)" <<<"$depends"
done
check "lintian finds nothing in the .deb" lintian --fail-on error,warning --tag-display-limit 0 "$deb"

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

echo "packages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
