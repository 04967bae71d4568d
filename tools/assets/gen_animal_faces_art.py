#!/usr/bin/env python3
"""Writes the art of the animal-face counting game into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_animal_faces_art.py [ART_DIR]

Cat, bear and bunny faces in the four counting colours, the card of each colour
group with its coloured speaker button and the dashed place under the faces, the
plain number tile (its number is a label, not art) and the game's menu tile.
Shares the palette and shape helpers of gen_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (ICONS, OUTLINE, PALETTE, button, circle, ellipse, f, mix, path, poly, rrect,  # noqa: E402
                     shade, svg, tile, write_svgs)

HIGHLIGHT = ' opacity="0.55"'
WHITE = "#FFFFFF"
COLOURS = ("orange", "blue", "pink", "red")
ANIMALS = ("cat", "bear", "bunny")


def light(c):
    return mix(c, WHITE, 0.55)


def eyes(cx, cy, r):
    out = ""
    for dx in (-0.36, 0.36):
        out += ellipse(cx + dx * r, cy, 0.15 * r, 0.19 * r, WHITE, OUTLINE, 5)
        out += circle(cx + dx * r + 2, cy + 3, 0.09 * r, OUTLINE)
        out += circle(cx + dx * r + 4, cy - 2, 0.035 * r, WHITE)
    return out


def smile(cx, cy, r):
    return path(f"M{f(cx - 0.18 * r)},{f(cy)} Q{f(cx - 0.09 * r)},{f(cy + 0.12 * r)} {f(cx)},{f(cy)} "
                f"Q{f(cx + 0.09 * r)},{f(cy + 0.12 * r)} {f(cx + 0.18 * r)},{f(cy)}", stroke=OUTLINE, sw=5)


def cheeks(cx, cy, r):
    return (circle(cx - 0.58 * r, cy, 0.12 * r, "#FF6F91", extra=' opacity="0.5"')
            + circle(cx + 0.58 * r, cy, 0.12 * r, "#FF6F91", extra=' opacity="0.5"'))


def head(cx, cy, r, fur):
    """The round head with its shaded chin and a gloss dot, outlined."""
    out = circle(cx, cy, r, fur)
    out += path(f"M{f(cx - r)},{f(cy)} A{f(r)},{f(r)} 0 0 0 {f(cx + r)},{f(cy)} "
                f"Q{f(cx)},{f(cy + 0.55 * r)} {f(cx - r)},{f(cy)} Z", shade(fur))
    out += circle(cx - 0.45 * r, cy - 0.5 * r, 0.11 * r, WHITE, extra=HIGHLIGHT)
    return out + circle(cx, cy, r, "none", OUTLINE)


def cat(colour):
    c, lc = PALETTE[colour], light(PALETTE[colour])
    cx, cy, r = 80, 92, 56
    out = ""
    for s in (-1, 1):
        out += poly([(cx + s * 54, cy - 8), (cx + s * 50, cy - 74), (cx + s * 10, cy - 46)], c, OUTLINE)
        out += poly([(cx + s * 44, cy - 22), (cx + s * 43, cy - 58), (cx + s * 20, cy - 42)], lc)
    out += head(cx, cy, r, c)
    out += eyes(cx, cy - 8, r)
    out += poly([(cx - 9, cy + 14), (cx + 9, cy + 14), (cx, cy + 23)], "#FF8FA0", OUTLINE, 4)
    out += smile(cx, cy + 24, r)
    for s in (-1, 1):
        for k in (-1, 1):
            out += path(f"M{f(cx + s * 26)},{f(cy + 18 + k * 4)} L{f(cx + s * 62)},{f(cy + 14 + k * 12)}",
                        stroke=OUTLINE, sw=4)
    return svg(160, 160, out + cheeks(cx, cy + 22, r))


def bear(colour):
    c, lc = PALETTE[colour], light(PALETTE[colour])
    cx, cy, r = 80, 90, 58
    out = ""
    for s in (-1, 1):
        out += circle(cx + s * 48, cy - 46, 24, c, OUTLINE)
        out += circle(cx + s * 48, cy - 46, 11, lc)
    out += head(cx, cy, r, c)
    out += eyes(cx, cy - 14, r)
    out += ellipse(cx, cy + 18, 26, 19, lc, OUTLINE, 5)
    out += ellipse(cx, cy + 10, 10, 7, OUTLINE)
    out += smile(cx, cy + 22, r)
    return svg(160, 160, out + cheeks(cx, cy + 16, r))


def bunny(colour):
    c, lc = PALETTE[colour], light(PALETTE[colour])
    cx, cy, r = 80, 104, 50
    out = ""
    for s in (-1, 1):
        out += ellipse(cx + s * 24, cy - 62, 15, 40, c, OUTLINE, extra=f' transform="rotate({s * 10} '
                       f'{f(cx + s * 24)} {f(cy - 62)})"')
        out += ellipse(cx + s * 24, cy - 60, 6, 28, lc, extra=f' transform="rotate({s * 10} '
                       f'{f(cx + s * 24)} {f(cy - 60)})"')
    out += head(cx, cy, r, c)
    out += eyes(cx, cy - 10, r)
    out += ellipse(cx, cy + 8, 8, 6, "#FF8FA0", OUTLINE, 4)
    out += rrect(cx - 9, cy + 20, 18, 16, 4, WHITE, OUTLINE, 4)
    out += path(f"M{f(cx)},{f(cy + 20)} V{f(cy + 35)}", stroke=OUTLINE, sw=3)
    out += smile(cx, cy + 18, r)
    return svg(160, 160, out + cheeks(cx, cy + 12, r))


FACES = {"cat": cat, "bear": bear, "bunny": bunny}


def card(colour):
    """A colour group's card: tinted inside, a band of the colour at the top
    behind its speaker button."""
    c = PALETTE[colour]
    w, h = 250, 720
    out = rrect(6, 14, w - 12, h - 20, 40, shade(c))
    out += rrect(6, 6, w - 12, h - 20, 40, mix(c, WHITE, 0.8))
    out += path(f"M6,46 A40,40 0 0 1 46,6 H{w - 46} A40,40 0 0 1 {w - 6},46 V170 H6 Z", c)
    out += rrect(26, 20, 90, 12, 6, WHITE, extra=HIGHLIGHT)
    out += rrect(6, 6, w - 12, h - 20, 40, "none", OUTLINE)
    return svg(w, h, out)


def place(colour):
    """Where a number tile goes: a pale square with a dashed rim in the colour."""
    c = PALETTE[colour]
    out = rrect(12, 12, 146, 146, 26, WHITE, extra=' opacity="0.85"')
    # the dashes drawn one by one (dash patterns go astray in the renderer):
    # each corner is one dash, each side two more between them
    for d in ("M12,38 A26,26 0 0 1 38,12", "M132,12 A26,26 0 0 1 158,38",
              "M158,132 A26,26 0 0 1 132,158", "M38,158 A26,26 0 0 1 12,132"):
        out += path(d, stroke=c, sw=8)
    for a in (55, 93):
        b = a + 22
        for d in (f"M{a},12 H{b}", f"M{a},158 H{b}", f"M12,{a} V{b}", f"M158,{a} V{b}"):
            out += path(d, stroke=c, sw=8)
    return svg(170, 170, out)


def number_tile():
    """The number tile: a chunky cream square; the number is a label on top."""
    out = rrect(8, 14, 144, 140, 26, shade("#FFE9A8"))
    out += rrect(8, 8, 144, 140, 26, "#FFE9A8")
    out += rrect(26, 20, 60, 10, 5, WHITE, extra=HIGHLIGHT)
    out += rrect(8, 8, 144, 140, 26, "none", OUTLINE)
    return svg(160, 160, out)


def speaker(colour):
    return button(PALETTE[colour], ICONS["speaker"][1])


def menu_tile():
    """Three faces of three colours and a number tile."""
    c = ""
    for (animal, colour, x, y) in (("cat", "orange", 18, 22), ("bear", "blue", 96, 22), ("bunny", "pink", 18, 98)):
        g = FACES[animal](colour)
        body = g[g.index(">\n") + 2:g.rindex("</svg>")]
        c += f'<g transform="translate({x} {y}) scale(0.52)">\n{body}</g>\n'
    c += rrect(110, 110, 64, 64, 14, "#FFE9A8", OUTLINE, 6)
    # a "3" drawn as strokes, as art carries no text
    c += path("M128,124 Q142,116 152,124 Q158,134 142,140 Q160,146 152,158 Q142,166 128,158",
              stroke=OUTLINE, sw=8)
    return tile("#E6F4FF", c)


def outputs():
    out = {"Games/AnimalFaces/menu": menu_tile(), "Games/AnimalFaces/tile": number_tile()}
    for colour in COLOURS:
        out[f"Games/AnimalFaces/card_{colour}"] = card(colour)
        out[f"Games/AnimalFaces/place_{colour}"] = place(colour)
        out[f"Games/AnimalFaces/speaker_{colour}"] = speaker(colour)
        for animal in ANIMALS:
            out[f"Games/AnimalFaces/{animal}_{colour}"] = FACES[animal](colour)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
