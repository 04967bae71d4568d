#!/usr/bin/env python3
"""Writes the art of the fair and learning games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_fair_art.py [ART_DIR]

The fairground background, the alphabet bears with their letter signs, the
balloons and paint brushes, the cotton candy and its sticks, the duck stall and
its ducks, and the games' menu tiles. Letters are drawn as thick round strokes (no text in SVGs),
in the plain schoolbook forms a pre-school child learns: single-storey a and g.
Shares the palette and shape helpers of gen_art.py.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, BW, BH, CREAM, HILL_BACK, HILL_FRONT, OUTLINE, PALETTE, SKY_BOTTOM,  # noqa: E402
                     SKY_TOP, circle, cloud, ellipse, f, hill, path, poly, rrect, shade, sky, svg, tile, tree)

HIGHLIGHT = ' opacity="0.55"'
HONEY = "#D9A05B"
LETTER_STROKE = 17  # in pixels of the final picture, whatever the letter's scale

# ---- letters ---------------------------------------------------------------
# Each glyph: its strokes in design units (capitals 100 high, small letters on
# x-height 45 and baseline 100, g descends to 135) and its bounding box.
BOWL = (28, 72.5, 28, 27.5)  # the round part of a, b, d, g: cx, cy, rx, ry

GLYPHS = {
    "A": (["M0,100 L40,0 L80,100", "M16,64 H64"], (0, 0, 80, 100)),
    "B": (["M0,0 V100", "M0,0 H36 C74,0 74,50 36,50 H0", "M0,50 H40 C82,50 82,100 40,100 H0"], (0, 0, 72, 100)),
    "C": (["M80,20 C70,5 58,0 46,0 C18,0 0,22 0,50 C0,78 18,100 46,100 C58,100 70,95 80,80"], (0, 0, 80, 100)),
    "D": (["M0,0 V100 H28 C64,100 80,78 80,50 C80,22 64,0 28,0 Z"], (0, 0, 80, 100)),
    "E": (["M70,0 H0 V100 H70", "M0,50 H56"], (0, 0, 70, 100)),
    "F": (["M70,0 H0 V100", "M0,50 H56"], (0, 0, 70, 100)),
    "G": (["M80,20 C70,5 58,0 46,0 C18,0 0,22 0,50 C0,78 18,100 46,100 C66,100 80,86 80,64 V58 H48"],
          (0, 0, 80, 100)),
    "H": (["M0,0 V100", "M80,0 V100", "M0,50 H80"], (0, 0, 80, 100)),
    "a": (["bowl", "M56,45 V100"], (0, 45, 56, 100)),
    "b": (["bowl", "M0,0 V100"], (0, 0, 56, 100)),
    "c": (["M54,56 C48,48 40,45 30,45 C12,45 0,58 0,72.5 C0,87 12,100 30,100 C40,100 48,97 54,89"],
          (0, 45, 54, 100)),
    "d": (["bowl", "M56,0 V100"], (0, 0, 56, 100)),
    "e": (["M2,72 H56 C56,56 45,45 29,45 C12,45 0,58 0,72.5 C0,87 12,100 30,100 C42,100 50,96 55,89"],
          (0, 45, 56, 100)),
    "f": (["M46,6 C40,1 36,0 32,0 C20,0 16,8 16,20 V100", "M0,46 H40"], (0, 0, 46, 100)),
    "g": (["bowl", "M56,45 V114 C56,130 44,135 30,135 C18,135 9,131 4,125"], (0, 45, 56, 135)),
    "h": (["M0,0 V100", "M0,72 C0,54 12,45 28,45 C44,45 56,54 56,72 V100"], (0, 0, 56, 100)),
}


def letter(ch, cx, cy, box_w, box_h, colour=OUTLINE, most=1.3, stroke=LETTER_STROKE):
    """The glyph centred on (cx, cy), as large as fits box_w x box_h (at most `most` times)."""
    strokes, (x0, y0, x1, y1) = GLYPHS[ch]
    s = min(most, box_w / (x1 - x0), box_h / (y1 - y0))
    tx, ty = cx - (x0 + x1) / 2 * s, cy - (y0 + y1) / 2 * s
    sw = stroke / s
    body = ""
    for d in strokes:
        if d == "bowl":
            bx, by, rx, ry = BOWL
            body += ellipse(bx, by, rx, ry, "none", colour, sw)
        else:
            body += path(d, stroke=colour, sw=sw)
    return f'<g transform="translate({f(tx)} {f(ty)}) scale({s:.4f})">\n{body}</g>\n'


# ---- bears -----------------------------------------------------------------

def bear_head(cx, cy, fur, light, r=62):
    """Ears, head, eyes and muzzle; the head's lower part is hidden by the sign."""
    out = ""
    for dx in (-0.94, 0.94):
        out += circle(cx + dx * r, cy - 0.66 * r, 0.42 * r, fur, OUTLINE)
        out += circle(cx + dx * r, cy - 0.66 * r, 0.2 * r, light)
    out += circle(cx, cy, r, fur)
    out += circle(cx - 0.4 * r, cy - 0.5 * r, 0.12 * r, "#FFFFFF", extra=HIGHLIGHT)
    out += circle(cx, cy, r, "none", OUTLINE)
    for dx in (-0.38, 0.38):
        out += ellipse(cx + dx * r, cy - 0.12 * r, 0.15 * r, 0.18 * r, "#FFFFFF", OUTLINE, 5)
        out += circle(cx + dx * r + 2, cy - 0.08 * r, 0.09 * r, OUTLINE)
        out += circle(cx + dx * r + 4, cy - 0.14 * r, 0.035 * r, "#FFFFFF")
    out += ellipse(cx, cy + 0.3 * r, 0.38 * r, 0.27 * r, light, OUTLINE, 5)
    out += ellipse(cx, cy + 0.2 * r, 0.15 * r, 0.1 * r, OUTLINE)
    out += path(f"M{f(cx - 0.16 * r)},{f(cy + 0.38 * r)} Q{f(cx)},{f(cy + 0.5 * r)} {f(cx + 0.16 * r)},"
                f"{f(cy + 0.38 * r)}", stroke=OUTLINE, sw=5)
    return out


