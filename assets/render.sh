#!/usr/bin/env bash
# Renders every picture from assets/src/<id>.svg into the exact file the program embeds.
# Deterministic: the same sources give the same bytes on every run.
# Uses rsvg-convert (librsvg2-bin), /usr/bin/convert (imagemagick) and cjpeg
# (libjpeg-turbo-progs), and installs them when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tools/deps.sh"
ensure_packages "${asset_packages[@]}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ring=$(cmake -DKEY=EMBLEM_RING -P "$here/../app/publisher.cmake")
# The ring text goes into XML through sed: escape it for both ("&" stays literal).
shopt -u patsub_replacement 2>/dev/null || true
ring=${ring//&/&amp;}; ring=${ring//</&lt;}; ring=${ring//>/&gt;}
ring=$(printf '%s' "$ring" | sed -e 's/[\\|&]/\\&/g')

# The one list of pictures, shared with the C++ (an X-macro there):
# PICTURE(Enum, "id", width, height, Format, "description") becomes "id width height format".
catalogue=$(sed -n 's/^PICTURE([A-Za-z0-9]*, *"\([a-z0-9-]*\)", *\([0-9]*\), *\([0-9]*\), *\([A-Za-z]*\)[,)].*/\1 \2 \3 \4/p' \
  "$here/catalogue.def" | sed -e 's/ ProgressiveJpeg$/ progressive/' -e 's/ Jpeg$/ jpeg/' -e 's/ Bmp$/ bmp/')
[ -n "$catalogue" ] || { echo "render: no PICTURE lines in catalogue.def" >&2; exit 1; }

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
    *)           echo "render: $id: unknown format $fmt" >&2; exit 1 ;;
  esac
  echo "render: $id"
done <<< "$catalogue"

# Sharper copies for high-density screens: the same drawing zoomed, with every table rule
# (class "rule") a whole number of device pixels wide, the nearest to its zoomed width, so
# that all rules of a table come out alike at any zoom.
variants=$(sed -n 's/^VARIANT(\([A-Za-z0-9]*\), *\([0-9.]*\), *\([A-Za-z]*\)).*/\1 \2 \3/p' "$here/catalogue.def")
while read -r name scale fmt; do
  [ -n "$name" ] || continue
  id=$(sed -n "s/^PICTURE($name, *\"\([a-z0-9-]*\)\".*/\1/p" "$here/catalogue.def")
  [ -n "$id" ] || { echo "render: VARIANT of unknown picture $name" >&2; exit 1; }
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $id "* ]]; then continue; fi
  out="$here/$id@${scale}x"
  sed "s|@EMBLEM_RING@|$ring|g" "$here/src/$id.svg" > "$tmp/$id.svg"
  awk -v s="$scale" 'BEGIN { printf ".rule { stroke-width: %.6fpx }\n", int(s + 0.5) / s }' > "$tmp/rule.css"
  rsvg-convert -z "$scale" -s "$tmp/rule.css" -b white "$tmp/$id.svg" -o "$tmp/$id.png"
  /usr/bin/convert "$tmp/$id.png" -alpha remove -alpha off -depth 8 "ppm:$tmp/$id.ppm"
  case "$fmt" in
    Jpeg) cjpeg -quality 92 -optimize -outfile "$out.jpg" "$tmp/$id.ppm" ;;
    # No time stamps, so that the bytes depend on the drawing alone; zlib level 9 with the
    # "up" filter: smaller than adaptive filtering here and faster to decode.
    Png)  /usr/bin/convert "$tmp/$id.ppm" -strip -quality 92 "PNG:$out.png" ;;
    *)    echo "render: $id@${scale}x: unknown format $fmt" >&2; exit 1 ;;
  esac
  echo "render: $id@${scale}x"
done <<< "$variants"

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
