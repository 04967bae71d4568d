#!/usr/bin/env python3
"""Writes the art of the circus dress-up games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_circus_art.py [ART_DIR]

The clown: a plain face, its eight parts (a triangle hat, two tufts of hair, a
heart and a square around the eyes, a round nose, an oval mouth, a rectangle
bow tie), the pale places where they go, and the finished clown. Each part is
drawn at the size it has in the scene, and the finished picture puts the same
parts at the same places, so the swap at the end lines up. Shares the palette and shape helpers of gen_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import OUTLINE, PALETTE, circle, ellipse, path, poly, rrect, shade, svg, tile, write_svgs  # noqa: E402

WHITE = "#FFFFFF"
HIGHLIGHT = ' opacity="0.55"'
SKIN = "#FFE2C6"
PLACE = ' opacity="0.5"'


def translate(x, y, body):
    return f'<g transform="translate({x} {y})">\n{body}</g>\n'


def scaled(body, sx, sy):
    """A drawing made on a larger canvas, fitted to the part's size."""
    return f'<g transform="scale({sx:.4f} {sy:.4f})">\n{body}</g>\n'


def eye(cx, cy, r=24):
    out = ellipse(cx, cy, r, r * 1.15, WHITE, OUTLINE, 6)
    out += circle(cx + 3, cy + 4, r * 0.5, OUTLINE)
    out += circle(cx + 7, cy - 2, r * 0.18, WHITE)
    return out


# ---- the clown -------------------------------------------------------------
# Each part: (scene centre relative to the clown's centre, size) and two
# drawings, its silhouette (for the pale place) and the part itself.

def hat_outline(fill, stroke, extra=""):
    return poly([(20, 218), (220, 218), (120, 22)], fill, stroke, 8, extra)


def hat():
    out = hat_outline(PALETTE["yellow"], None)
    out += poly([(20, 218), (220, 218), (196, 172), (44, 172)], shade(PALETTE["yellow"]))
    for x, y in ((100, 140), (146, 112), (120, 190), (80, 196), (164, 188)):
        out += circle(x, y, 11, PALETTE["red"])
    out += hat_outline("none", OUTLINE)
    out += circle(120, 26, 22, PALETTE["red"], OUTLINE, 7)
    out += circle(113, 19, 6, WHITE, extra=HIGHLIGHT)
    return out


HAIR_PUFFS = [(85, 52, 44), (52, 112, 46), (100, 118, 44), (66, 178, 44), (112, 184, 40)]


def hair_outline(fill, stroke, extra=""):
    out = ""
    if stroke:
        for x, y, r in HAIR_PUFFS:
            out += circle(x, y, r, stroke, stroke, 14, extra)
    for x, y, r in HAIR_PUFFS:
        out += circle(x, y, r, fill, extra=extra)
    return out


def hair(flip=False):
    c = PALETTE["orange"]
    out = hair_outline(c, OUTLINE)
    for x, y, r in HAIR_PUFFS[2:]:
        out += circle(x + 6, y + 8, r - 16, shade(c))
    out += circle(72, 40, 10, WHITE, extra=HIGHLIGHT)
    if flip:
        out = f'<g transform="translate(170 0) scale(-1 1)">\n{out}</g>\n'
    return out


HEART = "M75,134 C40,110 12,86 12,56 C12,30 30,14 50,14 C62,14 70,20 75,30 C80,20 88,14 100,14 " \
        "C120,14 138,30 138,56 C138,86 110,110 75,134 Z"


def heart_outline(fill, stroke, extra=""):
    return path(HEART, fill, stroke, 8, extra)


def heart_patch():
    out = heart_outline(PALETTE["pink"], OUTLINE)
    out += ellipse(44, 42, 12, 8, WHITE, extra=HIGHLIGHT + ' transform="rotate(-30 44 42)"')
    return out + eye(75, 66)


def square_outline(fill, stroke, extra=""):
    return rrect(14, 14, 122, 122, 20, fill, stroke, 8, extra)


def square_patch():
    out = square_outline(PALETTE["lightBlue"], OUTLINE)
    out += rrect(30, 28, 46, 12, 6, WHITE, extra=HIGHLIGHT)
    return out + eye(75, 78)


def nose_outline(fill, stroke, extra=""):
    return circle(75, 75, 62, fill, stroke, 8, extra)


def nose():
    c = PALETTE["red"]
    out = nose_outline(c, None)
    out += path("M17,90 C30,130 120,130 133,90 C126,122 100,137 75,137 C50,137 24,122 17,90 Z", shade(c))
    out += nose_outline("none", OUTLINE)
    out += ellipse(54, 50, 20, 13, WHITE, extra=HIGHLIGHT + ' transform="rotate(-30 54 50)"')
    return out


def mouth_outline(fill, stroke, extra=""):
    return ellipse(120, 70, 108, 58, fill, stroke, 8, extra)


def mouth():
    out = mouth_outline(PALETTE["red"], OUTLINE)
    out += path("M44,58 C80,118 160,118 196,58 C170,82 70,82 44,58 Z", OUTLINE)
    out += path("M92,100 C110,92 130,92 148,100 C136,110 104,110 92,100 Z", PALETTE["pink"])
    out += ellipse(70, 38, 22, 9, WHITE, extra=HIGHLIGHT)
    return out


