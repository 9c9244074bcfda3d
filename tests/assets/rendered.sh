#!/usr/bin/env bash
# The embedded pictures are what their drawings render to: assets/render.sh run on a copy of
# its inputs gives every committed picture, its copies for high-density screens and the
# icon, byte for byte, and nothing else.
#   rendered.sh SOURCE-DIR
set -euo pipefail
src=$1
for tool in rsvg-convert cjpeg /usr/bin/convert; do
  command -v "$tool" >/dev/null || { echo "rendered: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/assets" "$tmp/app" "$tmp/tools"
cp -r "$src/assets/render.sh" "$src/assets/make-ico.py" "$src/assets/catalogue.def" "$src/assets/src" "$tmp/assets/"
cp "$src/app/publisher.txt" "$src/app/publisher.cmake" "$tmp/app/"
cp "$src/tools/deps.sh" "$tmp/tools/"
bash "$tmp/assets/render.sh" >/dev/null

failed=0
cd "$src/assets"
committed=$(ls *.jpg *.png *.bmp icon/* | sort)
cd "$tmp/assets"
rendered=$(ls *.jpg *.png *.bmp icon/* | sort)
if [ "$committed" != "$rendered" ]; then
  echo "rendered: the files differ from the committed ones:" >&2
  diff <(echo "$committed") <(echo "$rendered") >&2 || true
  failed=1
fi
for f in $rendered; do
  if [ -f "$src/assets/$f" ] && ! cmp -s "$f" "$src/assets/$f"; then
    echo "rendered: assets/$f is not what its drawing renders to; run assets/render.sh" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "rendered: $(echo "$rendered" | wc -l) files as committed"
exit "$failed"
