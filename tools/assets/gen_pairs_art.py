#!/usr/bin/env python3
"""Writes the art of the two pair-finding fair games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_pairs_art.py [ART_DIR]

The memory cards (one back for all, a face per letter a to h with the big and
the little letter on a rim of the letter's own colour, so a pair also reads by
colour), the six toys of the toy shelves and the two games' menu tiles.
Shares the letters of gen_fair_art.py and the shape helpers of gen_art.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, CREAM, OUTLINE, PALETTE, circle, ellipse, f, mix, path, poly,  # noqa: E402
                     rrect, shade, svg, tile)
from gen_fair_art import HIGHLIGHT, WHITE, bear_head, letter  # noqa: E402

CARD_W, CARD_H = 180, 220
LETTERS = "abcdefgh"
LETTER_COLOURS = dict(zip(LETTERS, ("red", "blue", "green", "orange", "violet", "pink", "yellow", "lightBlue")))
TOYS = ("ball", "teddy", "car", "drum", "boat", "rocket")


# ---- memory cards ------------------------------------------------------------

def card_shape(fill, rim):
    out = rrect(8, 14, CARD_W - 16, CARD_H - 20, 28, shade(rim))
    out += rrect(8, 8, CARD_W - 16, CARD_H - 20, 28, rim)
    out += rrect(22, 22, CARD_W - 44, CARD_H - 48, 18, fill)
    return out


def card_back():
    """Every card's back: a blue card with a big friendly star."""
    c = PALETTE["darkBlue"]
    out = card_shape(PALETTE["blue"], c)
    cx, cy, r = CARD_W / 2, CARD_H / 2 - 4, 52
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out += poly(pts, PALETTE["yellow"], OUTLINE, 6)
    for x, y in ((44, 48), (136, 176), (140, 50), (42, 174)):
        out += circle(x, y, 7, PALETTE["lightBlue"])
    out += rrect(30, 28, 60, 10, 5, WHITE, extra=HIGHLIGHT)
    out += rrect(8, 8, CARD_W - 16, CARD_H - 20, 28, "none", OUTLINE)
    return svg(CARD_W, CARD_H, out)


def card_face(ch):
    """A letter's face: the big letter and its little letter on cream."""
    rim = PALETTE[LETTER_COLOURS[ch]]
    out = card_shape(CREAM, rim)
    out += letter(ch.upper(), 60, 94, 66, 84, colour=OUTLINE, stroke=15)
    out += letter(ch, 130, 134, 44, 56, colour=shade(rim), most=1.0, stroke=13)
    out += rrect(30, 28, 60, 10, 5, WHITE, extra=HIGHLIGHT)
    out += rrect(8, 8, CARD_W - 16, CARD_H - 20, 28, "none", OUTLINE)
    return svg(CARD_W, CARD_H, out)


def match_cards_tile():
    """The memory game on the menu: a card face down beside a face-up A."""
    back = card_back()
    face = card_face("a")
    body = lambda s: s[s.index(">\n") + 2:s.rindex("</svg>")]  # noqa: E731
    c = f'<g transform="translate(22 44) rotate(-10 45 55) scale(0.55)">\n{body(back)}</g>\n'
    c += f'<g transform="translate(88 38) rotate(8 45 55) scale(0.55)">\n{body(face)}</g>\n'
    return tile("#E6E0FF", c)


# ---- toys --------------------------------------------------------------------

def ball():
    red, yellow, blue = PALETTE["red"], PALETTE["yellow"], PALETTE["blue"]
    out = ellipse(100, 178, 60, 10, shade(CREAM))
    out += circle(100, 100, 72, yellow)
    out += path("M100,28 C60,50 60,150 100,172 C56,168 28,136 28,100 C28,64 56,32 100,28 Z", red)
    out += path("M100,28 C140,50 140,150 100,172 C144,168 172,136 172,100 C172,64 144,32 100,28 Z", blue)
    out += ellipse(70, 62, 16, 10, WHITE, extra=HIGHLIGHT)
    out += circle(100, 100, 72, "none", OUTLINE)
    return svg(200, 200, out)