def bear(ch):
    """A bear holding a big sign with one letter: brown bears hold the capitals,
    honey-coloured cubs the small letters, so the two sets read apart."""
    upper = ch.isupper()
    fur = PALETTE["brown"] if upper else HONEY
    light = "#E8C49A" if upper else "#F6DDB0"
    rim = PALETTE["red"] if upper else PALETTE["blue"]
    out = bear_head(110, 78, fur, light)
    # the sign, with a coloured rim so the letter sits on clean cream
    out += rrect(16, 114, 188, 130, 30, rim, OUTLINE)
    out += rrect(28, 124, 164, 110, 22, CREAM)
    out += rrect(40, 130, 60, 9, 4.5, "#FFFFFF", extra=HIGHLIGHT)
    # small letters stay small beside their capitals: c and C, f and F differ by size too
    out += letter(ch, 110, 180, 130, 86, most=1.3 if upper else 1.1)
    # paws holding the sign's sides
    for x in (22, 198):
        out += ellipse(x, 166, 20, 24, fur, OUTLINE)
        out += ellipse(x, 172, 9, 10, light)
    return svg(220, 250, out)


def menu_tile():
    """The game's entry on the fair menu: a bear with "Aa" on its sign."""
    c = bear_head(100, 70, PALETTE["brown"], "#E8C49A", r=40)
    c += rrect(34, 100, 132, 82, 20, PALETTE["red"], OUTLINE, 6)
    c += rrect(42, 107, 116, 68, 14, CREAM)
    c += letter("A", 78, 141, 44, 50, stroke=11)
    c += letter("a", 126, 147, 36, 36, stroke=11)
    return tile("#FFE6A8", c)


# ---- balloons and brushes --------------------------------------------------

BALLOON = "M90,12 C140,12 166,52 166,98 C166,148 126,186 90,190 C54,186 14,148 14,98 C14,52 40,12 90,12 Z"
BALLOON_COLOURS = ("red", "blue", "yellow", "pink", "green")


def balloon(colour, painted):
    """A balloon on its string. White ones wait for paint: a dashed ring and the
    knot in the colour they want; painted ones are the colour all over."""
    c = PALETTE[colour]
    out = path("M90,200 C76,224 104,246 90,268 C80,282 92,292 90,298", stroke=OUTLINE, sw=5)
    out += poly([(90, 186), (76, 204), (104, 204)], c, OUTLINE, 6)
    if painted:
        out += path(BALLOON, c)
        out += path("M166,98 C166,148 126,186 90,190 C54,186 14,148 14,98 C34,152 132,158 166,98 Z", shade(c))
        out += ellipse(56, 64, 14, 28, "#FFFFFF", extra=HIGHLIGHT + ' transform="rotate(25 56 64)"')
        out += circle(72, 34, 7, "#FFFFFF", extra=HIGHLIGHT)
        out += path(BALLOON, "none", OUTLINE)
    else:
        out += path(BALLOON, "#FFFFFF")
        out += path("M166,98 C166,148 126,186 90,190 C54,186 14,148 14,98 C34,152 132,158 166,98 Z", "#E4E6EE")
        out += (f'<g transform="translate(90 100) scale(0.8) translate(-90 -100)">\n'
                + path(BALLOON, "none", c, 12, extra=' stroke-dasharray="24 16"') + "</g>\n")
        out += path(BALLOON, "none", OUTLINE)
    return svg(180, 300, out)


