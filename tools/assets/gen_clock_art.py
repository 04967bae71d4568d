#!/usr/bin/env python3
"""Writes the art of the clock games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_clock_art.py [ART_DIR]

Clock faces that show a whole hour (the short red hand on the hour, the long
dark hand straight up at twelve), the number buttons of the clock cards, the
answer box of the hour quiz, the repair clock with its empty number places and
its number tiles, and the three menu tiles. Digits are drawn as thick round
strokes (no text in SVGs), in the plain forms a pre-school child learns.
Shares the palette and shape helpers of gen_art.py.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, CREAM, OUTLINE, PALETTE, STROKE, circle, ellipse, f, path, rrect,  # noqa: E402
                     shade, svg, tile)

HIGHLIGHT = ' opacity="0.55"'
FACE = "#FFFDF6"
RIM = PALETTE["blue"]
HOUR_HAND = PALETTE["red"]
MINUTE_HAND = OUTLINE

# ---- digits ----------------------------------------------------------------
# Each digit: strokes in design units (100 high) and its width. A stroke is a
# path, or ("o", cx, cy, rx, ry) for a closed oval.
DIGITS = {
    "0": ([("o", 30, 50, 30, 50)], 60),
    "1": (["M2,22 L26,0 V100"], 28),
    "2": (["M2,24 C4,8 18,0 31,0 C48,0 60,11 60,28 C60,48 40,64 2,100 H62"], 62),
    "3": (["M4,12 C12,3 22,0 31,0 C47,0 58,10 58,25 C58,40 46,48 30,48 C48,48 62,58 62,74 "
           "C62,90 48,100 31,100 C20,100 9,96 2,86"], 62),
    "4": (["M44,100 V0 L2,68 H64"], 64),
    "5": (["M58,0 H12 L8,44 C16,38 24,36 32,36 C50,36 62,48 62,67 C62,86 48,100 31,100 "
           "C20,100 9,95 2,86"], 62),
    "6": (["M54,8 C48,3 40,0 32,0 C13,0 2,20 2,55 C2,84 14,100 32,100 C50,100 62,88 62,68 "
           "C62,48 50,38 32,38 C18,38 6,46 2,60"], 62),
    "7": (["M2,0 H62 L22,100"], 64),
    "8": ([("o", 31, 24, 23, 24), ("o", 31, 73, 29, 27)], 62),
    "9": (["M8,92 C14,97 22,100 30,100 C49,100 60,80 60,45 C60,16 48,0 30,0 C12,0 0,12 0,32 "
           "C0,52 12,62 30,62 C44,62 56,54 60,40"], 60),
}
GAP = 14  # between the two digits of 10, 11 and 12, in design units


def number(n, cx, cy, height, colour=OUTLINE, stroke=None):
    """The number n (digits side by side) centred on (cx, cy), `height` pixels high."""
    text = str(n)
    s = height / 100
    width = sum(DIGITS[d][1] for d in text) + GAP * (len(text) - 1)
    sw = (stroke if stroke is not None else height * 0.17) / s
    x = cx - width * s / 2
    out = ""
    for d in text:
        strokes, w = DIGITS[d]
        body = ""
        for st in strokes:
            if isinstance(st, tuple):
                _, ox, oy, rx, ry = st
                body += ellipse(ox, oy, rx, ry, "none", colour, sw)
            else:
                body += path(st, stroke=colour, sw=sw)
        out += f'<g transform="translate({f(x)} {f(cy - height / 2)}) scale({s:.4f})">\n{body}</g>\n'
        x += (w + GAP) * s
    return out


# ---- clock faces -----------------------------------------------------------

def at_hour(cx, cy, r, hour):
    a = math.radians(hour * 30 - 90)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def hand(cx, cy, length, hour, width, colour):
    x, y = at_hour(cx, cy, length, hour)
    tail_x, tail_y = at_hour(cx, cy, length * 0.14, hour + 6)
    d = f"M{f(tail_x)},{f(tail_y)} L{f(x)},{f(y)}"
    return path(d, stroke=OUTLINE, sw=width + 10) + path(d, stroke=colour, sw=width)


def dial(size, numbers=True, rim=RIM):
    """The round clock: coloured rim, cream face, hour dots, the twelve numbers."""
    c = size / 2
    r = size / 2 - 12
    out = circle(c, c + 6, r, shade(rim))
    out += circle(c, c, r, rim)
    out += ellipse(c - r * 0.45, c - r * 0.72, r * 0.28, r * 0.09, "#FFFFFF",
                   extra=HIGHLIGHT + f' transform="rotate(-28 {f(c - r * 0.45)} {f(c - r * 0.72)})"')
    out += circle(c, c, r, "none", OUTLINE, STROKE)
    face = r * 0.84
    out += circle(c, c, face, FACE, OUTLINE, 6)
    for h in range(12):
        x, y = at_hour(c, c, face * 0.93, h)
        out += circle(x, y, size * 0.008, shade(rim))
    if numbers:
        for h in range(1, 13):
            x, y = at_hour(c, c, face * 0.74, h)
            # twelve, the top of the clock, stands out in red
            out += number(h, x, y, size * 0.105, PALETTE["red"] if h == 12 else OUTLINE, size * 0.02)
    return out


def hands(size, hour):
    c = size / 2
    face = (size / 2 - 12) * 0.84
    out = hand(c, c, face * 0.58, 0, size * 0.022, MINUTE_HAND)
    out += hand(c, c, face * 0.4, hour, size * 0.045, HOUR_HAND)
    out += circle(c, c, size * 0.04, PALETTE["yellow"], OUTLINE, 6)
    return out


def clock(hour, size=440):
    """A clock that reads `hour` o'clock."""
    return svg(size, size, dial(size) + hands(size, hour))


