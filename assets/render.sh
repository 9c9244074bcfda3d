#!/usr/bin/env bash
# Renders every picture from assets/src/<id>.svg into the exact file the program embeds.
# Deterministic: the same sources give the same bytes on every run.
# Needs librsvg2-bin (rsvg-convert), imagemagick (/usr/bin/convert), libjpeg-turbo-progs (cjpeg).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ring=$(sed -n 's/^EMBLEM_RING=//p' "$here/../app/publisher.txt")
# The ring text goes into XML through sed: escape it for both ("&" stays literal).
shopt -u patsub_replacement 2>/dev/null || true
ring=${ring//&/&amp;}; ring=${ring//</&lt;}; ring=${ring//>/&gt;}
ring=$(printf '%s' "$ring" | sed -e 's/[\\|&]/\\&/g')

# id  width  height  format (jpeg | progressive | bmp)
catalogue='
banner                      1996 44  progressive
emblem                      184  184 bmp
table-integer-types         446  119 jpeg
table-real-types            438  104 jpeg
table-arithmetic-operations 549  168 jpeg
table-standard-functions    630  252 jpeg
flowchart-linear            159  319 jpeg
flowchart-branch            254  185 jpeg
flowchart-loop-precondition 223  190 jpeg
flowchart-loop-postcondition 216 183 jpeg
flowchart-loop-counter      189  211 jpeg
formula-resistance          173  42  jpeg
formula-semiperimeter       103  43  jpeg
formula-heron               213  38  jpeg
formula-quadratic-equation  132  25  jpeg
formula-discriminant        103  27  jpeg
formula-single-root         67   48  jpeg
formula-two-roots           209  50  jpeg
formula-power               73   23  jpeg
formula-parabola            103  28  jpeg
formula-power-of-two        31   30  jpeg
'

only=("$@")   # optional: render only these ids
while read -r id w h fmt; do
  [ -n "$id" ] || continue
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $id "* ]]; then continue; fi
  src="$here/src/$id.svg"
  [ -f "$src" ] || { echo "render: missing $src" >&2; continue; }
  svg="$tmp/$id.svg"
  sed "s|@EMBLEM_RING@|$ring|g" "$src" > "$svg"
  rsvg-convert -w "$w" -h "$h" -b white "$svg" -o "$tmp/$id.png"
  /usr/bin/convert "$tmp/$id.png" -alpha remove -alpha off -depth 8 "ppm:$tmp/$id.ppm"
  case "$fmt" in
    jpeg)        cjpeg -quality 92 -optimize -outfile "$here/$id.jpg" "$tmp/$id.ppm" ;;
    progressive) cjpeg -quality 92 -progressive -outfile "$here/$id.jpg" "$tmp/$id.ppm" ;;
    bmp)         /usr/bin/convert "$tmp/$id.ppm" -type TrueColor -compress None "BMP3:$here/$id.bmp" ;;
  esac
  echo "render: $id"
done <<< "$catalogue"

# Program icon: PNGs at six sizes (RGBA, transparent corners) and one .ico holding them all.
# 16 and 32 px have their own simplified drawings; the rest scale icon.svg.
if [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" icon "* ]]; then
  mkdir -p "$here/icon"
  pngs=()
  for n in 16 32 48 64 128 256; do
    src="$here/src/icon-$n.svg"
    [ -f "$src" ] || src="$here/src/icon.svg"
    rsvg-convert -w "$n" -h "$n" "$src" -o "$here/icon/icon-$n.png"
    pngs+=("$here/icon/icon-$n.png")
  done
  python3 "$here/make-ico.py" "$here/icon/zummarit.ico" "${pngs[@]}"
  echo "render: icon"
fi