def brush(colour):
    """A paint brush standing on its handle, its tip dipped in the colour."""
    c, wood, metal = PALETTE[colour], HONEY, "#C9CED8"
    out = rrect(46, 176, 58, 158, 29, wood, OUTLINE)
    out += rrect(58, 196, 12, 110, 6, "#FFFFFF", extra=' opacity="0.35"')
    tip = "M75,8 C102,30 120,72 120,132 H30 C30,72 48,30 75,8 Z"
    out += path(tip, c)
    out += path("M75,8 C102,30 120,72 120,132 H92 C96,80 90,40 75,8 Z", shade(c))
    out += ellipse(58, 78, 9, 30, "#FFFFFF", extra=HIGHLIGHT + ' transform="rotate(12 58 78)"')
    out += path(tip, "none", OUTLINE)
    out += rrect(26, 126, 98, 58, 12, metal, OUTLINE)
    out += path("M30,146 H120 M30,164 H120", stroke=shade(metal), sw=5)
    return svg(150, 340, out)


def balloons_tile():
    c = ""
    for x, y, colour in ((62, 70, "red"), (138, 62, "blue"), (100, 100, "yellow")):
        c += path(f"M{x},{y + 40} Q{x + 6},{y + 70} 100,{y + 92}", stroke=OUTLINE, sw=4)
        c += ellipse(x, y, 30, 36, PALETTE[colour], OUTLINE, 6)
        c += ellipse(x - 10, y - 12, 6, 11, "#FFFFFF", extra=HIGHLIGHT)
    return tile("#CDEBFF", c)


# ---- the fairground --------------------------------------------------------

def tent(x, y, w, h, colours):
    """A striped tent standing on (x, y): cone roof, walls, a dark door."""
    out = ""
    roof_h = h * 0.45
    top = (x, y - h)
    n = 6
    for i in range(n):
        x0 = x - w / 2 + i * w / n
        out += poly([top, (x0, y - h + roof_h), (x0 + w / n, y - h + roof_h)], colours[i % 2])
    out += poly([top, (x - w / 2, y - h + roof_h), (x + w / 2, y - h + roof_h)], "none", shade(colours[0]), 6)
    for i in range(n):
        x0 = x - w / 2 + i * w / n
        out += rrect(x0, y - h + roof_h, w / n, h - roof_h, 0, colours[(i + 1) % 2])
    out += rrect(x - w / 2, y - h + roof_h, w, h - roof_h, 0, "none", shade(colours[0]), 6)
    out += path(f"M{f(x - w * 0.14)},{f(y)} V{f(y - h * 0.3)} Q{f(x)},{f(y - h * 0.42)} {f(x + w * 0.14)},"
                f"{f(y - h * 0.3)} V{f(y)} Z", "#6B3A5A", shade("#6B3A5A"), 6)
    out += path(f"M{f(x)},{f(y - h)} v-60", stroke=shade(PALETTE["brown"]), sw=8)
    out += poly([(x, y - h - 60), (x + 44, y - h - 46), (x, y - h - 32)], PALETTE["yellow"],
                shade(PALETTE["yellow"]), 5)
    return out


def ferris_wheel(cx, cy, r):
    colours = [PALETTE[c] for c in ("red", "yellow", "blue", "green", "pink", "orange", "violet", "lightBlue")]
    frame = "#F8F6EF"
    out = path(f"M{f(cx - r * 0.7)},{f(cy + r * 1.25)} L{f(cx)},{f(cy)} L{f(cx + r * 0.7)},{f(cy + r * 1.25)}",
               stroke=shade(frame), sw=18)
    out += circle(cx, cy, r, "none", shade(frame), 16)
    for k in range(8):
        a = math.radians(k * 45)
        out += path(f"M{f(cx)},{f(cy)} L{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}",
                    stroke=shade(frame), sw=8)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out += rrect(x - 28, y, 56, 40, 12, colours[k], shade(colours[k]), 5)
    out += circle(cx, cy, 22, PALETTE["yellow"], shade(PALETTE["yellow"]), 6)
    return out


