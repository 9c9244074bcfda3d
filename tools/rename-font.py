#!/usr/bin/env python3
"""Copy a TrueType font under a family name of our own.

The program embeds the Liberation faces and must get exactly those, even where the system
has other versions of them installed under the same family name; a unique family name
makes the font matcher unable to mix them."""
import sys
from fontTools.ttLib import TTFont

src, dst, family = sys.argv[1:4]
font = TTFont(src)
name = font["name"]
style = name.getDebugName(2) or "Regular"
for rec in name.names:
    if rec.nameID in (1, 16):
        rec.string = family
    elif rec.nameID == 4:
        rec.string = f"{family} {style}" if style != "Regular" else family
    elif rec.nameID == 6:
        rec.string = (family + "-" + style).replace(" ", "")
name.names = [r for r in name.names if r.nameID != 16 or r.string == family]
font.save(dst)
