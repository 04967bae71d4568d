#!/usr/bin/env python3
"""Writes the art of the clinic's placing games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_clinic_kit_art.py [ART_DIR]

For each game the board, its four pieces, their places and the theme-menu
tile. A place is the piece itself drawn in one flat colour, so a child matches
it by its shape. Shares the palette and shape helpers of gen_art.py.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, OUTLINE, PALETTE, STROKE, circle, ellipse, mix, path,  # noqa: E402
                     rrect, shade, svg, tile)

HIGHLIGHT = ' opacity="0.55"'
STEEL = "#C9D3DE"


def gloss(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, "#FFFFFF", extra=HIGHLIGHT)


def capsule(x0, y0, x1, y1, width, colour):
    """A thick rounded bar with the outline around it."""
    d = f"M{x0},{y0} L{x1},{y1}"
    return path(d, stroke=OUTLINE, sw=width + 2 * STROKE) + path(d, stroke=colour, sw=width)


def flat(body, fill, stroke, opacity=None):
    """The same shapes in one fill and one line colour: an empty place or an X-ray shadow."""
    body = re.sub(r'fill="#[0-9A-Fa-f]{6}"', f'fill="{fill}"', body)
    body = re.sub(r'stroke="#[0-9A-Fa-f]{6}"', f'stroke="{stroke}"', body)
    body = body.replace(HIGHLIGHT, "")
    if opacity is not None:
        body = f'<g opacity="{opacity}">\n{body}</g>\n'
    return body


# ---- the doctor's kit (640 x 420) and its instruments ---------------------------

KIT_RED = PALETTE["red"]
FOAM = "#CFEFF5"


def kit():
    out = rrect(8, 28, 624, 384, 56, shade(KIT_RED))
    out += rrect(8, 8, 624, 384, 56, KIT_RED, OUTLINE, STROKE)
    out += rrect(44, 44, 552, 312, 34, FOAM, shade(FOAM), 6)
    # the clasp and the cross on the rim
    out += rrect(280, 362, 80, 40, 12, "#FFD43B", OUTLINE, 6)
    out += path("M18,180 h22 v-22 h18 v22 h22 v18 h-22 v22 h-18 v-22 h-22 Z", "#FFFFFF", OUTLINE, 5)
    out += gloss(100, 24, 50, 8)
    return svg(640, 420, out)


def ears_body():
    # an ear light: a handle and a black cone with a lamp
    out = capsule(64, 170, 100, 92, 40, PALETTE["blue"])
    out += path("M88,96 L118,30 Q150,38 168,62 L118,112 Z", "#3B3B4F", OUTLINE, STROKE)
    out += circle(100, 96, 26, STEEL, OUTLINE, STROKE)
    out += circle(150, 46, 12, "#FFE45C", OUTLINE, 5)
    out += gloss(86, 140, 6, 16)
    return out


def needle_body():
    # a syringe lying down, the needle to the left
    out = path("M18,50 H70", stroke=OUTLINE, sw=6)
    out += rrect(66, 30, 112, 40, 12, "#F4FBFF", OUTLINE, STROKE)
    out += rrect(74, 38, 60, 24, 8, PALETTE["lightBlue"])
    for x in (92, 112):
        out += path(f"M{x},30 v14", stroke=OUTLINE, sw=5)
    out += rrect(176, 42, 34, 16, 6, STEEL, OUTLINE, 6)
    out += rrect(206, 22, 18, 56, 8, PALETTE["blue"], OUTLINE, 6)
    return out


def reflex_body():
    # a reflex hammer: a handle and a red triangle head
    out = capsule(90, 186, 90, 70, 22, STEEL)
    out += path("M22,70 Q22,24 60,24 H120 Q158,24 158,70 Q158,86 140,86 H40 Q22,86 22,70 Z",
                PALETTE["orange"], OUTLINE, STROKE)
    out += gloss(60, 40, 20, 7)
    return out


def steth_body():
    # a stethoscope: two ear tips, the tube and the round chest piece
    out = path("M56,26 Q40,110 110,126 Q180,110 164,26", stroke=OUTLINE, sw=18 + 2 * STROKE)
    out += path("M56,26 Q40,110 110,126 Q180,110 164,26", stroke=PALETTE["green"], sw=18)
    out += path("M110,126 Q118,170 150,176", stroke=OUTLINE, sw=18 + 2 * STROKE)
    out += path("M110,126 Q118,170 150,176", stroke=PALETTE["green"], sw=18)
    for x in (56, 164):
        out += circle(x, 24, 12, STEEL, OUTLINE, 6)
    out += circle(166, 176, 34, STEEL, OUTLINE, STROKE)
    out += circle(166, 176, 16, "#FFFFFF", OUTLINE, 5)
    return out


KIT_PIECES = {
    "ears": (ears_body, 200, 200),
    "needle": (needle_body, 240, 100),
    "reflex": (reflex_body, 180, 200),
    "steth": (steth_body, 220, 220),
}


def kit_tile():
    c = '<g transform="translate(26 44) scale(0.62)">\n' + steth_body() + "</g>\n"
    c += '<g transform="translate(100 22) scale(0.42)">\n' + ears_body() + "</g>\n"
    return tile("#FFE1DE", c)


# ---- output ----------------------------------------------------------------

def outputs():
    out = {"Games/MedicKit/kit": kit(), "Games/MedicKit/tile": kit_tile()}
    for name, (body, w, h) in KIT_PIECES.items():
        out[f"Games/MedicKit/{name}"] = svg(w, h, body())
        out[f"Games/MedicKit/place_{name}"] = svg(w, h, flat(body(), mix(FOAM, OUTLINE, 0.18),
                                                             mix(FOAM, OUTLINE, 0.4)))
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
