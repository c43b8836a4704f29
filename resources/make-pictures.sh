#!/bin/sh
# Makes the about-box picture (about.bmp) and, through make-icons.sh, the
# program icon (icon.png) and the desktop's icons. Needs ImageMagick 6
# (convert), rsvg-convert and the Debian fonts fonts-ebgaramond and
# fonts-liberation. Run it from anywhere; it writes next to itself.
#
# about.bmp: 203 x 138, 24-bit BMP. The about box shows only the top 116 rows,
# so everything that must be read sits above row 116.
# icon.png:  32 x 32, 8-bit palette PNG, from org.amuletta.Amuletta.svg.
set -eu

here=$(cd "$(dirname "$0")" && pwd)

garamond=/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf
garamond_italic=/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Italic.otf
sans=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
for font in "$garamond" "$garamond_italic" "$sans"; do
    if [ ! -r "$font" ]; then
        echo "missing font $font (install fonts-ebgaramond and fonts-liberation)" >&2
        exit 1
    fi
done

parchment='#f7f0dc'
maroon='#7a1f1f'
gold='#c9962b'
ink='#3b2a1a'

# Keep the files byte-for-byte repeatable: no time stamps in the PNG.
repeatable='+set date:create +set date:modify -define png:exclude-chunks=date,time'

# --- about.bmp --------------------------------------------------------------
# The name across the top, a four-by-four square on the left under it, the
# credit on the right, inside a double frame that closes at row 112 so the
# about box shows it whole.
cell=12
gx=18
gy=50
gsize=$((cell * 4))
grid_lines=''
i=0
while [ $i -le 4 ]; do
    x=$((gx + i * cell))
    y=$((gy + i * cell))
    grid_lines="$grid_lines line $x,$gy $x,$((gy + gsize)) line $gx,$y $((gx + gsize)),$y"
    i=$((i + 1))
done
# Gold in the cells of both diagonals, the lines a magic square's sums run along.
diagonal_cells=''
i=0
while [ $i -lt 4 ]; do
    a=$((gx + i * cell))
    b=$((gy + i * cell))
    c=$((gx + (3 - i) * cell))
    diagonal_cells="$diagonal_cells rectangle $a,$b $((a + cell)),$((b + cell))"
    diagonal_cells="$diagonal_cells rectangle $c,$b $((c + cell)),$((b + cell))"
    i=$((i + 1))
done

# shellcheck disable=SC2086 # $repeatable is a list of options
convert -size 203x138 "xc:$parchment" \
    -fill none -stroke "$maroon" -strokewidth 2 -draw 'rectangle 3,3 199,112' \
    -stroke "$gold" -strokewidth 1 -draw 'rectangle 7,7 195,108' \
    -stroke none -fill "$maroon" -font "$garamond" -pointsize 30 \
    -gravity north -annotate +0+8 'Amuletta 2.0' \
    -gravity northwest \
    -fill "$gold" -draw 'rectangle 30,43 172,44' \
    -fill "$gold" -draw "$diagonal_cells" \
    -fill none -stroke "$maroon" -strokewidth 1 -draw "$grid_lines" \
    -strokewidth 2 -draw "rectangle $gx,$gy $((gx + gsize)),$((gy + gsize))" \
    -stroke none -fill "$ink" -font "$garamond_italic" -pointsize 16 \
    -annotate +80+51 'Yantra amulets' \
    -font "$sans" -pointsize 10 -annotate +80+74 'by the Amuletta' \
    -annotate +80+86 'developers' \
    -alpha off -type TrueColor -depth 8 $repeatable "BMP3:$here/about.bmp"

# --- icon.png ---------------------------------------------------------------
# Made with the desktop's icons from the one drawing.
"$here/make-icons.sh"
