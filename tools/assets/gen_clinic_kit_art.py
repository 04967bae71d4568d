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


# ---- the X-ray screen (560 x 460) and four treats (200 x 200) -------------------

XRAY_BG = "#1F3550"
XRAY_LINE = "#CDEFFF"
XRAY_FILL = "#5F8FB5"


def screen():
    out = rrect(6, 6, 548, 448, 40, "#E8ECF2", OUTLINE, STROKE)
    out += rrect(34, 34, 492, 392, 24, XRAY_BG, "#9FB3C8", 6)
    for y in (120, 220, 320):
        out += path(f"M54,{y} H506", stroke="#2A4566", sw=4)
    out += circle(500, 440, 10, PALETTE["green"], OUTLINE, 4)
    return svg(560, 460, out)


def cookie_body():
    out = circle(100, 100, 78, "#E8B273", OUTLINE, STROKE)
    for x, y in ((70, 72), (124, 64), (132, 122), (84, 132), (104, 100)):
        out += circle(x, y, 11, "#6B3F22", "#4A2A15", 4)
    out += gloss(62, 56, 16, 8)
    return out


def cupcake_body():
    out = path("M44,110 H156 L140,184 H60 Z", PALETTE["lightBlue"], OUTLINE, STROKE)
    for x in (78, 100, 122):
        out += path(f"M{x},116 L{x - 4},178", stroke=shade(PALETTE["lightBlue"]), sw=6)
    out += path("M36,110 Q30,70 64,62 Q70,24 100,24 Q130,24 136,62 Q170,70 164,110 Z",
                PALETTE["pink"], OUTLINE, STROKE)
    out += circle(100, 22, 14, PALETTE["red"], OUTLINE, 6)
    out += gloss(70, 66, 14, 7)
    return out


def donut_body():
    out = ellipse(100, 104, 84, 78, "#E8B273", OUTLINE, STROKE)
    out += path("M26,96 Q30,30 100,28 Q170,30 174,96 Q160,118 138,104 Q120,130 100,112 "
                "Q78,132 62,106 Q40,120 26,96 Z", PALETTE["pink"], OUTLINE, 6)
    out += ellipse(100, 100, 26, 22, "#FFFFFF", OUTLINE, STROKE)
    for x, y, c in ((60, 64, "yellow"), (136, 60, "blue"), (100, 46, "green"), (148, 88, "yellow")):
        out += path(f"M{x - 6},{y} h12", stroke=PALETTE[c], sw=6)
    return out


def man_body():
    # a gingerbread man with icing buttons and a smile
    ginger = "#C98345"
    d = ("M100,16 A34,34 0 0 1 128,68 L176,78 Q190,92 176,106 L136,104 L150,172 Q150,190 132,188 "
         "L100,146 L68,188 Q50,190 50,172 L64,104 L24,106 Q10,92 24,78 L72,68 A34,34 0 0 1 100,16 Z")
    out = path(d, ginger, OUTLINE, STROKE)
    for x in (88, 112):
        out += circle(x, 44, 6, OUTLINE)
    out += path("M86,58 Q100,70 114,58", stroke="#FFFFFF", sw=5)
    for y in (96, 124):
        out += circle(100, y, 8, PALETTE["red"], OUTLINE, 4)
    return out


TREATS = {"cookie": cookie_body, "cupcake": cupcake_body, "donut": donut_body, "man": man_body}


def cookie_shadow():
    return svg(200, 200, circle(100, 100, 80, OUTLINE, extra=' opacity="0.3"'))


def xray_tile():
    c = rrect(30, 34, 140, 132, 20, XRAY_BG, OUTLINE, 6)
    c += '<g transform="translate(46 46) scale(0.54)">\n' + flat(man_body(), XRAY_FILL, XRAY_LINE) + "</g>\n"
    c += '<g transform="translate(96 100) scale(0.42)">\n' + cookie_body() + "</g>\n"
    return tile("#DDEBFF", c)


# ---- the teddy (640 x 760) and his limbs (280 x 180) ----------------------------

FUR = "#C98B52"
FUR_LIGHT = "#F2D3A6"


def teddy():
    out = ""
    for x in (190, 450):
        out += circle(x, 84, 58, FUR, OUTLINE, STROKE)
        out += circle(x, 84, 30, FUR_LIGHT)
    out += ellipse(320, 540, 300, 200, FUR, OUTLINE, STROKE)
    out += ellipse(320, 560, 170, 130, FUR_LIGHT)
    out += circle(320, 210, 156, FUR, OUTLINE, STROKE)
    out += ellipse(320, 262, 70, 54, FUR_LIGHT, OUTLINE, 6)
    out += ellipse(320, 238, 22, 16, OUTLINE)
    out += path("M292,282 Q320,304 348,282", stroke=OUTLINE, sw=7)
    for x in (258, 382):
        out += circle(x, 180, 16, OUTLINE)
        out += circle(x + 5, 174, 5, "#FFFFFF")
    # a plaster on his head
    out += '<g transform="rotate(-20 400 110)">\n'
    out += rrect(350, 92, 100, 36, 16, "#F7D6B5", OUTLINE, 5)
    out += rrect(386, 96, 28, 28, 6, "#EFC199")
    out += "</g>\n"
    out += gloss(220, 440, 40, 14)
    return svg(640, 760, out)


def arm_body():
    # the left arm: the shoulder at the right, the paw up to the left
    out = capsule(220, 116, 64, 66, 96, FUR)
    out += ellipse(62, 64, 30, 26, FUR_LIGHT)
    return out


def leg_body():
    # the left leg: the hip at the upper right, the foot down to the left
    out = capsule(216, 64, 96, 112, 104, FUR)
    out += ellipse(66, 116, 48, 56, FUR, OUTLINE, STROKE)
    out += ellipse(62, 118, 28, 34, FUR_LIGHT)
    return out


LIMBS = {"arm": arm_body, "leg": leg_body}


def teddy_tile():
    c = '<g transform="translate(36 26) scale(0.2)">\n' + teddy().split("\n", 1)[1].rsplit("</svg>", 1)[0]
    c += "</g>\n"
    c += '<g transform="translate(10 122) scale(0.3)">\n' + arm_body() + "</g>\n"
    return tile("#FFF1D6", c)


# ---- output ----------------------------------------------------------------

def outputs():
    out = {"Games/MedicKit/kit": kit(), "Games/MedicKit/tile": kit_tile()}
    for name, (body, w, h) in KIT_PIECES.items():
        out[f"Games/MedicKit/{name}"] = svg(w, h, body())
        out[f"Games/MedicKit/place_{name}"] = svg(w, h, flat(body(), mix(FOAM, OUTLINE, 0.18),
                                                             mix(FOAM, OUTLINE, 0.4)))
    out["Games/Xray/screen"] = screen()
    out["Games/Xray/tile"] = xray_tile()
    out["Games/Xray/cookie_shadow"] = cookie_shadow()
    for name, body in TREATS.items():
        out[f"Games/Xray/{name}"] = svg(200, 200, body())
        out[f"Games/Xray/xray_{name}"] = svg(200, 200, flat(body(), XRAY_FILL, XRAY_LINE))
    out["Games/LeftRight/teddy"] = teddy()
    out["Games/LeftRight/tile"] = teddy_tile()
    for name, body in LIMBS.items():
        out[f"Games/LeftRight/{name}"] = svg(280, 180, body())
        out[f"Games/LeftRight/outline_{name}"] = svg(280, 180, flat(body(), "#FFF4E4", "#D7B48A"))
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
