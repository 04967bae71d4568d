#!/usr/bin/env python3
"""Writes the art of the two pair-finding fair games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_pairs_art.py [ART_DIR]

The memory cards (one back for all, a face per letter a to h with the big and
the little letter on a rim of the letter's own colour, so a pair also reads by
colour) and the menu tile.
Shares the letters of gen_fair_art.py and the shape helpers of gen_art.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, CREAM, OUTLINE, PALETTE, circle, ellipse, f, path, poly, rrect,  # noqa: E402
                     shade, svg, tile)
from gen_fair_art import HIGHLIGHT, WHITE, letter  # noqa: E402

CARD_W, CARD_H = 180, 220
LETTERS = "abcdefgh"
LETTER_COLOURS = dict(zip(LETTERS, ("red", "blue", "green", "orange", "violet", "pink", "yellow", "lightBlue")))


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


def outputs():
    out = {"Games/MatchCards/card_back": card_back(), "Games/MatchCards/menu": match_cards_tile()}
    for ch in LETTERS:
        out[f"Games/MatchCards/{ch}"] = card_face(ch)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
