#!/usr/bin/env python3
"""Writes the art of the toy shelf, the magician's cage and the shape board into
assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_toys_art.py [ART_DIR]

Ten toy animal heads and their shelf, the magician (sad and happy), two cages,
coloured padlocks and keys, the wooden shape board with its seven shapes and
their sunken outlines, and the three games' menu tiles. Shares the palette and
shape helpers of gen_art.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, CREAM, OUTLINE, PALETTE, circle, ellipse, f, mix, path, poly,  # noqa: E402
                     rrect, shade, star_points, svg, tile)

HIGHLIGHT = ' opacity="0.55"'
WHITE = "#FFFFFF"
HONEY = "#D9A05B"
PINK_INNER = "#FFB3D1"

# ---- toy animals -----------------------------------------------------------
# Each toy: head colour, ear kind, face kind. Canvas 200 x 200, head at (100, 112).
TOYS = {
    "rabbit": (PALETTE["white"], "long", "rabbit"),
    "cat": (PALETTE["orange"], "pointed", "cat"),
    "dog": (PALETTE["brown"], "floppy", "dog"),
    "duck": (PALETTE["yellow"], "none", "duck"),
    "panda": (PALETTE["white"], "round_black", "panda"),
    "bear": (HONEY, "round", "bear"),
    "pig": (PALETTE["pink"], "pointed", "pig"),
    "frog": (PALETTE["green"], "frog", "frog"),
    "lion": (PALETTE["yellow"], "mane", "bear"),
    "mouse": ("#B8BCC8", "big_round", "mouse"),
}
HX, HY, HR = 100, 116, 60


def eyes(y=104, dx=24, r=10):
    out = ""
    for x in (HX - dx, HX + dx):
        out += circle(x, y, r, OUTLINE)
        out += circle(x + 3, y - 4, r * 0.35, WHITE)
    return out


def ears(kind, c):
    out = ""
    if kind == "long":
        for x, rot in ((HX - 26, -10), (HX + 26, 10)):
            out += ellipse(x, 48, 18, 40, c, OUTLINE, extra=f' transform="rotate({rot} {x} 76)"')
            out += ellipse(x, 52, 8, 27, PINK_INNER, extra=f' transform="rotate({rot} {x} 76)"')
    elif kind == "pointed":
        for s in (-1, 1):
            out += poly([(HX + s * 20, 66), (HX + s * 60, 36), (HX + s * 56, 94)], c, OUTLINE)
            out += poly([(HX + s * 30, 70), (HX + s * 52, 52), (HX + s * 50, 82)], PINK_INNER)
    elif kind in ("round", "round_black"):
        ec = PALETTE["black"] if kind == "round_black" else c
        for s in (-1, 1):
            out += circle(HX + s * 46, 66, 22, ec, OUTLINE)
            if kind == "round":
                out += circle(HX + s * 46, 66, 10, mix(c, WHITE, 0.45))
    elif kind == "big_round":
        for s in (-1, 1):
            out += circle(HX + s * 52, 62, 32, c, OUTLINE)
            out += circle(HX + s * 52, 62, 18, PINK_INNER)
    elif kind == "frog":
        for s in (-1, 1):
            out += circle(HX + s * 32, 62, 26, c, OUTLINE)
            out += circle(HX + s * 32, 62, 15, WHITE)
            out += circle(HX + s * 32 + 2, 64, 8, OUTLINE)
    elif kind == "mane":
        mane = PALETTE["orange"]
        for k in range(12):
            a = math.radians(k * 30)
            out += circle(HX + 62 * math.cos(a), HY + 58 * math.sin(a), 20, mane, OUTLINE)
        out += circle(HX, HY, 64, mane)
    return out


def floppy_ears(c):
    out = ""
    dark = shade(c)
    for s in (-1, 1):
        out += ellipse(HX + s * 60, HY - 4, 20, 42, dark, OUTLINE, extra=f' transform="rotate({-s * 18} '
                       f'{HX + s * 60} {HY - 40})"')
    return out


def face(kind, c):
    out = ""
    if kind == "duck":
        out += eyes(100)
        out += ellipse(HX, 140, 36, 16, PALETTE["orange"], OUTLINE, 6)
        out += path(f"M{HX - 30},140 H{HX + 30}", stroke=OUTLINE, sw=4)
    elif kind == "panda":
        for s in (-1, 1):
            out += ellipse(HX + s * 24, 106, 17, 21, PALETTE["black"], extra=f' transform="rotate({s * 20} '
                           f'{HX + s * 24} 106)"')
            out += circle(HX + s * 24, 104, 7, WHITE)
            out += circle(HX + s * 24 + 1, 105, 3.5, OUTLINE)
        out += ellipse(HX, 134, 11, 7, OUTLINE)
        out += path(f"M{HX - 12},148 Q{HX},156 {HX + 12},148", stroke=OUTLINE, sw=5)
    elif kind == "pig":
        out += eyes(100, 26, 8)
        out += ellipse(HX, 138, 28, 20, mix(c, OUTLINE, 0.12), OUTLINE, 6)
        out += ellipse(HX - 10, 138, 5, 8, OUTLINE) + ellipse(HX + 10, 138, 5, 8, OUTLINE)
    elif kind == "frog":
        out += path(f"M{HX - 38},136 Q{HX},166 {HX + 38},136", stroke=OUTLINE, sw=7)
        out += circle(HX - 34, 126, 8, mix(c, PALETTE["pink"], 0.6)) + circle(HX + 34, 126, 8,
                                                                                 mix(c, PALETTE["pink"], 0.6))
    else:
        out += eyes(104, 24, 9)
        muzzle = mix(c, WHITE, 0.55)
        out += ellipse(HX, 140, 30, 22, muzzle)
        out += ellipse(HX, 132, 10, 7, OUTLINE if kind != "rabbit" else PALETTE["pink"])
        out += path(f"M{HX},138 V146 M{HX - 12},150 Q{HX - 6},154 {HX},146 Q{HX + 6},154 {HX + 12},150",
                    stroke=OUTLINE, sw=4)
        if kind in ("cat", "mouse", "rabbit"):
            for s in (-1, 1):
                out += path(f"M{HX + s * 26},136 L{HX + s * 56},130 M{HX + s * 26},144 L{HX + s * 56},148",
                            stroke=OUTLINE, sw=3)
    return out


def toy(name):
    c, ear, kind = TOYS[name]
    out = ""
    if ear == "floppy":
        out += floppy_ears(c)
    else:
        out += ears(ear, c)
    out += circle(HX, HY, HR, c)
    out += path(f"M{HX - HR},{HY} A{HR},{HR} 0 0 0 {HX + HR},{HY} C{HX + 40},{HY + 30} {HX - 40},{HY + 30} "
                f"{HX - HR},{HY} Z", shade(c), extra=' opacity="0.45"')
    out += ellipse(HX - 28, HY - 36, 12, 7, WHITE, extra=HIGHLIGHT + f' transform="rotate(-30 {HX - 28} {HY - 36})"')
    out += circle(HX, HY, HR, "none", OUTLINE)
    if ear == "floppy":
        # the floppy ears hang over the head's edge
        out += floppy_ears(c)
    out += face(kind, c)
    if name == "lion":
        out += circle(HX - 30, 128, 7, mix(c, PALETTE["orange"], 0.6)) + circle(HX + 30, 128, 7,
                                                                                mix(c, PALETTE["orange"], 0.6))
    return svg(200, 200, out)


def toy_body(name):
    """The toy's drawing without its <svg> wrapper, for tiles."""
    s = toy(name)
    return s[s.index(">\n") + 2:s.rindex("</svg>")]