def teddy():
    fur, light = PALETTE["brown"], "#E8C49A"
    out = ellipse(100, 184, 62, 9, shade(CREAM))
    for x in (58, 142):
        out += ellipse(x, 150, 22, 18, fur, OUTLINE, 6)
    out += ellipse(100, 140, 48, 44, fur, OUTLINE)
    out += ellipse(100, 148, 26, 24, light)
    for x in (66, 134):
        out += ellipse(x, 172, 24, 16, fur, OUTLINE, 6)
        out += ellipse(x, 174, 11, 8, light)
    out += bear_head(100, 76, fur, light, r=46)
    out += path("M76,114 L100,124 L124,114 L124,132 L100,122 L76,132 Z", PALETTE["red"], OUTLINE, 5)
    return svg(200, 200, out)


def car():
    body, glass = PALETTE["red"], PALETTE["lightBlue"]
    out = ellipse(100, 174, 80, 9, shade(CREAM))
    out += path("M54,96 L72,56 H128 L148,96 Z", glass, OUTLINE, 6)
    out += rrect(96, 58, 8, 38, 0, body)
    out += rrect(18, 92, 164, 58, 22, body)
    out += rrect(18, 130, 164, 20, 10, shade(body))
    out += rrect(18, 92, 164, 58, 22, "none", OUTLINE)
    out += rrect(30, 100, 40, 9, 4.5, WHITE, extra=HIGHLIGHT)
    out += circle(168, 112, 8, PALETTE["yellow"], OUTLINE, 4)
    for x in (56, 144):
        out += circle(x, 152, 24, PALETTE["black"], OUTLINE, 6)
        out += circle(x, 152, 10, "#C8CAD2")
    return svg(200, 200, out)


def drum():
    side, skin = PALETTE["blue"], CREAM
    out = ellipse(100, 182, 74, 9, shade(CREAM))
    out += path("M30,70 V150 C30,172 170,172 170,150 V70 Z", side)
    out += path("M30,130 V150 C30,172 170,172 170,150 V130 C170,152 30,152 30,130 Z", shade(side))
    out += path("M32,86 L66,150 L100,86 L134,150 L168,86", stroke=PALETTE["yellow"], sw=7)
    out += path("M30,70 V150 C30,172 170,172 170,150 V70", "none", OUTLINE)
    out += ellipse(100, 70, 70, 20, skin, OUTLINE)
    for x, a in ((64, -30), (136, 30)):
        out += f'<g transform="rotate({a} {x} 40)">\n'
        out += rrect(x - 5, 10, 10, 54, 5, PALETTE["brown"], OUTLINE, 5)
        out += circle(x, 12, 11, PALETTE["red"], OUTLINE, 5)
        out += "</g>\n"
    return svg(200, 200, out)


def boat():
    hull, sail = PALETTE["orange"], WHITE
    out = ellipse(100, 182, 72, 9, PALETTE["lightBlue"])
    out += rrect(96, 24, 8, 116, 4, PALETTE["brown"], OUTLINE, 5)
    out += poly([(108, 30), (164, 118), (108, 118)], sail, OUTLINE, 6)
    out += poly([(92, 44), (92, 118), (46, 118)], PALETTE["pink"], OUTLINE, 6)
    out += poly([(104, 22), (130, 30), (104, 38)], PALETTE["red"], OUTLINE, 4)
    out += path("M20,124 H180 L156,170 H44 Z", hull)
    out += path("M30,150 H170 L156,170 H44 Z", shade(hull))
    out += path("M20,124 H180 L156,170 H44 Z", "none", OUTLINE)
    for x in (70, 100, 130):
        out += circle(x, 140, 7, CREAM, OUTLINE, 4)
    return svg(200, 200, out)


