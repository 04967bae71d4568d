#!/usr/bin/env python3
"""Writes the pictures of the kitchen games into assets/art/, in the shared
style of gen_art.py (see assets/art/STYLE.md): the kitchen background, the
lollies to colour, and the blender with its recipe card and ingredients.

    python3 tools/assets/gen_kitchen_art.py [ART_DIR]
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, BW, BH, OUTLINE, PALETTE, STROKE, circle, ellipse, path, poly,  # noqa: E402
                     rrect, shade, star_points, svg, tile)

WALL_TOP = "#FFE3B8"
WALL_BOTTOM = "#FFF3DD"
WOOD = "#D9955A"
CUPBOARD = "#8FD3C8"
CREAM = "#FFF8E7"
PLAIN = "#F8F6EF"
GLASS = "#DDF3FF"
METAL = "#C3CCDD"


def inner(picture):
    """The body of a written SVG, to place it inside another."""
    return picture.split("\n", 1)[1].rsplit("</svg>", 1)[0]


def place(picture, x, y, s):
    return f'<g transform="translate({x} {y}) scale({s})">\n{inner(picture)}</g>\n'


# ---- background ------------------------------------------------------------

def kitchen_background():
    defs = (f'<linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="780">'
            f'<stop offset="0" stop-color="{WALL_TOP}"/><stop offset="1" stop-color="{WALL_BOTTOM}"/>'
            f'</linearGradient>')
    out = f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#wall)"/>\n'
    # Big soft wall tiles behind the counter.
    for y in range(560, 780, 110):
        out += path(f"M0,{y} H{BW}", stroke="#F4D3A4", sw=6)
    for x in range(0, BW + 1, 120):
        out += path(f"M{x},560 V780", stroke="#F4D3A4", sw=6)
    # A window with sky and a cloud, high in the middle.
    out += rrect(900, 70, 600, 300, 40, "#F8F6EF", "#E6D8BE", 6)
    out += rrect(930, 100, 540, 240, 26, "#BDE8FF", "#9FD3F5", 6)
    out += ellipse(1080, 200, 70, 30, "#FFFFFF") + ellipse(1140, 180, 50, 30, "#FFFFFF")
    out += circle(1380, 160, 36, "#FFF4C2", "#FFE17A", 6)
    out += path("M1200,100 V340", stroke="#F8F6EF", sw=14)
    # Shelves with jars on the sides, outside the middle a tablet shows.
    for x0 in (60, 1980):
        for y in (260, 470):
            for k, c in enumerate(("red", "yellow", "green")):
                jx = x0 + 30 + k * 110
                out += rrect(jx, y - 110, 80, 110, 18, mix_light(PALETTE[c]), shade(PALETTE[c]), 6)
                out += rrect(jx - 6, y - 130, 92, 26, 10, PALETTE[c], shade(PALETTE[c]), 6)
            out += rrect(x0, y, 360, 26, 10, WOOD, shade(WOOD), 6)
    # The counter: a wooden top and cupboard doors below.
    out += rrect(-20, 780, BW + 40, 60, 20, WOOD, shade(WOOD), 6)
    out += rrect(0, 840, BW, 260, 0, CUPBOARD, shade(CUPBOARD), 6)
    for x in range(30, BW, 300):
        out += rrect(x, 870, 260, 200, 26, "#A5DDD4", shade(CUPBOARD), 6)
        out += circle(x + 230, 960, 12, "#F8F6EF", shade(CUPBOARD), 5)
    return svg(BW, BH, out, defs)


def mix_light(c):
    """A jar's glass: its colour faded toward white."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(int(v + (255 - v) * 0.6) for v in (r, g, b))


# ---- lollies ---------------------------------------------------------------

LOLLY_COLOURS = {"star": "yellow", "rocket": "blue", "heart": "red", "face": "green"}
LW, LH = 220, 320


def lolly_head(shape, fill, edge):
    if shape == "star":
        return poly(star_points(110, 118, 108, 50), fill, edge, STROKE)
    if shape == "heart":
        return path("M110,206 C40,160 8,118 14,76 C20,34 72,14 110,58 C148,14 200,34 206,76 "
                    "C212,118 180,160 110,206 Z", fill, edge, STROKE)
    if shape == "rocket":
        out = poly([(62, 150), (24, 196), (66, 190)], fill, edge, 7)
        out += poly([(158, 150), (196, 196), (154, 190)], fill, edge, 7)
        out += path("M110,10 C160,50 168,120 154,196 H66 C52,120 60,50 110,10 Z", fill, edge, STROKE)
        return out
    return circle(110, 112, 96, fill, edge, STROKE)