def spot():
    """A cubby on the shelf, where a toy sits."""
    out = rrect(10, 14, 200, 200, 34, shade(HONEY))
    out += rrect(10, 10, 200, 196, 34, mix(HONEY, CREAM, 0.55))
    out += rrect(24, 20, 172, 170, 26, mix(HONEY, CREAM, 0.75))
    out += rrect(10, 10, 200, 200, 34, "none", shade(HONEY), 8)
    return svg(220, 220, out)


def shelf():
    """The toy shelf: a wooden frame around two rows of cubbies."""
    w, h = 1240, 500
    wood = PALETTE["brown"]
    out = rrect(10, 10, w - 20, h - 20, 40, wood, OUTLINE, 10)
    out += rrect(34, 34, w - 68, h - 68, 26, mix(wood, CREAM, 0.35))
    out += rrect(34, h / 2 - 10, w - 68, 20, 8, wood)
    out += rrect(60, 40, w - 120, 14, 7, WHITE, extra=' opacity="0.25"')
    return svg(w, h, out)


def stand():
    """The shelf's two legs, from under its frame down to their feet on the grass."""
    w, h = 1100, 180
    wood = PALETTE["brown"]
    out = ""
    for cx in (22, w - 22):
        out += rrect(cx - 18, 0, 36, h - 16, 10, wood, OUTLINE, 6)
        out += rrect(cx - 10, 6, 8, h - 40, 4, WHITE, extra=' opacity="0.3"')
        out += rrect(cx - 20, h - 24, 40, 20, 8, shade(wood), OUTLINE, 6)
    return svg(w, h, out)