def rocket():
    body = PALETTE["green"]
    out = ellipse(100, 184, 50, 8, shade(CREAM))
    out += poly([(100, 178), (84, 150), (116, 150)], PALETTE["yellow"], OUTLINE, 5)
    for s in (-1, 1):
        out += path(f"M{100 + s * 30},110 L{100 + s * 56},150 L{100 + s * 56},168 L{100 + s * 28},150 Z",
                    PALETTE["red"], OUTLINE, 6)
    out += path("M100,14 C132,40 134,110 128,152 H72 C66,110 68,40 100,14 Z", body)
    out += path("M70,128 C70,138 71,146 72,152 H128 C129,146 130,138 130,128 Z", shade(body))
    out += path("M100,14 C132,40 134,110 128,152 H72 C66,110 68,40 100,14 Z", "none", OUTLINE)
    out += path("M100,14 C112,24 120,38 124,52 H76 C80,38 88,24 100,14 Z", PALETTE["red"], OUTLINE, 6)
    out += circle(100, 88, 18, PALETTE["lightBlue"], OUTLINE, 6)
    out += circle(94, 82, 5, WHITE, extra=HIGHLIGHT)
    return svg(200, 200, out)


def shelf():
    """A long wooden shelf board the toys stand on."""
    wood = PALETTE["brown"]
    out = rrect(4, 4, 1092, 36, 14, wood, OUTLINE, 6)
    out += rrect(4, 26, 1092, 14, 7, shade(wood))
    out += rrect(4, 4, 1092, 36, 14, "none", OUTLINE, 6)
    out += rrect(24, 10, 1052, 7, 3.5, WHITE, extra=' opacity="0.35"')
    return svg(1100, 44, out)


def bookcase():
    """The case the shelves stand in: sides down to its feet on the grass, a back board
    behind the toys. The top shelf is its top; the shelves are drawn over it."""
    w, h = 1100, 712
    wood = PALETTE["brown"]
    out = rrect(20, 10, w - 40, h - 60, 10, mix(wood, CREAM, 0.55), OUTLINE, 6)
    out += rrect(20, h - 100, w - 40, 50, 8, wood, OUTLINE, 6)
    for x in (10, w - 50):
        out += rrect(x, 4, 40, h - 30, 12, wood, OUTLINE, 6)
        out += rrect(x + 8, 14, 10, h - 60, 5, WHITE, extra=' opacity="0.3"')
        out += rrect(x - 6, h - 34, 52, 30, 10, shade(wood), OUTLINE, 6)
    return svg(w, h, out)


TOY_ART = {"ball": ball, "teddy": teddy, "car": car, "drum": drum, "boat": boat, "rocket": rocket}


def toy_grid_tile():
    """The toy shelves on the menu: a ball and a car, tilted as they wobble."""
    body = lambda s: s[s.index(">\n") + 2:s.rindex("</svg>")]  # noqa: E731
    c = rrect(24, 142, 152, 14, 6, PALETTE["brown"], OUTLINE, 5)
    c += f'<g transform="translate(20 54) rotate(-8 40 40) scale(0.45)">\n{body(ball())}</g>\n'
    c += f'<g transform="translate(96 60) rotate(8 40 40) scale(0.42)">\n{body(teddy())}</g>\n'
    return tile("#FFE6A8", c)


def outputs():
    out = {"Games/MatchCards/card_back": card_back(), "Games/MatchCards/menu": match_cards_tile(),
           "Games/ToyGrid/menu": toy_grid_tile(), "Games/ToyGrid/shelf": shelf(),
           "Games/ToyGrid/bookcase": bookcase()}
    for ch in LETTERS:
        out[f"Games/MatchCards/{ch}"] = card_face(ch)
    for t in TOYS:
        out[f"Games/ToyGrid/{t}"] = TOY_ART[t]()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
