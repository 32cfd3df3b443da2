#!/usr/bin/env bash
# Renders the application icon's PNG sizes from the SVG into icons/SIZExSIZE/.
# The PNGs are committed, so a build never needs this; run it again after changing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

ID=io.github.elasticcollision.ElasticCollision
SIZES=(16 32 48 64 128 256)

for size in "${SIZES[@]}"; do
  dir="icons/${size}x${size}"
  mkdir -p "$dir"
  if command -v rsvg-convert >/dev/null; then
    rsvg-convert -w "$size" -h "$size" "$ID.svg" -o "$dir/$ID.png"
  else
    convert -background none -density 384 "$ID.svg" -resize "${size}x${size}" -strip "PNG32:$dir/$ID.png"
  fi
done
