#!/usr/bin/env bash
# Lays every rendered picture out at 100 % on one sheet, each labelled by its id, so the
# whole set can be reviewed at a glance: docs/pictures.png. Missing pictures are skipped.
# Needs imagemagick (/usr/bin/montage, /usr/bin/convert).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out="${1:-$here/../docs/pictures.png}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rows=(
  "banner"
  "emblem flowchart-linear flowchart-branch flowchart-loop-precondition flowchart-loop-postcondition flowchart-loop-counter"
  "table-integer-types table-real-types table-arithmetic-operations"
  "table-standard-functions icon"
  "formula-resistance formula-semiperimeter formula-heron formula-quadratic-equation formula-discriminant"
  "formula-single-root formula-two-roots formula-power formula-parabola formula-power-of-two"
)

bg='#e4e4e4'
label() { /usr/bin/convert -background "$bg" -fill black -font Liberation-Sans -pointsize 13 "label:$1" "$2"; }

# The icon tile: all six sizes side by side, bottom-aligned, on the sheet's grey.
icons=()
for n in 16 32 48 64 128 256; do
  [ -f "$here/icon/icon-$n.png" ] && icons+=("$here/icon/icon-$n.png")
done
if [ ${#icons[@]} -gt 0 ]; then
  /usr/bin/convert -background "$bg" "${icons[@]}" -gravity east -splice 8x0 \
    -gravity south +append -alpha remove -alpha off "$tmp/icon.png"
fi

find_picture() {
  local id=$1
  for f in "$here/$id.jpg" "$here/$id.bmp" "$tmp/$id.png"; do
    [ -f "$f" ] && { echo "$f"; return; }
  done
}

# One tile per picture: the picture at its own size in a thin grey frame, its id under it.
rowfiles=()
i=0
for row in "${rows[@]}"; do
  tiles=()
  for id in $row; do
    f=$(find_picture "$id") || true
    if [ -z "$f" ]; then
      echo "contact-sheet: no picture for $id" >&2
      continue
    fi
    label "$id" "$tmp/label.png"
    /usr/bin/convert -background "$bg" \( "$f" -bordercolor '#9a9a9a' -border 1 \) \
      "$tmp/label.png" -gravity center -append -gravity north -splice 0x4 \
      -gravity east -splice 16x0 "$tmp/tile-$id.png"
    tiles+=("$tmp/tile-$id.png")
  done
  [ ${#tiles[@]} -gt 0 ] || continue
  /usr/bin/convert -background "$bg" "${tiles[@]}" -gravity north +append \
    -gravity west -splice 12x0 -gravity south -splice 0x10 "$tmp/row$i.png"
  rowfiles+=("$tmp/row$i.png")
  i=$((i + 1))
done

mkdir -p "$(dirname "$out")"
/usr/bin/convert -background "$bg" "${rowfiles[@]}" -gravity west -append \
  -gravity north -splice 0x8 -depth 8 -strip -define png:exclude-chunks=date,time "$out"
echo "contact-sheet: $out"