def lolly_marks(shape, colour, coloured):
    """What makes a shape read: a rocket's window, a face's eyes and smile, shine."""
    out = ""
    ink = OUTLINE if coloured else colour
    if shape == "rocket":
        out += circle(110, 98, 26, "#FFFFFF" if coloured else PLAIN, ink, 7)
    if shape == "face":
        out += circle(78, 92, 12, ink) + circle(142, 92, 12, ink)
        out += path("M66,136 Q110,182 154,136", stroke=ink, sw=9)
    if coloured:
        out += ellipse(72, 66, 20, 11, "#FFFFFF", extra=' opacity="0.55" transform="rotate(-35 72 66)"')
    return out


def lolly(shape, coloured):
    """A lolly on its stick. Plain it is white with its flavour's colour on its
    edge and its bow; coloured it is all that colour."""
    colour = PALETTE[LOLLY_COLOURS[shape]]
    out = rrect(100, 190, 20, 124, 10, PLAIN, OUTLINE, 6)
    out += lolly_head(shape, colour if coloured else PLAIN, OUTLINE)
    if not coloured:
        # A wide rim of the flavour just inside the outline.
        out += lolly_head(shape, "none", colour).replace(f'stroke-width="{STROKE}"', 'stroke-width="20"', 1)
        out += lolly_head(shape, "none", OUTLINE)
    out += lolly_marks(shape, colour, coloured)
    # The bow on the stick.
    out += poly([(110, 246), (74, 226), (74, 266)], colour, OUTLINE, 6)
    out += poly([(110, 246), (146, 226), (146, 266)], colour, OUTLINE, 6)
    out += circle(110, 246, 11, colour, OUTLINE, 6)
    return svg(LW, LH, out)


def lollies_tile():
    c = place(lolly("heart", True), 18, 30, 0.5)
    c += place(lolly("star", False), 96, 40, 0.46)
    return tile("#FFE3EE", c)


# ---- blender ---------------------------------------------------------------

def blender():
    """A glass jug on a red motor base with one big dial, its lid on top."""
    red = PALETTE["red"]
    out = rrect(40, 300, 240, 110, 30, red, OUTLINE, STROKE)
    out += rrect(40, 370, 240, 40, 20, shade(red))
    out += rrect(40, 300, 240, 110, 30, "none", OUTLINE, STROKE)
    out += circle(160, 348, 24, PALETTE["yellow"], OUTLINE, 6)
    out += path("M160,348 V330", stroke=OUTLINE, sw=6)
    jug = "M60,60 H260 L236,300 H84 Z"
    out += path(jug, GLASS)
    out += path("M86,90 L104,270", stroke="#FFFFFF", sw=14, extra=' opacity="0.8"')
    out += path("M142,260 L160,240 L178,260 M160,240 V284", stroke=METAL, sw=8)
    out += path(jug, "none", OUTLINE, STROKE)
    out += path("M262,90 C310,100 310,220 248,230", stroke=OUTLINE, sw=STROKE)
    out += rrect(50, 34, 220, 36, 16, PALETTE["blue"], OUTLINE, 6)
    out += rrect(140, 12, 40, 26, 10, PALETTE["blue"], OUTLINE, 6)
    return svg(320, 420, out)


def recipe_card():
    """A cream card pinned up, with a red band across the top and three rows."""
    out = rrect(10, 16, 360, 470, 30, shade(CREAM))
    out += rrect(10, 10, 360, 470, 30, CREAM)
    out += rrect(10, 10, 360, 70, 30, PALETTE["red"])
    out += rrect(10, 50, 360, 30, 0, PALETTE["red"])
    for x in range(40, 360, 50):
        out += circle(x, 45, 10, "#FFFFFF", extra=' opacity="0.7"')
    for y in (210, 340):
        out += path(f"M40,{y} H340", stroke="#EAD8B8", sw=6)
    out += rrect(10, 10, 360, 470, 30, "none", OUTLINE, STROKE)
    out += circle(190, 26, 12, PALETTE["yellow"], OUTLINE, 5)
    return svg(380, 490, out)