def small_clock(hour, size=160):
    """The clock of one hour again, small, beside the words that say it: no
    numbers, only the quarter marks (twelve in red) and thick hands."""
    c = size / 2
    face = (size / 2 - 12) * 0.84
    out = dial(size, numbers=False)
    for h in (12, 3, 6, 9):
        x, y = at_hour(c, c, face * 0.8, h)
        out += circle(x, y, 7 if h == 12 else 5, PALETTE["red"] if h == 12 else OUTLINE)
    out += hand(c, c, face * 0.78, 0, 8, MINUTE_HAND)
    out += hand(c, c, face * 0.56, hour, 15, HOUR_HAND)
    out += circle(c, c, 9, PALETTE["yellow"], OUTLINE, 4)
    return svg(size, size, out)


def repair_clock(size=440):
    """The clock whose numbers fell off: a thin rim so the face is wide enough
    for the twelve number places, short hands at twelve in the middle."""
    c = size / 2
    r = size / 2 - 10
    rim = PALETTE["green"]
    out = circle(c, c + 5, r, shade(rim))
    out += circle(c, c, r, rim)
    out += circle(c, c, r, "none", OUTLINE, STROKE)
    face = r * 0.91
    out += circle(c, c, face, FACE, OUTLINE, 6)
    for h in range(12):
        x, y = at_hour(c, c, face * 0.96, h)
        out += circle(x, y, 3, shade(rim))
    out += hand(c, c, face * 0.42, 0, size * 0.022, MINUTE_HAND)
    out += hand(c, c, face * 0.3, 12, size * 0.045, HOUR_HAND)
    out += circle(c, c, size * 0.035, PALETTE["yellow"], OUTLINE, 6)
    return svg(size, size, out)


# ---- buttons, boxes and tiles -----------------------------------------------

def number_button(n, colour):
    """A round button with a big number on it."""
    out = circle(80, 84, 70, shade(colour))
    out += circle(80, 76, 68, colour)
    out += circle(80, 78, 54, FACE)
    out += ellipse(80, 30, 34, 9, "#FFFFFF", extra=HIGHLIGHT)
    out += circle(80, 80, 70, "none", OUTLINE, STROKE)
    out += number(n, 80, 78, 62, OUTLINE, 13)
    return svg(160, 160, out)


def number_place(n):
    """Where a number goes on the repair clock: a dashed ring and the number, faint."""
    ring = "#B8C2D6"
    out = circle(80, 80, 64, "#F1F4FA")
    # the dashes drawn one by one: dash patterns go astray in the renderer
    for k in range(12):
        a0, a1 = math.radians(k * 30 + 4), math.radians(k * 30 + 22)
        out += path(f"M{f(80 + 64 * math.cos(a0))},{f(80 + 64 * math.sin(a0))} "
                    f"A64,64 0 0 1 {f(80 + 64 * math.cos(a1))},{f(80 + 64 * math.sin(a1))}", stroke=ring, sw=7)
    out += number(n, 80, 80, 58, ring, 11)
    return svg(160, 160, out)


