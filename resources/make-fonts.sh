#!/bin/sh
# Makes the box-number font, fonts/AmulettaGaramond-Bold.otf, from EB Garamond
# 1.000 as Debian 12 ships it in texlive-fonts-extra. Run it by hand, once,
# when the font must change; the result is committed, and neither building nor
# running the program needs this script, the package or fontTools.
#
# Needs apt-get (to download the package, no root needed for that), dpkg-deb
# and python3-fonttools. Run it from anywhere; it writes next to itself.
#
# What it changes in the font:
# - the digits' character map points at the proportional lining figures
#   (the glyphs "zero.lf" ... "nine.lf" that the font's pnum feature selects):
#   the default ones are tabular, which leaves "11" and "111" gappy in a box;
# - the family is called "Amuletta Garamond", so it never stands in for, or is
#   taken for, an installed EB Garamond;
# - only Latin-1 stays (ASCII and U+00A0 to U+00FF), with the font's default
#   layout features.
# Only Bold is made: the boxes are the only text drawn in this face.
# fonts/OFL.txt, the licence, is committed as it is and not made here.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$here/fonts
# The system's python, where Debian's fontTools lives.
python=/usr/bin/python3
"$python" -c 'import fontTools.subset' 2>/dev/null || {
    echo "make-fonts.sh: install python3-fonttools" >&2
    exit 1
}

work=$(mktemp -d /tmp/make-fonts.XXXXXX)
trap 'rm -rf "$work"' EXIT

(cd "$work" && apt-get download texlive-fonts-extra >/dev/null)
dpkg-deb --fsys-tarfile "$work"/texlive-fonts-extra_*.deb |
    tar -x -C "$work" --wildcards \
        './usr/share/texlive/texmf-dist/fonts/opentype/public/ebgaramond/EBGaramond-Bold.otf'
source=$work/usr/share/texlive/texmf-dist/fonts/opentype/public/ebgaramond/EBGaramond-Bold.otf
package_version=$(dpkg-deb -f "$work"/texlive-fonts-extra_*.deb Version)

mkdir -p "$out"
"$python" - "$source" "$out/AmulettaGaramond-Bold.otf" "$package_version" <<'EOF'
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

source, target, package_version = sys.argv[1:]
font = TTFont(source)
names = font["name"]


def name(name_id):
    record = names.getName(name_id, 3, 1, 0x409)
    return record.toUnicode() if record else ""


# Check what the font says of itself before anything is derived from it.
version = name(5)
licence = name(13)
if not version.startswith("Version 1.000"):
    sys.exit(f"make-fonts.sh: expected EB Garamond 1.000, found {version!r}")
if "Open Font License, Version 1.1" not in licence:
    sys.exit(f"make-fonts.sh: unexpected licence {licence!r}")
if "Reserved Font Name" in licence or "Reserved Font Name" in name(0):
    sys.exit("make-fonts.sh: this version reserves a font name; do not rename it")

digits = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
glyphs = set(font.getGlyphOrder())
lining = [digit + ".lf" for digit in digits]
missing = [glyph for glyph in lining if glyph not in glyphs]
if missing:
    sys.exit(f"make-fonts.sh: no proportional lining figures: {missing}")
for table in font["cmap"].tables:
    if table.isUnicode():
        for offset, glyph in enumerate(lining):
            if ord("0") + offset in table.cmap:
                table.cmap[ord("0") + offset] = glyph

options = subset.Options()
options.name_IDs = ["*"]
options.name_languages = ["*"]
options.notdef_outline = True
options.glyph_names = True
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)))
subsetter.subset(font)

family = "Amuletta Garamond"
style = "Bold"
postscript = "AmulettaGaramond-Bold"
copyright = name(0)
notice = (f"{copyright}. Modified for Amuletta from EB Garamond {version.split(';')[0][8:]}"
          f" (Debian texlive-fonts-extra {package_version}): proportional lining"
          " figures by default, Latin-1 only, renamed.")
for record in list(names.names):
    if record.nameID in (16, 17, 18, 21, 22):
        names.removeNames(nameID=record.nameID)
for name_id, text in {0: notice, 1: family, 2: style, 3: f"1.000;AMLT;{postscript}",
                      4: f"{family} {style}", 6: postscript}.items():
    names.setName(text, name_id, 3, 1, 0x409)
    names.setName(text, name_id, 1, 0, 0)

top = font["CFF "].cff
top.fontNames = [postscript]
top_dict = top.topDictIndex[0]
top_dict.FamilyName = family
top_dict.FullName = f"{family} {style}"
top_dict.Notice = notice

# Keep the file byte-for-byte repeatable: no new time stamp.
font.recalcTimestamp = False
font.save(target)
print(f"make-fonts.sh: wrote {target}")
EOF

# The copyright notices that go with the font.
cat >"$out/README" <<EOF
AmulettaGaramond-Bold.otf: the font of the square's numbers.

Made by ../make-fonts.sh from EBGaramond-Bold.otf of EB Garamond 1.000,
as Debian 12 ships it in texlive-fonts-extra $package_version:
the digits draw the proportional lining figures, only Latin-1 is kept,
and the family is renamed "Amuletta Garamond".

Copyright 2017 The EB Garamond Project Authors
(https://github.com/octaviopardo/EBGaramond12), designed by Georg Duffner
and Octavio Pardo. No Reserved Font Name is declared for this version.

This Font Software is licensed under the SIL Open Font License, Version 1.1
(OFL.txt in this folder).
EOF