def match_toys_tile():
    c = f'<g transform="translate(18 30) scale(0.5)">\n{toy_body("rabbit")}</g>\n'
    c += f'<g transform="translate(82 30) scale(0.5)">\n{toy_body("panda")}</g>\n'
    c += f'<g transform="translate(50 90) scale(0.5)">\n{toy_body("cat")}</g>\n'
    return tile("#FFE6A8", c)


# ---- the magician and his cage ---------------------------------------------

ROBE = PALETTE["violet"]


def magician(happy):
    """A magician in a starry robe and a tall hat; his face says whether he is free."""
    w, h = 300, 440
    out = ""
    # robe
    robe = "M70,430 C80,330 100,260 150,250 C200,260 220,330 230,430 Z"
    out += path(robe, ROBE)
    out += path("M70,430 C74,400 78,380 84,360 C130,390 180,390 216,360 C222,380 226,400 230,430 Z", shade(ROBE))
    for x, y in ((120, 330), (180, 360), (150, 400)):
        out += poly(star_points(x, y, 16, 7), PALETTE["yellow"])
    out += path(robe, "none", OUTLINE)
    # arms up, holding the bars
    for s in (-1, 1):
        out += path(f"M{150 + s * 40},280 Q{150 + s * 100},250 {150 + s * 112},190", stroke=OUTLINE, sw=34)
        out += path(f"M{150 + s * 40},280 Q{150 + s * 100},250 {150 + s * 112},190", stroke=ROBE, sw=20)
        out += circle(150 + s * 114, 182, 18, "#F6C9A0", OUTLINE, 6)
    # head
    skin = "#F6C9A0"
    out += circle(150, 200, 56, skin, OUTLINE)
    out += path("M110,226 Q150,290 190,226 Q170,250 150,250 Q130,250 110,226 Z", WHITE, OUTLINE, 5)  # beard
    out += circle(124, 196, 8, OUTLINE) + circle(176, 196, 8, OUTLINE)
    out += circle(127, 193, 3, WHITE) + circle(179, 193, 3, WHITE)
    if happy:
        out += path("M124,222 Q150,246 176,222", stroke=OUTLINE, sw=7)
        out += circle(112, 216, 9, PALETTE["pink"], extra=' opacity="0.6"')
        out += circle(188, 216, 9, PALETTE["pink"], extra=' opacity="0.6"')
    else:
        out += path("M128,234 Q150,218 172,234", stroke=OUTLINE, sw=7)
        out += path("M112,186 L134,178 M188,186 L166,178", stroke=OUTLINE, sw=6)  # brows up in the middle
        out += ellipse(190, 214, 5, 9, PALETTE["lightBlue"], OUTLINE, 3)  # a tear
    # hat
    out += ellipse(150, 150, 78, 16, shade(ROBE), OUTLINE)
    out += poly([(100, 148), (200, 148), (170, 30), (130, 30)], ROBE, OUTLINE)
    out += rrect(104, 120, 92, 20, 6, PALETTE["yellow"], OUTLINE, 5)
    out += poly(star_points(150, 74, 20, 9), PALETTE["yellow"], OUTLINE, 4)
    return svg(w, h, out)


METAL = "#8E96A8"


def bars(x0, x1, y0, y1, n, sw=16):
    out = ""
    for i in range(n):
        x = x0 + (x1 - x0) * i / (n - 1)
        out += path(f"M{f(x)},{f(y0)} V{f(y1)}", stroke=OUTLINE, sw=sw + 8)
        out += path(f"M{f(x)},{f(y0)} V{f(y1)}", stroke=METAL, sw=sw)
    return out