def bunting(x0, y0, x1, y1, sag, colours):
    """A string of little flags between two posts."""
    out = path(f"M{f(x0)},{f(y0)} Q{f((x0 + x1) / 2)},{f((y0 + y1) / 2 + sag)} {f(x1)},{f(y1)}",
               stroke="#FFFFFF", sw=4)
    n = 7
    for i in range(1, n):
        t = i / n
        # the quadratic's point at t
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag) + t * t * y1
        out += poly([(x - 16, y), (x + 16, y), (x, y + 34)], colours[i % len(colours)])
    return out


def fair_background():
    rng = random.Random("fair")
    # the meadow's sky and hills, with the sun moved right to leave the left for the wheel
    defs, out = sky(SKY_TOP, SKY_BOTTOM)
    out += circle(2080, 170, 100, "#FFE45C", "#FFC93B", 12)
    out += cloud(700, 170) + cloud(1500, 120, 0.8) + cloud(120, 120, 0.7)
    out += hill(620, 700, 560, HILL_BACK)
    out += ferris_wheel(360, 420, 150)
    out += hill(860, 820, 840, HILL_FRONT)
    # tents at the sides, outside the 4:3 safe middle (x 480..1920)
    out += tent(2170, 880, 300, 360, [PALETTE["red"], "#FFFFFF"])
    out += tent(460, 900, 180, 230, [PALETTE["blue"], "#FFFFFF"])
    out += tent(1950, 900, 170, 220, [PALETTE["violet"], "#FFFFFF"])
    flags = [PALETTE[c] for c in ("red", "yellow", "blue", "green", "pink")]
    out += bunting(2170, 460, 2400, 420, 50, flags)
    out += tree(1900, 660, 0.6) + tree(560, 650, 0.6)
    for _ in range(24):
        x = rng.choice([rng.uniform(20, 440), rng.uniform(1960, BW - 20)])
        y = rng.uniform(930, 1050)
        out += circle(x, y, rng.uniform(7, 11), rng.choice(flags))
    return svg(BW, BH, out, defs)


# ---- cotton candy ----------------------------------------------------------

CANDY_COLOURS = ("pink", "blue", "yellow", "green", "violet", "orange", "red", "lightBlue")
# The fluff: overlapping puffs (cx, cy, r) on a 200 x 170 canvas.
PUFFS = ((100, 58, 44), (58, 80, 38), (142, 80, 38), (72, 118, 36), (128, 118, 36), (100, 100, 46))
WHITE = "#FFFFFF"


def mix_white(c, t):
    ca = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (255 - x) * t):02X}" for x in ca)


def fluff(colour, dy=0, waiting=False):
    """The cotton candy cloud: puffs outlined as one shape (outlines first, fills on
    top). A waiting place is the pale colour with an outline in the full colour."""
    c = PALETTE[colour]
    fill, edge = (mix_white(c, 0.6), c) if waiting else (c, OUTLINE)
    out = ""
    for x, y, r in PUFFS:
        out += circle(x, y + dy, r, edge, edge, 16)
    for x, y, r in PUFFS:
        out += circle(x, y + dy, r, fill)
    if not waiting:
        for x, y, r in PUFFS[3:5]:
            out += circle(x, y + dy + 8, r - 10, shade(c))
        out += circle(100, 108 + dy, 34, fill)
        out += ellipse(76, 54 + dy, 16, 10, WHITE, extra=HIGHLIGHT + ' transform="rotate(-25 76 54)"')
        out += circle(112, 44 + dy, 6, WHITE, extra=HIGHLIGHT)
    return out


def candy(colour):
    return svg(200, 170, fluff(colour))


def stick(colour):
    """A paper cone on its stick, waiting for the fluff of its colour on top."""
    out = rrect(92, 170, 16, 160, 8, HONEY, OUTLINE, 6)
    out += fluff(colour, dy=0, waiting=True)
    cone = [(60, 150), (140, 150), (106, 250), (94, 250)]
    out += poly(cone, CREAM)
    for x0 in (72, 104):
        out += poly([(x0, 150), (x0 + 16, 150), (x0 + 8 + (100 - x0) * 0.55, 250), (x0 + (100 - x0) * 0.55, 250)],
                    PALETTE["red"])
    out += poly(cone, "none", OUTLINE, 7)
    return svg(200, 340, out)


