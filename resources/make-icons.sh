#!/bin/sh
# Makes every PNG icon from the one drawing, org.amuletta.Amuletta.svg:
#   icons/<size>x<size>/org.amuletta.Amuletta.png  for the desktop's hicolor
#       theme, at 16, 32, 48, 64, 128 and 256 pixels (installed with the SVG);
#   icon.png  the window icon compiled into the program: 32 x 32 in 256
#       colours, with a plain on-or-off transparency.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick 6 (convert). Run it from
# anywhere; it writes next to itself.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg=$here/org.amuletta.Amuletta.svg

for size in 16 32 48 64 128 256; do
    mkdir -p "$here/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "$here/icons/${size}x${size}/org.amuletta.Amuletta.png" "$svg"
done

# Keep the file byte-for-byte repeatable: no time stamps in the PNG.
rsvg-convert --width 32 --height 32 --format png "$svg" |
    convert png:- -channel A -threshold 50% +channel -colors 256 \
        +set date:create +set date:modify -define png:exclude-chunks=date,time \
        "PNG8:$here/icon.png"