def cage_round():
    """A birdcage with a round top and a ring to hang it by; the bars leave the magician in view."""
    w, h = 620, 860
    gold = "#E7B53C"
    out = ""
    for i in range(7):
        x = 60 + 500 * i / 6
        top = 250 - math.sqrt(max(0.0, 250 ** 2 - (x - 310) ** 2)) * 0.7
        out += path(f"M{f(x)},{f(top)} V790", stroke=OUTLINE, sw=24)
        out += path(f"M{f(x)},{f(top)} V790", stroke=gold, sw=16)
    out += path("M60,250 C60,80 560,80 560,250", stroke=OUTLINE, sw=26)
    out += path("M60,250 C60,80 560,80 560,250", stroke=gold, sw=18)
    out += circle(310, 60, 34, "none", OUTLINE, 22) + circle(310, 60, 34, "none", gold, 14)
    out += rrect(30, 250, 560, 36, 16, gold, OUTLINE, 8)
    out += rrect(20, 780, 580, 70, 24, gold, OUTLINE, 8)
    out += rrect(44, 792, 530, 12, 6, WHITE, extra=' opacity="0.35"')
    return svg(w, h, out)


def cage_wagon():
    """A circus wagon cage: a red frame with bars and two big wheels."""
    w, h = 660, 860
    red = PALETTE["red"]
    out = rrect(20, 60, 620, 70, 20, red, OUTLINE, 8)
    out += poly([(40, 60), (330, 10), (620, 60)], PALETTE["yellow"], OUTLINE, 8)
    out += bars(70, 590, 130, 700, 7)
    out += rrect(20, 690, 620, 70, 20, red, OUTLINE, 8)
    for x in (120, 540):
        out += circle(x, 780, 70, PALETTE["yellow"], OUTLINE, 8)
        for k in range(6):
            a = math.radians(k * 60)
            out += path(f"M{x},780 L{f(x + 60 * math.cos(a))},{f(780 + 60 * math.sin(a))}", stroke=OUTLINE, sw=6)
        out += circle(x, 780, 16, red, OUTLINE, 6)
    return svg(w, h, out)


def padlock(colour):
    c = PALETTE[colour]
    out = path("M46,96 V64 C46,22 134,22 134,64 V96", stroke=OUTLINE, sw=30)
    out += path("M46,96 V64 C46,22 134,22 134,64 V96", stroke=METAL, sw=18)
    out += rrect(18, 86, 144, 110, 26, c)
    out += rrect(18, 164, 144, 32, 0, shade(c))
    out += rrect(18, 86, 144, 110, 26, "none", OUTLINE)
    out += rrect(34, 98, 60, 12, 6, WHITE, extra=HIGHLIGHT)
    out += circle(90, 132, 15, OUTLINE) + poly([(82, 136), (98, 136), (102, 172), (78, 172)], OUTLINE)
    return svg(180, 210, out)


def key(colour):
    c = PALETTE[colour]
    out = circle(62, 70, 46, c, OUTLINE)
    out += circle(62, 70, 18, CREAM, OUTLINE, 6)
    out += ellipse(46, 48, 12, 7, WHITE, extra=HIGHLIGHT + ' transform="rotate(-30 46 48)"')
    shaft = "M100,58 H206 V82 H188 V112 H166 V82 H150 V102 H128 V82 H100 Z"
    out += path(shaft, c, OUTLINE)
    return svg(230, 140, out)


def padlock_tile():
    c = padlock("red")
    body = c[c.index(">\n") + 2:c.rindex("</svg>")]
    k = key("yellow")
    kb = k[k.index(">\n") + 2:k.rindex("</svg>")]
    out = f'<g transform="translate(24 30) scale(0.62)">\n{body}</g>\n'
    out += f'<g transform="translate(70 120) scale(0.5) rotate(-20 115 70)">\n{kb}</g>\n'
    return tile("#E8DAFF", out)


# ---- the shape board -------------------------------------------------------

SHAPES = {
    "circle": "red", "square": "blue", "triangle": "green", "star": "yellow",
    "heart": "pink", "diamond": "violet", "moon": "orange",
}