def chocolate():
    b = PALETTE["brown"]
    out = rrect(30, 40, 140, 120, 16, b, OUTLINE, STROKE)
    for x in (30, 77, 124):
        for y in (40, 80):
            out += rrect(x + 8, y + 8, 31, 28, 6, shade(b))
    out += rrect(24, 110, 152, 64, 12, PALETTE["red"], OUTLINE, STROKE)
    out += rrect(24, 110, 152, 16, 8, "#F8F6EF", extra=' opacity="0.5"')
    return svg(200, 200, out)


def milk():
    blue = PALETTE["blue"]
    out = poly([(50, 60), (100, 18), (150, 60)], "#F8F6EF", OUTLINE, STROKE)
    out += rrect(46, 56, 108, 130, 12, "#F8F6EF", OUTLINE, STROKE)
    out += rrect(46, 110, 108, 52, 0, blue)
    out += circle(100, 136, 18, "#F8F6EF")
    out += rrect(46, 56, 108, 130, 12, "none", OUTLINE, STROKE)
    out += rrect(86, 8, 28, 18, 6, blue, OUTLINE, 6)
    return svg(200, 200, out)


def kiwi():
    out = circle(118, 110, 72, PALETTE["brown"], OUTLINE, STROKE)
    out += circle(82, 100, 62, "#9CDB4F", OUTLINE, STROKE)
    out += circle(82, 100, 42, "#C9F08A")
    out += circle(82, 100, 16, "#F8F6EF")
    for k in range(8):
        a = math.radians(k * 45)
        out += ellipse(82 + 30 * math.cos(a), 100 + 30 * math.sin(a), 4, 7, OUTLINE,
                       extra=f' transform="rotate({k * 45 + 90} {82 + 30 * math.cos(a):.1f} '
                             f'{100 + 30 * math.sin(a):.1f})"')
    return svg(200, 200, out)


def strawberry():
    red = PALETTE["red"]
    out = path("M100,186 C40,150 22,96 40,66 C60,40 140,40 160,66 C178,96 160,150 100,186 Z", red, OUTLINE,
               STROKE)
    for x, y in ((70, 90), (100, 84), (130, 90), (84, 120), (116, 120), (100, 150)):
        out += ellipse(x, y, 4, 7, PALETTE["yellow"])
    out += ellipse(70, 76, 14, 8, "#FFFFFF", extra=' opacity="0.55" transform="rotate(-30 70 76)"')
    out += poly([(100, 60), (62, 44), (84, 36), (100, 16), (116, 36), (138, 44)], PALETTE["green"], OUTLINE, 6)
    return svg(200, 200, out)


def banana():
    y = PALETTE["yellow"]
    body = "M30,70 C50,160 150,180 180,110 C182,100 172,96 166,104 C140,140 80,130 56,66 Z"
    out = path(body, y)
    out += path("M60,100 C86,138 130,146 160,124", stroke=shade(y), sw=10)
    out += path(body, "none", OUTLINE, STROKE)
    out += rrect(22, 48, 24, 30, 8, PALETTE["brown"], OUTLINE, 6)
    return svg(200, 200, out)


INGREDIENTS = {"Chocolate": chocolate, "Milk": milk, "Kiwi": kiwi, "Strawberry": strawberry, "Banana": banana}


def blender_tile():
    c = place(blender(), 44, 30, 0.34)
    # the fruit in front of the blender, inside the tile's rim
    c += place(strawberry(), 16, 100, 0.42)
    c += place(banana(), 98, 100, 0.42)
    return tile("#FFE9C7", c)


def outputs():
    out = {"Backgrounds/kitchen": kitchen_background()}
    for shape in LOLLY_COLOURS:
        out[f"Games/Lollies/{shape}_{LOLLY_COLOURS[shape]}"] = lolly(shape, False)
        out[f"Textures/Lollies/{shape}_color"] = lolly(shape, True)
    out["Games/Lollies/menu_tile"] = lollies_tile()
    out["Games/Blender/blender"] = blender()
    out["Games/Blender/recipe"] = recipe_card()
    for name, fn in INGREDIENTS.items():
        out[f"Games/Blender/{name}"] = fn()
    out["Games/Blender/menu_tile"] = blender_tile()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