def cotton_candy_tile():
    c = rrect(94, 120, 12, 66, 6, HONEY, OUTLINE, 5)
    c += poly([(76, 112), (124, 112), (104, 160), (96, 160)], CREAM, OUTLINE, 5)
    g = fluff("pink")
    c += f'<g transform="translate(45 28) scale(0.55)">\n{g}</g>\n'
    return tile("#D8F3FF", c)


# ---- duck knock ------------------------------------------------------------

DUCK_COLOURS = ("red", "yellow", "green")


def duck(colour):
    """A wooden fairground duck facing right, on its peg."""
    c = PALETTE[colour]
    out = rrect(84, 160, 32, 36, 8, HONEY, OUTLINE, 6)
    body = "M24,112 C24,82 50,72 80,78 C104,82 128,86 150,96 C176,90 184,108 172,126 C160,156 130,168 96,168 " \
           "C52,168 24,146 24,112 Z"
    out += path(body, c)
    out += path("M26,126 C40,162 140,172 172,126 C160,156 130,168 96,168 C52,168 30,150 26,126 Z", shade(c))
    out += path(body, "none", OUTLINE)
    out += path("M58,110 C78,100 108,104 120,120 C100,138 72,136 58,110 Z", shade(c), OUTLINE, 6)
    out += circle(128, 60, 36, c, OUTLINE)
    out += path("M160,54 C178,54 192,60 194,68 C184,76 170,76 158,72 Z", PALETTE["orange"], OUTLINE, 6)
    out += circle(138, 50, 8, OUTLINE)
    out += circle(141, 47, 3, WHITE)
    out += ellipse(112, 44, 9, 6, WHITE, extra=HIGHLIGHT)
    return svg(200, 200, out)


def stall():
    """The duck stall: a scalloped awning, two posts and three shelves for the
    ducks (at 215, 455 and 695 px from the top)."""
    w, h = 1400, 760
    wood = PALETTE["brown"]
    out = rrect(30, 30, w - 60, h - 40, 30, CREAM, shade(CREAM), 10)
    for y in (215, 455, 695):
        out += rrect(70, y, w - 140, 34, 12, wood, OUTLINE, 8)
        out += rrect(86, y + 6, w - 172, 8, 4, WHITE, extra=' opacity="0.35"')
    for x in (30, w - 80):
        out += rrect(x, 30, 50, h - 40, 16, shade(wood), OUTLINE, 8)
    n = 14
    for i in range(n):
        x0 = 20 + i * (w - 40) / n
        col = PALETTE["red"] if i % 2 == 0 else WHITE
        out += rrect(x0, 0, (w - 40) / n, 34, 0, col)
        out += circle(x0 + (w - 40) / n / 2, 34, (w - 40) / n / 2, col)
    out += path(f"M20,0 H{w - 20}", stroke=OUTLINE, sw=8)
    return svg(w, h, out)


def knock_duck_tile():
    g = duck("yellow")
    body = g[g.index(">\n") + 2:g.rindex("</svg>")]
    c = rrect(30, 150, 140, 16, 6, PALETTE["brown"], OUTLINE, 5)
    c += f'<g transform="translate(30 20) scale(0.7)">\n{body}</g>\n'
    return tile("#FFE0E0", c)


def outputs():
    out = {"Backgrounds/fair": fair_background(), "Games/AlphabetBears/menu": menu_tile()}
    for ch in "ABCDEFGH":
        out[f"Games/AlphabetBears/bear_upper_{ch.lower()}"] = bear(ch)
    for ch in "abcdefgh":
        out[f"Games/AlphabetBears/bear_lower_{ch}"] = bear(ch)
    out["Games/Balloons/menu"] = balloons_tile()
    for c in BALLOON_COLOURS:
        out[f"Games/Balloons/balloon_white_{c}"] = balloon(c, painted=False)
        out[f"Games/Balloons/brush_{c}"] = brush(c)
        # the painted pictures are swapped in at run time
        out[f"Textures/Baloons/baloon_{c}"] = balloon(c, painted=True)
    out["Games/CottonCandy/menu"] = cotton_candy_tile()
    for c in CANDY_COLOURS:
        out[f"Games/CottonCandy/candy_{c}"] = candy(c)
        out[f"Games/CottonCandy/stick_{c}"] = stick(c)
    out["Games/KnockDuck/menu"] = knock_duck_tile()
    out["Games/KnockDuck/stall"] = stall()
    for c in DUCK_COLOURS:
        out[f"Games/KnockDuck/duck_{c}"] = duck(c)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