def shape_outline(name, cx=90, cy=90, s=1.0):
    """The shape's path (or polygon points) on a 180 x 180 canvas."""
    def P(x, y):
        return f"{f(cx + (x - 90) * s)},{f(cy + (y - 90) * s)}"
    if name == "circle":
        return ("circle", (cx, cy, 70 * s))
    if name == "square":
        return ("path", f"M{P(26, 26)} H{f(cx + 64 * s)} V{f(cy + 64 * s)} H{f(cx - 64 * s)} Z")
    if name == "triangle":
        return ("poly", [(cx, cy - 70 * s), (cx + 76 * s, cy + 60 * s), (cx - 76 * s, cy + 60 * s)])
    if name == "star":
        return ("poly", star_points(cx, cy + 6 * s, 80 * s, 36 * s))
    if name == "heart":
        return ("path", f"M{P(90, 160)} C{P(40, 120)} {P(12, 90)} {P(12, 60)} C{P(12, 30)} {P(36, 16)} {P(56, 16)} "
                        f"C{P(74, 16)} {P(86, 28)} {P(90, 42)} C{P(94, 28)} {P(106, 16)} {P(124, 16)} "
                        f"C{P(144, 16)} {P(168, 30)} {P(168, 60)} C{P(168, 90)} {P(140, 120)} {P(90, 160)} Z")
    if name == "diamond":
        return ("poly", [(cx, cy - 80 * s), (cx + 62 * s, cy), (cx, cy + 80 * s), (cx - 62 * s, cy)])
    if name == "moon":
        return ("path", f"M{P(112, 14)} A76,76 0 1 0 {P(166, 128)} A60,60 0 1 1 {P(112, 14)} Z".replace(
            "A76,76", f"A{f(76 * s)},{f(76 * s)}").replace("A60,60", f"A{f(60 * s)},{f(60 * s)}"))
    raise KeyError(name)


def draw(shape, fill, stroke=None, sw=8, extra=""):
    kind, d = shape
    if kind == "circle":
        return circle(*d, fill, stroke, sw, extra)
    if kind == "poly":
        return poly(d, fill, stroke, sw, extra)
    return path(d, fill, stroke, sw, extra)


def shape_piece(name):
    c = PALETTE[SHAPES[name]]
    s = shape_outline(name)
    out = draw(s, shade(c))
    out += f'<g transform="translate(0 -6)">\n' + draw(s, c) + "</g>\n"
    out += circle(58, 52, 9, WHITE, extra=HIGHLIGHT)
    out += draw(s, "none", OUTLINE, 8)
    return svg(180, 180, out)


def shape_hole(name):
    """The outline on the board: the shape sunk into the wood, rimmed in its colour."""
    c = PALETTE[SHAPES[name]]
    s = shape_outline(name)
    out = draw(s, mix(HONEY, OUTLINE, 0.35))
    out += draw(s, "none", c, 9)
    return svg(180, 180, out)


def board():
    w, h = 860, 640
    out = rrect(10, 18, w - 20, h - 24, 44, shade(HONEY))
    out += rrect(10, 10, w - 20, h - 24, 44, HONEY)
    out += rrect(40, 40, w - 80, h - 84, 30, mix(HONEY, CREAM, 0.25))
    for y in (120, 260, 400, 520):
        out += path(f"M70,{y} C300,{y - 14} 560,{y + 14} {w - 70},{y}", stroke=mix(HONEY, OUTLINE, 0.12), sw=5)
    out += rrect(10, 10, w - 20, h - 24, 44, "none", OUTLINE, 10)
    return svg(w, h, out)


def shape_board_tile():
    out = rrect(30, 44, 140, 112, 18, HONEY, OUTLINE, 6)
    for name, x, y in (("star", 70, 84), ("circle", 130, 84), ("triangle", 100, 126)):
        c = PALETTE[SHAPES[name]]
        out += draw(shape_outline(name, x, y, 0.3), c, OUTLINE, 5)
    return tile("#D8F3FF", out)


def outputs():
    out = {"Games/MatchToys/menu": match_toys_tile(), "Games/MatchToys/spot": spot(),
           "Games/MatchToys/shelf": shelf(),
           "Games/MatchToys/stand": stand()}
    for name in TOYS:
        out[f"Games/MatchToys/toy_{name}"] = toy(name)
    out["Games/Padlock/menu"] = padlock_tile()
    out["Games/Padlock/magician"] = magician(False)
    out["Games/Padlock/magician_happy"] = magician(True)
    out["Games/Padlock/cage_1"] = cage_round()
    out["Games/Padlock/cage_2"] = cage_wagon()
    for c in ("red", "blue", "green", "yellow", "orange", "violet"):
        out[f"Games/Padlock/padlock_{c}"] = padlock(c)
        out[f"Games/Padlock/key_{c}"] = key(c)
    out["Games/ShapeToBoard/menu"] = shape_board_tile()
    out["Games/ShapeToBoard/board"] = board()
    for name in SHAPES:
        out[f"Games/ShapeToBoard/shape_{name}"] = shape_piece(name)
        out[f"Games/ShapeToBoard/outline_{name}"] = shape_hole(name)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
