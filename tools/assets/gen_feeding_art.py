#!/usr/bin/env python3
"""Writes the art of the feeding games into assets/art/Games/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_feeding_art.py [ART_DIR]

Treats for Virur, the dog with its coloured bowls and bones, the chickens and
their corn. Shares the palette and shape helpers of gen_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, OUTLINE, PALETTE, STROKE, chunky, circle, ellipse, path, poly,  # noqa: E402
                     rrect, shade, svg, f)

HIGHLIGHT = ' opacity="0.55"'
LEAF = PALETTE["green"]


def lower_cap(cx, cy, r, y, fill):
    """The part of a circle below the line at height y: its shaded underside."""
    dx = (r * r - (y - cy) ** 2) ** 0.5
    return path(f"M{f(cx - dx)},{f(y)} A{f(r)},{f(r)} 0 0 0 {f(cx + dx)},{f(y)} Z", fill)


def gloss(cx, cy, r):
    return circle(cx, cy, r, "#FFFFFF", extra=HIGHLIGHT)


# ---- Virur's treats (200 x 200) ------------------------------------------------

def apple():
    out = path("M100,52 Q104,30 118,18", stroke=OUTLINE, sw=10)
    out += path("M104,40 Q130,14 156,32 Q132,54 104,40 Z", LEAF, OUTLINE)
    body = "M100,58 C60,36 18,62 24,112 C30,160 66,190 100,176 C134,190 170,160 176,112 C182,62 140,36 100,58 Z"
    out += path(body, PALETTE["red"])
    out += path("M30,140 C48,176 76,190 100,176 C124,190 152,176 170,140 Z", shade(PALETTE["red"]))
    out += path(body, "none", OUTLINE)
    out += ellipse(62, 92, 14, 22, "#FFFFFF", extra=HIGHLIGHT)
    return svg(200, 200, out)


def carrot():
    out = ""
    for ang in (-25, 0, 25):
        out += (f'<g transform="rotate({ang} 100 52)">\n'
                + path("M100,52 Q86,20 100,6 Q114,20 100,52 Z", LEAF, OUTLINE, 6) + "</g>\n")
    body = "M62,56 Q100,40 138,56 Q128,120 104,188 Q100,196 96,188 Q72,120 62,56 Z"
    out += path(body, PALETTE["orange"])
    out += path("M100,56 Q134,60 138,56 Q128,120 104,188 Q100,196 100,188 Z", shade(PALETTE["orange"]),
                extra=' opacity="0.6"')
    out += path(body, "none", OUTLINE)
    for y, w in ((86, 22), (118, 16), (148, 10)):
        out += path(f"M{f(100 - w)},{f(y)} l{f(w * 0.8)},4", stroke=OUTLINE, sw=5)
    out += ellipse(84, 80, 7, 16, "#FFFFFF", extra=HIGHLIGHT)
    return svg(200, 200, out)


def cookie():
    c = "#D9A05B"
    out = circle(100, 100, 82, c)
    out += lower_cap(100, 100, 82, 118, shade(c))
    out += circle(100, 100, 82, "none", OUTLINE)
    for x, y in ((72, 70), (124, 62), (140, 112), (96, 120), (62, 132), (116, 150)):
        out += circle(x, y, 11, "#5A3A24")
    out += gloss(66, 56, 10)
    return svg(200, 200, out)


def counter_badge():
    c = PALETTE["yellow"]
    out = circle(100, 100, 88, c)
    out += lower_cap(100, 100, 88, 124, shade(c))
    out += circle(100, 100, 80, "#FFF8E7")
    out += circle(100, 100, 88, "none", OUTLINE)
    return svg(200, 200, out)


# ---- the dog, its bowls and bones ---------------------------------------------

def dog():
    brown, light = PALETTE["brown"], "#E8C49A"
    out = ""
    # tail, behind the body
    out += path("M318,236 Q372,204 360,150", stroke=OUTLINE, sw=34)
    out += path("M318,236 Q372,204 360,150", stroke=brown, sw=18)
    # body block and legs
    for x in (110, 170, 250, 300):
        out += rrect(x - 22, 260, 44, 80, 20, brown, OUTLINE)
        out += ellipse(x, 338, 30, 16, light, OUTLINE, 6)
    out += chunky(90, 170, 250, 130, 40, brown)
    out += ellipse(200, 252, 60, 30, light, extra=' opacity="0.8"')
    # head block with floppy ears
    out += path("M76,58 Q30,70 40,160 Q70,166 92,120 Z", shade(brown), OUTLINE)
    out += path("M244,58 Q290,70 280,160 Q250,166 228,120 Z", shade(brown), OUTLINE)
    out += chunky(70, 30, 180, 170, 48, brown)
    out += ellipse(160, 150, 64, 40, light)
    for dx in (-36, 36):
        out += ellipse(160 + dx, 96, 16, 20, "#FFFFFF", OUTLINE, 6)
        out += circle(160 + dx + 3, 100, 9, OUTLINE)
        out += circle(160 + dx + 6, 95, 3.5, "#FFFFFF")
    out += ellipse(160, 134, 20, 14, OUTLINE)
    out += path("M136,158 Q160,176 184,158", stroke=OUTLINE, sw=6)
    out += path("M150,164 Q150,200 164,200 Q178,200 174,164 Z", "#FF6F91", OUTLINE, 6)
    # a collar with a tag
    out += rrect(96, 192, 128, 22, 11, PALETTE["red"], OUTLINE, 6)
    out += circle(160, 222, 12, PALETTE["yellow"], OUTLINE, 6)
    return svg(400, 360, out)


def bowl(colour):
    c = PALETTE[colour]
    out = ellipse(120, 54, 96, 26, "#A8683A", OUTLINE, 6)  # kibble heap
    for x, y in ((80, 46), (110, 38), (140, 44), (164, 54), (96, 58), (128, 58)):
        out += circle(x, y, 10, "#7A4A28")
    body = "M14,64 H226 Q220,140 176,150 H64 Q20,140 14,64 Z"
    out += path(body, c)
    out += path("M24,112 H216 Q204,142 176,150 H64 Q36,142 24,112 Z", shade(c))
    out += path(body, "none", OUTLINE)
    out += rrect(44, 78, 70, 12, 6, "#FFFFFF", extra=HIGHLIGHT)
    return svg(240, 160, out)


def bone(colour):
    c = PALETTE[colour]
    shape = ""
    for x, y in ((52, 72), (52, 128), (148, 72), (148, 128)):
        shape += circle(x, y, 30, c, OUTLINE)
    out = '<g transform="rotate(-30 100 100)">\n' + shape
    out += rrect(48, 74, 104, 52, 16, c)
    out += rrect(48, 104, 104, 22, 10, shade(c))
    for x, y in ((52, 72), (148, 72)):
        out += circle(x, y, 24, c)
    out += path("M48,74 H152 M48,126 H152", stroke=OUTLINE, sw=STROKE)
    out += rrect(62, 82, 50, 10, 5, "#FFFFFF", extra=HIGHLIGHT)
    out += "</g>\n"
    return svg(200, 200, out)


# ---- chickens and corn ---------------------------------------------------------

def chicken():
    white = "#F8F6EF"
    out = ""
    for x in (100, 140):
        out += path(f"M{x},196 v26 m-14,6 l14,-6 l14,6", stroke=PALETTE["orange"], sw=8)
    out += path("M40,120 Q20,70 50,60 Q60,96 78,110 Z", white, OUTLINE)  # tail
    body = "M56,130 C56,80 100,66 140,86 C150,40 204,36 206,92 C210,140 190,200 128,204 C80,206 56,176 56,130 Z"
    out += path(body, white)
    out += path("M60,160 C72,196 96,206 128,204 C170,202 196,176 204,150 Z", shade(white))
    out += path(body, "none", OUTLINE)
    out += path("M96,128 Q120,112 150,132 Q130,168 96,128 Z", "#E6E1D4", OUTLINE, 6)  # wing
    # comb and wattle
    out += path("M158,52 Q160,24 174,34 Q182,14 192,36 Q206,30 200,58 Z", PALETTE["red"], OUTLINE, 6)
    out += path("M200,104 Q214,118 204,128 Q194,120 196,106 Z", PALETTE["red"], OUTLINE, 5)
    out += poly([(202, 82), (232, 92), (202, 102)], PALETTE["orange"], OUTLINE, 6)
    out += circle(182, 76, 9, OUTLINE)
    out += circle(185, 73, 3, "#FFFFFF")
    return svg(240, 240, out)


def corn():
    y, g = PALETTE["yellow"], PALETTE["green"]
    out = path("M100,186 Q40,150 58,70 Q86,120 100,186 Z", g, OUTLINE, 6)
    cob = "M100,20 C136,20 142,90 132,150 C126,180 74,180 68,150 C58,90 64,20 100,20 Z"
    out += path(cob, y)
    for row in range(6):
        for col in range(3):
            out += ellipse(82 + col * 18, 44 + row * 20, 7, 8, shade(y), extra=' opacity="0.6"')
    out += path(cob, "none", OUTLINE)
    out += path("M100,186 Q160,150 142,70 Q114,120 100,186 Z", g, OUTLINE, 6)
    out += ellipse(86, 50, 6, 14, "#FFFFFF", extra=HIGHLIGHT)
    return svg(200, 200, out)


def outputs():
    out = {
        "Games/FeedVirur/apple": apple(),
        "Games/FeedVirur/carrot": carrot(),
        "Games/FeedVirur/cookie": cookie(),
        "Games/FeedVirur/counter": counter_badge(),
        "Games/DogFood/dog": dog(),
        "Games/FeedChickens/chicken": chicken(),
        "Games/FeedChickens/corn": corn(),
    }
    for c in ("red", "blue", "green", "yellow"):
        out[f"Games/DogFood/bowl_{c}"] = bowl(c)
        out[f"Games/DogFood/bone_{c}"] = bone(c)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
