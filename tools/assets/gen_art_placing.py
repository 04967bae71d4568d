#!/usr/bin/env python3
"""Writes the art of the placing games (grid copy, shape board, chests, furnaces,
house, armour, animals) into assets/art/Games/, in the style of gen_art.py.

    python3 tools/assets/gen_art_placing.py [ART_DIR]

Pieces are chunky and outlined; their places ("ghosts", holes, cells) are the
same outline, pale or recessed, so a child sees which piece goes where.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, OUTLINE, PALETTE, STROKE, chunky, circle, ellipse, f, mix, path, poly,  # noqa: E402
                     rrect, shade, star_points, svg)

GRID_COLOURS = ["violet", "white", "yellow", "orange", "black", "pink", "green", "blue", "red"]
WOOD, WOOD_DARK = "#D9A066", "#B07A45"
STONE, STONE_DARK = "#A7A9B8", "#7D8092"
HOLE = "#5A3E2B"
GHOST = dict(stroke=OUTLINE, sw=6, extra=' stroke-dasharray="18 12" opacity="0.55"')


def pale(c):
    return mix(c, "#FFFFFF", 0.55)


# ---- grid copy ---------------------------------------------------------------

def cell(colour):
    """A recessed square of the colour: where the block of that colour goes."""
    # The block's own colour, only a little lighter: a pale red reads as pink
    # and a pale black as grey beside the blocks of the tray.
    c = mix(PALETTE[colour], "#FFFFFF", 0.2)
    out = rrect(10, 10, 180, 180, 30, shade(c))
    out += rrect(22, 26, 156, 152, 24, c)
    out += rrect(10, 10, 180, 180, 30, "none", OUTLINE, 6, ' stroke-dasharray="20 12"')
    return svg(200, 200, out)


def grid_board():
    out = rrect(12, 20, 656, 656, 48, shade(WOOD))
    out += rrect(12, 12, 656, 656, 48, WOOD, OUTLINE, 10)
    out += rrect(36, 36, 608, 608, 32, "none", WOOD_DARK, 8)
    return svg(680, 680, out)


def tray():
    out = rrect(10, 24, 1580, 206, 60, shade(CREAM_TRAY))
    out += rrect(10, 10, 1580, 206, 60, CREAM_TRAY, OUTLINE, 10)
    return svg(1600, 240, out)


CREAM_TRAY = "#FFF1CF"


# ---- shapes ------------------------------------------------------------------

SHAPES = {  # id: colour
    "circle": "red", "square": "blue", "triangle": "yellow", "star": "orange",
    "heart": "pink", "diamond": "green", "moon": "violet",
}


def shape_path(name):
    """The outline of a shape on a 200 x 200 canvas, as path data."""
    if name == "circle":
        return "M100,18 A82,82 0 1 1 99.9,18 Z"
    if name == "square":
        return "M44,24 H156 Q176,24 176,44 V156 Q176,176 156,176 H44 Q24,176 24,156 V44 Q24,24 44,24 Z"
    if name == "triangle":
        return "M100,20 L182,172 H18 Z"
    if name == "star":
        pts = star_points(100, 106, 90, 40)
        return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    if name == "heart":
        return ("M100,178 C40,136 14,104 18,70 C22,36 56,22 80,32 C92,37 98,46 100,54 "
                "C102,46 108,37 120,32 C144,22 178,36 182,70 C186,104 160,136 100,178 Z")
    if name == "diamond":
        return "M100,14 L182,100 L100,186 L18,100 Z"
    if name == "moon":
        return "M126,18 A84,84 0 1 0 184,134 A66,66 0 1 1 126,18 Z"
    raise KeyError(name)


def shape_piece(name):
    c = PALETTE[SHAPES[name]]
    d = shape_path(name)
    out = f'<g transform="translate(0 6)">\n{path(d, shade(c))}</g>\n'
    out += path(d, c)
    out += ellipse(74, 62, 22, 10, "#FFFFFF", extra=' opacity="0.55" transform="rotate(-30 74 62)"')
    out += path(d, "none", OUTLINE, STROKE)
    return svg(200, 200, out)


def shape_hole(name):
    d = shape_path(name)
    out = path(d, HOLE, mix(HOLE, "#000000", 0.3), 6)
    out += f'<g transform="translate(0 10)" opacity="0.35">\n{path(d, "#000000")}</g>\n'
    return svg(200, 200, out)


def shape_board():
    out = rrect(12, 22, 1076, 456, 56, shade(WOOD))
    out += rrect(12, 12, 1076, 456, 56, WOOD, OUTLINE, 10)
    for y in (120, 250, 380):
        out += path(f"M60,{y} C300,{y - 18} 700,{y + 18} 1040,{y}", stroke=WOOD_DARK, sw=6,
                    extra=' opacity="0.5"')
    for x, y in ((48, 48), (1052, 48), (48, 432), (1052, 432)):
        out += circle(x, y, 12, STONE, OUTLINE, 5)
    return svg(1100, 480, out)


# ---- chests and furnaces -----------------------------------------------------

def chest(colour):
    c = PALETTE[colour]
    out = rrect(20, 40, 260, 70, 20, shade(WOOD), OUTLINE)  # the open lid, behind
    out += rrect(34, 96, 232, 22, 8, "#3A2A22")  # the dark inside
    out += rrect(14, 110, 272, 150, 26, WOOD, OUTLINE)
    out += rrect(14, 150, 272, 46, 0, c, OUTLINE, 6)  # the colour band
    out += rrect(126, 140, 48, 66, 12, PALETTE["yellow"], OUTLINE, 6)  # lock
    out += circle(150, 168, 8, OUTLINE)
    out += rrect(14, 110, 272, 150, 26, "none", OUTLINE)
    return svg(300, 280, out)


def furnace(colour):
    c = PALETTE[colour]
    out = rrect(14, 14, 232, 272, 30, STONE, OUTLINE)
    for y in (80, 150, 220):
        out += path(f"M22,{y} H238", stroke=STONE_DARK, sw=5)
    out += rrect(14, 14, 232, 40, 20, c, OUTLINE, 6)  # coloured top
    out += rrect(54, 110, 152, 130, 24, "#2E2236", OUTLINE, 6)  # mouth
    flame = "M130,232 C92,232 84,196 104,172 C108,190 118,190 118,176 C118,156 132,146 142,128 " \
            "C150,154 176,170 170,200 C166,222 152,232 130,232 Z"
    out += path(flame, c, OUTLINE, 5)
    out += path("M130,228 C112,228 108,212 118,200 C122,210 132,206 134,196 C144,206 152,222 130,228 Z",
                PALETTE["yellow"])
    out += rrect(14, 14, 232, 272, 30, "none", OUTLINE)
    return svg(260, 300, out)


# ---- house -------------------------------------------------------------------

HOUSE_WALL = "#F7D9A8"
ROOF = PALETTE["red"]


def house_wall():
    # 640 x 450: two rows of window holes and a door hole, drawn as dark gaps
    out = rrect(10, 10, 620, 430, 16, HOUSE_WALL, OUTLINE)
    for y in range(60, 440, 60):
        out += path(f"M18,{y} H622", stroke=mix(HOUSE_WALL, OUTLINE, 0.15), sw=4)
    return svg(640, 450, out)


def roof(ghost=False):
    pts = [(360, 14), (706, 246), (14, 246)]
    if ghost:
        return svg(720, 260, poly(pts, "#FFFFFF", **GHOST))
    out = poly(pts, ROOF, OUTLINE)
    for k in range(1, 4):
        y = 14 + k * 58
        half = (y - 14) * 346 / 232
        out += path(f"M{f(360 - half)},{f(y)} H{f(360 + half)}", stroke=shade(ROOF), sw=6)
    out += poly(pts, "none", OUTLINE)
    return svg(720, 260, out)


def door(ghost=False):
    if ghost:
        return svg(160, 200, rrect(8, 8, 144, 184, 18, "#FFFFFF", **GHOST))
    out = rrect(8, 8, 144, 184, 18, PALETTE["brown"], OUTLINE)
    out += rrect(28, 30, 104, 60, 10, shade(PALETTE["brown"]))
    out += rrect(28, 104, 104, 70, 10, shade(PALETTE["brown"]))
    out += circle(124, 110, 10, PALETTE["yellow"], OUTLINE, 5)
    return svg(160, 200, out)


def window(ghost=False):
    if ghost:
        return svg(160, 160, rrect(8, 8, 144, 144, 18, "#FFFFFF", **GHOST))
    out = rrect(8, 8, 144, 144, 18, PALETTE["lightBlue"], OUTLINE)
    out += path("M80,12 V148 M12,80 H148", stroke=OUTLINE, sw=10)
    out += path("M30,58 L58,30", stroke="#FFFFFF", sw=10, extra=' opacity="0.6"')
    out += rrect(8, 8, 144, 144, 18, "none", OUTLINE)
    return svg(160, 160, out)


# ---- armour ------------------------------------------------------------------

SKIN = "#F5C9A0"
IRON, IRON_DARK = "#D5DAE6", "#9AA2B8"


def kid(girl):
    """A blocky child, 360 x 820, standing straight so the armour lines up."""
    shirt = PALETTE["pink"] if girl else PALETTE["blue"]
    trousers = PALETTE["violet"] if girl else PALETTE["darkBlue"]
    hair = PALETTE["brown"] if girl else PALETTE["black"]
    out = ""
    if girl:
        out += rrect(70, 60, 220, 260, 40, hair, OUTLINE)  # long hair behind
    out += rrect(95, 40, 170, 170, 36, SKIN, OUTLINE)  # head (place centre y=125)
    out += rrect(95, 40, 170, 54, 26, hair, OUTLINE, 6)
    out += circle(145, 130, 11, OUTLINE) + circle(215, 130, 11, OUTLINE)
    out += path("M150,168 Q180,190 210,168", stroke=OUTLINE, sw=7)
    out += rrect(40, 230, 280, 230, 30, shirt, OUTLINE)  # body with arms (centre y=345)
    out += rrect(100, 480, 160, 170, 20, trousers, OUTLINE)  # legs (centre y=565)
    out += path("M180,490 V650", stroke=OUTLINE, sw=6)
    out += rrect(90, 670, 80, 120, 16, SKIN, OUTLINE) + rrect(190, 670, 80, 120, 16, SKIN, OUTLINE)
    return svg(360, 820, out)


def armour(piece, ghost=False):
    fill, sh = (IRON, IRON_DARK)
    g = GHOST if ghost else None

    def shape(d, w, h):
        if ghost:
            return svg(w, h, path(d, "#FFFFFF", **g))
        out = path(d, fill)
        out += path(d, "none", OUTLINE, STROKE)
        return out

    if piece == "helmet":  # 220 x 180
        d = "M20,170 V90 Q20,14 110,14 Q200,14 200,90 V170 H160 V104 H60 V170 Z"
        if ghost:
            return shape(d, 220, 180)
        out = shape(d, 220, 180)
        out += path("M110,20 V96", stroke=sh, sw=8)
        out += ellipse(64, 52, 18, 9, "#FFFFFF", extra=' opacity="0.6" transform="rotate(-30 64 52)"')
        return svg(220, 180, out)
    if piece == "chestplate":  # 300 x 240
        d = "M20,30 L90,14 Q150,44 210,14 L280,30 L264,110 H230 V226 H70 V110 H36 Z"
        if ghost:
            return shape(d, 300, 240)
        out = shape(d, 300, 240)
        out += path("M150,50 V210 M100,120 H200", stroke=sh, sw=7)
        return svg(300, 240, out)
    if piece == "leggings":  # 200 x 190
        d = "M14,14 H186 V176 H118 V70 H82 V176 H14 Z"
        if ghost:
            return shape(d, 200, 190)
        out = shape(d, 200, 190)
        out += path("M14,44 H186", stroke=sh, sw=7)
        return svg(200, 190, out)
    if piece == "boots":  # 240 x 150
        d = "M20,14 H100 V136 H14 V104 Q14,90 20,90 Z M140,14 H220 V90 Q226,90 226,104 V136 H140 Z"
        if ghost:
            return shape(d, 240, 150)
        out = shape(d, 240, 150)
        out += path("M22,100 H98 M142,100 H218", stroke=sh, sw=7)
        return svg(240, 150, out)
    raise KeyError(piece)


# ---- animals -----------------------------------------------------------------

DOG, DOG_DARK = "#C8894E", "#8F5A2E"
COW, COW_SPOT = "#FBFAF5", "#3B3B4F"


def body(kind, ghost=False):
    """A four-legged body, 320 x 220, the head joins on the left (dog) or right (cow)."""
    d = ("M30,40 Q30,20 54,20 H266 Q290,20 290,40 V130 H270 V206 H226 V130 H94 V206 H50 V130 H30 Z")
    if ghost:
        return svg(320, 220, path(d, "#FFFFFF", **GHOST))
    base = DOG if kind == "dog" else COW
    out = path(d, base)
    if kind == "dog":
        out += path("M290,60 Q318,40 306,14", stroke=OUTLINE, sw=22) + path("M290,60 Q318,40 306,14",
                                                                        stroke=DOG, sw=10)
        out += ellipse(170, 66, 50, 26, DOG_DARK)
    else:
        out += ellipse(110, 70, 40, 30, COW_SPOT) + ellipse(220, 90, 34, 26, COW_SPOT)
        out += ellipse(160, 132, 26, 12, PALETTE["pink"], OUTLINE, 5)
        out += path("M30,60 Q6,70 10,110", stroke=OUTLINE, sw=8)
    out += path(d, "none", OUTLINE, STROKE)
    return svg(320, 220, out)


def head(kind, ghost=False):
    d = "M40,30 Q40,14 60,14 H160 Q180,14 180,30 V150 Q180,186 144,186 H76 Q40,186 40,150 Z"
    if ghost:
        return svg(220, 200, path(d, "#FFFFFF", **GHOST))
    out = ""
    if kind == "dog":
        for x in (22, 168):  # floppy ears behind
            out += rrect(x, 20, 36, 110, 18, DOG_DARK, OUTLINE, 6)
        out += path(d, DOG)
        out += ellipse(110, 140, 46, 34, "#E8C49A")
        out += ellipse(110, 124, 18, 12, OUTLINE)
        out += path("M96,158 Q110,170 124,158", stroke=OUTLINE, sw=6)
    else:
        for x, s in ((40, -1), (180, 1)):  # horns and ears
            out += path(f"M{x},40 Q{x + s * 30},20 {x + s * 24},-4".replace("-4", "4"), stroke=OUTLINE, sw=18)
            out += path(f"M{x},40 Q{x + s * 30},20 {x + s * 24},4", stroke="#F2E3B3", sw=8)
        out += path(d, COW)
        out += ellipse(76, 60, 26, 20, COW_SPOT)
        out += rrect(58, 120, 104, 60, 28, PALETTE["pink"], OUTLINE, 6)
        out += circle(88, 150, 8, OUTLINE) + circle(132, 150, 8, OUTLINE)
    out += circle(82, 84, 12, OUTLINE) + circle(138, 84, 12, OUTLINE)
    out += circle(86, 80, 4, "#FFFFFF") + circle(142, 80, 4, "#FFFFFF")
    out += path(d, "none", OUTLINE, STROKE)
    return svg(220, 200, out)


# ---- output ------------------------------------------------------------------

def outputs():
    out = {}
    for c in GRID_COLOURS:
        out[f"Games/GridCopy/cell_{c}"] = cell(c)
    out["Games/GridCopy/board"] = grid_board()
    out["Games/GridCopy/tray"] = tray()
    for s in SHAPES:
        out[f"Games/ShapeBoard/{s}"] = shape_piece(s)
        out[f"Games/ShapeBoard/hole_{s}"] = shape_hole(s)
    out["Games/ShapeBoard/board"] = shape_board()
    for c in ("red", "blue", "yellow"):
        out[f"Games/CubesToChests/chest_{c}"] = chest(c)
    for c in ("red", "blue", "green", "yellow"):
        out[f"Games/CubesToFurnaces/furnace_{c}"] = furnace(c)
    out["Games/FixHouse/wall"] = house_wall()
    for name, fn in (("roof", roof), ("door", door), ("window", window)):
        out[f"Games/FixHouse/{name}"] = fn()
        out[f"Games/FixHouse/ghost_{name}"] = fn(True)
    out["Games/Armour/boy"] = kid(False)
    out["Games/Armour/girl"] = kid(True)
    for p in ("helmet", "chestplate", "leggings", "boots"):
        out[f"Games/Armour/{p}"] = armour(p)
        out[f"Games/Armour/ghost_{p}"] = armour(p, True)
    for k in ("dog", "cow"):
        out[f"Games/FixAnimals/{k}_body"] = body(k)
        out[f"Games/FixAnimals/{k}_head"] = head(k)
    out["Games/FixAnimals/ghost_body"] = body("dog", True)
    out["Games/FixAnimals/ghost_head"] = head("dog", True)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