def tie_outline(fill, stroke, extra=""):
    return rrect(12, 14, 276, 112, 22, fill, stroke, 8, extra)


def bow_tie():
    c = PALETTE["violet"]
    out = tie_outline(c, None)
    out += rrect(12, 94, 276, 32, 0, shade(c))
    out += tie_outline("none", OUTLINE)
    for x, y in ((50, 48), (96, 84), (206, 48), (250, 86), (60, 100), (238, 40)):
        out += circle(x, y, 12, PALETTE["yellow"])
    out += rrect(124, 30, 52, 80, 14, PALETTE["green"], OUTLINE, 7)
    out += rrect(34, 26, 60, 10, 5, WHITE, extra=HIGHLIGHT)
    return out


CLOWN_W, CLOWN_H = 780, 900
# id: (centre in the scene relative to the clown's centre, size, part, silhouette)
CLOWN_PARTS = {
    "triangle": ((0, 335), (240, 230), hat, hat_outline),
    "hairLeft": ((-290, 30), (170, 230), lambda: hair(flip=False), hair_outline),
    "hairRight": ((290, 30), (170, 230), lambda: hair(flip=True), None),
    "heart": ((-100, 100), (150, 150), heart_patch, heart_outline),
    "square": ((100, 100), (150, 150), square_patch, square_outline),
    "circle": ((0, -60), (150, 150), nose, nose_outline),
    "oval": ((0, -190), (220, 130), lambda: scaled(mouth(), 220 / 240, 130 / 140),
             lambda *a: scaled(mouth_outline(*a), 220 / 240, 130 / 140)),
    "rectangle": ((0, -375), (270, 130), lambda: scaled(bow_tie(), 270 / 300, 130 / 140),
                  lambda *a: scaled(tie_outline(*a), 270 / 300, 130 / 140)),
}
FACE = (0, -20, 260)  # centre and radius in the scene, relative to the clown's centre


def at_slot(offset, size, body):
    """A part's drawing moved onto its place in the clown's canvas."""
    (dx, dy), (w, h) = offset, size
    x = CLOWN_W / 2 + dx - w / 2
    y = CLOWN_H / 2 - dy - h / 2
    return translate(round(x, 1), round(y, 1), body)


def face(cheeks=False):
    fx, fy, r = FACE
    cx, cy = CLOWN_W / 2 + fx, CLOWN_H / 2 - fy
    out = circle(cx - r + 6, cy + 10, 46, SKIN, OUTLINE)  # ears
    out += circle(cx + r - 6, cy + 10, 46, SKIN, OUTLINE)
    out += circle(cx, cy, r, SKIN)
    out += path(f"M{cx - r + 20},{cy + 90} C{cx - 150},{cy + r + 30} {cx + 150},{cy + r + 30} "
                f"{cx + r - 20},{cy + 90} C{cx + 200},{cy + r - 10} {cx - 200},{cy + r - 10} "
                f"{cx - r + 20},{cy + 90} Z", shade(SKIN))
    out += circle(cx, cy, r, "none", OUTLINE)
    if cheeks:
        out += circle(cx - 160, cy + 70, 34, PALETTE["pink"], extra=' opacity="0.7"')
        out += circle(cx + 160, cy + 70, 34, PALETTE["pink"], extra=' opacity="0.7"')
    return out


def clown_plain():
    return svg(CLOWN_W, CLOWN_H, face() + eye(CLOWN_W / 2 - 100, CLOWN_H / 2 - 100, 20) +
               eye(CLOWN_W / 2 + 100, CLOWN_H / 2 - 100, 20))


def clown_complete():
    out = ""
    for key in ("hairLeft", "hairRight"):
        offset, size, draw, _ = CLOWN_PARTS[key]
        out += at_slot(offset, size, draw())
    out += face(cheeks=True)
    for key in ("triangle", "heart", "square", "circle", "oval", "rectangle"):
        offset, size, draw, _ = CLOWN_PARTS[key]
        out += at_slot(offset, size, draw())
    return svg(CLOWN_W, CLOWN_H, out)


def place(key):
    _, (w, h), _, outline = CLOWN_PARTS[key]
    if outline is None:  # the right tuft is the left one mirrored
        body = hair_outline(WHITE, OUTLINE, PLACE)
        return svg(w, h, f'<g transform="translate({w} 0) scale(-1 1)">\n{body}</g>\n')
    return svg(w, h, outline(WHITE, OUTLINE, PLACE))


def clown_tile():
    body = clown_complete()
    body = body[body.index(">\n") + 2:body.rindex("</svg>")]
    s = 170 / CLOWN_H
    return tile("#FFE9A8", f'<g transform="translate({100 - CLOWN_W * s / 2:.1f} 15) scale({s:.4f})">\n'
                f'{body}</g>\n')


def outputs():
    out = {"Games/MakeClown/menu": clown_tile(), "Games/MakeClown/clown": clown_plain(),
           "Games/MakeClown/clown_complete": clown_complete()}
    for key, (_, (w, h), draw, _) in CLOWN_PARTS.items():
        out[f"Games/MakeClown/part_{key}"] = svg(w, h, draw())
        out[f"Games/MakeClown/place_{key}"] = place(key)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
