#!/usr/bin/env python3
"""Writes the art of the two circus dress-up games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_circus_art.py [ART_DIR]

The clown: a plain face, its eight parts (a triangle hat, two tufts of hair, a
heart and a square around the eyes, a round nose, an oval mouth, a rectangle
bow tie), the pale places where they go, and the finished clown. The stuntman:
a gorilla, the four pieces of his stunt outfit, and the dressed gorilla on his
skateboard. Each part is drawn at the size it has in the scene, and the
finished pictures put the same parts at the same places, so the swap at the end
lines up. Shares the palette and shape helpers of gen_art.py.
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


# ---- the stuntman ----------------------------------------------------------

GORILLA_W, GORILLA_H = 520, 640
FUR, FUR_LIGHT = "#5E5468", "#B9A793"
# id: (centre in the gorilla's canvas, size)
OUTFIT = {
    "helmet": ((260, 70), (200, 160)),
    "top": ((260, 300), (220, 210)),
    "rightarm": ((100, 320), (150, 260)),
    "bottom": ((260, 490), (240, 170)),
}


def gorilla_body(dressed=False):
    """Standing and facing the child; his right arm hangs on the left of the picture."""
    out = ""
    # legs and feet
    for x in (190, 330):
        out += rrect(x - 50, 470, 100, 130, 40, FUR, OUTLINE)
        out += ellipse(x, 598, 62, 26, FUR_LIGHT if not dressed else PALETTE["black"], OUTLINE)
    # arms: the left of the picture is his right arm
    out += rrect(40, 200, 120, 270, 56, FUR, OUTLINE)
    out += circle(100, 470, 44, FUR_LIGHT, OUTLINE)
    out += rrect(360, 200, 120, 270, 56, FUR, OUTLINE)
    out += circle(420, 470, 44, FUR_LIGHT, OUTLINE)
    # body and chest
    out += rrect(140, 190, 240, 320, 90, FUR, OUTLINE)
    out += ellipse(260, 320, 82, 96, FUR_LIGHT)
    # head, hunched low between the shoulders, so a helmet leaves his eyes free
    out += circle(180, 124, 30, FUR, OUTLINE)
    out += circle(340, 124, 30, FUR, OUTLINE)
    out += circle(260, 140, 92, FUR, OUTLINE)
    out += ellipse(260, 180, 68, 48, FUR_LIGHT)
    out += ellipse(232, 146, 24, 20, FUR_LIGHT)
    out += ellipse(288, 146, 24, 20, FUR_LIGHT)
    out += circle(234, 148, 10, OUTLINE) + circle(286, 148, 10, OUTLINE)
    out += circle(237, 145, 3.5, WHITE) + circle(289, 145, 3.5, WHITE)
    out += ellipse(248, 178, 7, 5, OUTLINE) + ellipse(272, 178, 7, 5, OUTLINE)
    out += path("M228,200 C248,216 272,216 292,200", stroke=OUTLINE, sw=7)
    return out


def helmet():
    c = PALETTE["red"]
    dome = "M14,118 C14,52 52,12 100,12 C148,12 186,52 186,118 Z"
    out = path(dome, c, OUTLINE)
    out += path("M86,14 C92,12 108,12 114,14 V118 H86 Z", WHITE)
    out += path(dome, "none", OUTLINE)
    out += rrect(8, 112, 184, 32, 14, shade(c), OUTLINE, 7)
    out += ellipse(52, 52, 20, 12, WHITE, extra=HIGHLIGHT + ' transform="rotate(-40 52 52)"')
    return out


def star5(cx, cy, r_out, r_in):
    import math
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def top_piece():
    c = PALETTE["blue"]
    body = "M18,40 C18,20 40,10 70,10 H150 C180,10 202,20 202,40 V190 C202,200 196,204 186,204 H34 " \
           "C24,204 18,200 18,190 Z"
    out = path(body, c)
    out += rrect(18, 170, 184, 34, 10, shade(c))
    out += path(body, "none", OUTLINE)
    out += path("M80,10 L110,44 L140,10", PALETTE["yellow"], OUTLINE, 6)
    out += poly(star5(110, 112, 52, 22), PALETTE["yellow"], OUTLINE, 6)
    return out


def arm_piece():
    c = PALETTE["blue"]
    out = rrect(14, 10, 122, 200, 52, c, OUTLINE)
    out += rrect(14, 60, 122, 26, 0, PALETTE["yellow"])
    out += rrect(14, 130, 122, 26, 0, PALETTE["yellow"])
    out += rrect(14, 10, 122, 200, 52, "none", OUTLINE)
    out += circle(75, 208, 46, PALETTE["red"], OUTLINE)  # glove
    out += ellipse(58, 192, 12, 8, WHITE, extra=HIGHLIGHT)
    out += rrect(34, 22, 30, 10, 5, WHITE, extra=HIGHLIGHT)
    return out


def bottom_piece():
    c = PALETTE["blue"]
    body = "M12,20 H228 V150 C228,160 222,164 212,164 H144 L120,86 L96,164 H28 C18,164 12,160 12,150 Z"
    out = path(body, c)
    out += path(body, "none", OUTLINE)
    out += rrect(8, 8, 224, 30, 12, PALETTE["yellow"], OUTLINE, 7)
    out += path("M44,40 V160", stroke=PALETTE["yellow"], sw=14)
    out += path("M196,40 V160", stroke=PALETTE["yellow"], sw=14)
    return out


OUTFIT_DRAW = {"helmet": helmet, "top": top_piece, "rightarm": arm_piece, "bottom": bottom_piece}


def outfit_at(key):
    (cx, cy), (w, h) = OUTFIT[key]
    return translate(cx - w / 2, cy - h / 2, OUTFIT_DRAW[key]())


def gorilla():
    return svg(GORILLA_W, GORILLA_H, gorilla_body())


def gorilla_dressed():
    out = gorilla_body(dressed=True)
    for key in ("bottom", "top", "rightarm", "helmet"):
        out += outfit_at(key)
    # the stunt skateboard under his feet
    out += rrect(80, 598, 360, 22, 11, PALETTE["orange"], OUTLINE, 7)
    out += circle(140, 626, 13, OUTLINE) + circle(380, 626, 13, OUTLINE)
    return svg(GORILLA_W, GORILLA_H, out)


def outfit_piece(key):
    _, (w, h) = OUTFIT[key]
    return svg(w, h, OUTFIT_DRAW[key]())


def stuntman_tile():
    body = gorilla_dressed()
    body = body[body.index(">\n") + 2:body.rindex("</svg>")]
    s = 170 / GORILLA_H
    return tile("#D8F3FF", f'<g transform="translate({100 - GORILLA_W * s / 2:.1f} 15) scale({s:.4f})">\n'
                f'{body}</g>\n')


def outputs():
    out = {"Games/MakeClown/menu": clown_tile(), "Games/MakeClown/clown": clown_plain(),
           "Games/MakeClown/clown_complete": clown_complete()}
    for key, (_, (w, h), draw, _) in CLOWN_PARTS.items():
        out[f"Games/MakeClown/part_{key}"] = svg(w, h, draw())
        out[f"Games/MakeClown/place_{key}"] = place(key)
    out["Games/Stuntman/menu"] = stuntman_tile()
    out["Games/Stuntman/gorilla"] = gorilla()
    out["Games/Stuntman/gorilla_dressed"] = gorilla_dressed()
    for key in OUTFIT:
        out[f"Games/Stuntman/{key}"] = outfit_piece(key)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
