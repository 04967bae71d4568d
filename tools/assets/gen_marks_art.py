#!/usr/bin/env python3
"""Writes the shared marks into assets/art/UI/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_marks_art.py [ART_DIR]

The pictures that show a target without words, the same in every game: the
progress star, empty (a pale star to be earned) and full (the gold star); the
round dot that shows a number as that many dots; a splash of each block and
spray colour; and the arrow that shows which way pieces go in order (drawn
into each ordering game's hint by its own generator, between the first and the
last piece). Shares the palette and shape helpers of gen_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, OUTLINE, PALETTE, STROKE, circle, ellipse, path, poly, shade,  # noqa: E402
                     star_points, svg)

HIGHLIGHT = ' opacity="0.55"'
EMPTY_FILL = "#FFFFFF"
EMPTY_LINE = "#8A7FA0"  # a soft outline: the star is still to come


def progress_star(full):
    pts = star_points(64, 68, 58, 26)
    if not full:
        out = poly(pts, EMPTY_FILL, EMPTY_LINE, STROKE, extra=' fill-opacity="0.8"')
        return svg(128, 128, out)
    out = poly(star_points(64, 74, 58, 26), shade(PALETTE["yellow"]))
    out += poly(pts, PALETTE["yellow"], OUTLINE, STROKE)
    out += poly(star_points(64, 68, 38, 17), "#FFE98A")
    out += ellipse(48, 50, 10, 6, "#FFFFFF", extra=' opacity="0.7" transform="rotate(-30 48 50)"')
    return svg(128, 128, out)


def empty_dot():
    return svg(64, 64, circle(32, 32, 26, EMPTY_FILL, EMPTY_LINE, 5, extra=' fill-opacity="0.8"'))


def dot(colour):
    out = circle(32, 35, 26, shade(colour))
    out += circle(32, 32, 26, colour)
    out += ellipse(24, 22, 8, 5, "#FFFFFF", extra=HIGHLIGHT + ' transform="rotate(-30 24 22)"')
    out += circle(32, 32, 26, "none", OUTLINE, 6)
    return svg(64, 64, out)


# A round splash with four drops around it, the shape a child knows from paint.
SPLASH = ("M80,22 C96,22 104,34 114,30 C128,26 138,40 132,54 C128,64 140,72 138,86 "
          "C136,104 122,110 114,118 C104,130 92,138 78,136 C64,134 58,124 46,122 "
          "C30,120 20,106 24,92 C27,82 18,74 20,62 C22,46 36,40 46,36 C58,32 64,22 80,22 Z")


def splash(colour):
    out = path(SPLASH, fill=shade(colour), extra=' transform="translate(0 5)"')
    out += path(SPLASH, fill=colour, stroke=OUTLINE, sw=STROKE)
    for x, y, r in ((16, 40, 9), (146, 34, 8), (148, 128, 10), (22, 140, 7)):
        out += circle(x, y, r, colour, OUTLINE, 5)
    out += ellipse(60, 52, 16, 9, "#FFFFFF", extra=HIGHLIGHT + ' transform="rotate(-30 60 52)"')
    return svg(160, 160, out)


def order_arrow(x, y, w, h, growing):
    """An arrow from left to right, in the box (x, y, w, h): its shaft grows from
    thin to thick when the row goes from small to big, and shrinks otherwise."""
    thin, thick = h * 0.06, h * 0.34
    a, b = (thin, thick) if growing else (thick, thin)
    cy, neck = y + h / 2, x + w * 0.7
    pts = [(x, cy - a), (neck, cy - b), (neck, y), (x + w, cy), (neck, y + h), (neck, cy + b), (x, cy + a)]
    out = poly([(px, py + 6) for px, py in pts], shade(PALETTE["orange"]))
    out += poly(pts, PALETTE["orange"], OUTLINE, STROKE)
    return out


def outputs():
    out = {
        "UI/Marks/star_empty": progress_star(False),
        "UI/Marks/star_full": progress_star(True),
        "UI/Marks/dot": dot(PALETTE["red"]),
        # For a game whose pieces are stars, a row of stars to earn would look like more to tap.
        "UI/Marks/dot_empty": empty_dot(),
        "UI/Marks/dot_full": dot(PALETTE["yellow"]),
    }
    for name in ("red", "black", "blue", "green", "yellow"):
        out[f"UI/Swatch/{name}"] = splash(PALETTE[name])
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
