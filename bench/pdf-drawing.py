#!/usr/bin/env python3
"""The drawing data of a PDF file's pages: the bytes of its page content
streams once inflated, and the graphics-state save/restore pairs (q ... Q)
in them, in total and per card.

usage: bench/pdf-drawing.py FILE.pdf CARDS
"""
import re
import sys
import zlib

data = open(sys.argv[1], 'rb').read()
cards = int(sys.argv[2])
contents = {int(n) for n in re.findall(rb'/Contents (\d+) 0 R', data)}
size = 0
saves = 0
for match in re.finditer(rb'(\d+) 0 obj\s*<<((?:(?!endobj).)*?)>>\s*stream\r?\n', data, re.S):
    if int(match.group(1)) not in contents:
        continue
    end = data.index(b'endstream', match.end())
    stream = data[match.end():end]
    if b'/FlateDecode' in match.group(2):
        stream = zlib.decompressobj().decompress(stream)
    size += len(stream)
    saves += len(re.findall(rb'(?:^|\s)q(?=\s)', stream))
print(f'pages={len(contents)} content={size} B per_card={size / cards:.0f} B '
      f'q/Q pairs={saves} per_card={saves / cards:.1f}')