def answer_box():
    """The wide box an hour phrase is written on (the label draws the words)."""
    colour = PALETTE["yellow"]
    out = rrect(8, 18, 464, 144, 44, shade(colour))
    out += rrect(8, 8, 464, 144, 44, colour)
    out += rrect(24, 22, 432, 116, 32, CREAM)
    out += rrect(44, 28, 170, 12, 6, "#FFFFFF", extra=HIGHLIGHT)
    out += rrect(8, 8, 464, 144, 44, "none", OUTLINE, STROKE)
    return svg(480, 170, out)


def card():
    """The clock card: a cream board with a coloured frame."""
    out = rrect(20, 40, 860, 740, 60, shade(PALETTE["violet"]))
    out += rrect(20, 20, 860, 740, 60, PALETTE["violet"], OUTLINE, 10)
    out += rrect(48, 48, 804, 684, 40, CREAM)
    out += rrect(70, 60, 260, 14, 7, "#FFFFFF", extra=HIGHLIGHT)
    return svg(900, 800, out)


NUMBER_COLOURS = ["red", "orange", "yellow", "green", "lightBlue", "blue", "violet", "pink"]


def whattime_tile():
    """The hour quiz: a clock over the yellow box its words are read from."""
    c = f'<g transform="translate(45 18)">\n{dial(110, numbers=False)}{hands(110, 3)}</g>\n'
    colour = PALETTE["yellow"]
    c += rrect(28, 134, 144, 44, 16, shade(colour))
    c += rrect(28, 130, 144, 44, 16, colour, OUTLINE, 6)
    c += rrect(38, 138, 124, 28, 10, CREAM)
    for x, w in ((48, 34), (90, 62)):
        c += path(f"M{x},152 h{w}", stroke=OUTLINE, sw=6)
    return tile("#FFE6A8", c)


def clockcards_tile():
    """The clock cards: a violet card with its clock and three number buttons."""
    c = rrect(30, 30, 140, 146, 18, shade(PALETTE["violet"]))
    c += rrect(30, 26, 140, 146, 18, PALETTE["violet"], OUTLINE, 6)
    c += rrect(40, 36, 120, 126, 12, CREAM)
    c += f'<g transform="translate(62 40)">\n{dial(76, numbers=False)}{hands(76, 8)}</g>\n'
    for k, x in enumerate((62, 100, 138)):
        colour = PALETTE[("red", "green", "blue")[k]]
        c += circle(x, 140, 15, colour, OUTLINE, 5)
        c += number(k + 7, x, 140, 14, OUTLINE, 4)
    return tile("#E9D8FF", c)


def outputs():
    out = {}
    for h in range(1, 12):
        out[f"Games/Clocks/{h}"] = clock(h)
        out[f"Games/Clocks/small/{h}"] = small_clock(h)
    for n in range(1, 12):
        out[f"Games/Clocks/button_{n}"] = number_button(n, PALETTE[NUMBER_COLOURS[n % len(NUMBER_COLOURS)]])
    out["Games/Clocks/card"] = card()
    out["Games/WhatTime/box"] = answer_box()
    out["Games/FixClock/clock"] = repair_clock()
    for n in range(1, 13):
        out[f"Games/FixClock/place_{n}"] = number_place(n)
        out[f"Games/FixClock/number_{n}"] = number_button(n, PALETTE[NUMBER_COLOURS[n % len(NUMBER_COLOURS)]])
    out["Games/WhatTime/menu"] = whattime_tile()
    out["Games/ClockCards/menu"] = clockcards_tile()
    # the repair tile: a clock with a number tile beside it
    out["Games/FixClock/menu"] = tile("#D6F5CF", f'<g transform="translate(20 20)">\n{dial(130, numbers=False, rim=PALETTE["green"])}'
                                      f'{hands(130, 12)}</g>\n'
                                      + circle(150, 150, 32, PALETTE["orange"], OUTLINE, 6)
                                      + number(3, 150, 150, 34, OUTLINE, 8))
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
