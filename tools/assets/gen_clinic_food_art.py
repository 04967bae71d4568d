#!/usr/bin/env python3
"""Writes the art of the clinic's food and ordering games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_clinic_food_art.py [ART_DIR]

The healthy food with its pot and the junk food with its bin, the sweets and
the patient who eats them, the four tongues of different length, the five
beakers from empty to full, and the theme-menu tiles. Shares the helpers of
gen_art.py and borrows food and patients from the other generators.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, OUTLINE, PALETTE, STROKE, circle, ellipse, mix, path, poly, rrect,  # noqa: E402
                     shade, svg, tile, f)
from gen_clinic_art import patient  # noqa: E402
from gen_feeding_art import apple, carrot, counter_badge  # noqa: E402
from gen_kitchen_art import banana, chocolate  # noqa: E402
from gen_marks_art import order_arrow  # noqa: E402

HIGHLIGHT = ' opacity="0.55"'
TONGUE = "#FF8FA0"
GLASS = "#F4FBFF"
MEDICINE = PALETTE["green"]
LEAST_MEDICINE = PALETTE["violet"]  # the least-full game's beakers, so the two games look apart


def inner(picture):
    """The drawing inside an <svg> element, to place it in another picture."""
    return re.sub(r"^<svg[^>]*>|</svg>\s*$", "", picture.strip(), flags=re.S)


def place(picture, x, y, s):
    return f'<g transform="translate({f(x)} {f(y)}) scale({f(s)})">\n{inner(picture)}\n</g>\n'


# ---- healthy food (200 x 200) ------------------------------------------------------

def fries():
    red, yellow = PALETTE["red"], PALETTE["yellow"]
    out = ""
    for k, x in enumerate((58, 78, 98, 118, 138)):
        top = 24 + (k % 2) * 18
        out += rrect(x - 2, top, 20, 110, 6, yellow, OUTLINE, 6)
    box = "M40,90 L160,90 L148,186 L52,186 Z"
    out += path(box, red)
    out += path("M46,150 L154,150 L148,186 L52,186 Z", shade(red))
    out += path(box, "none", OUTLINE)
    out += circle(100, 132, 18, "#FFFFFF", extra=HIGHLIGHT)
    return svg(200, 200, out)


def pot():
    """A big cooking pot (400 x 300), open at the top."""
    c = PALETTE["blue"]
    out = rrect(10, 96, 60, 36, 18, shade(c), OUTLINE, 6) + rrect(330, 96, 60, 36, 18, shade(c), OUTLINE, 6)
    out += ellipse(200, 92, 170, 40, "#5A4A6A", OUTLINE)
    body = "M30,92 Q30,286 200,286 Q370,286 370,92 Q370,132 200,132 Q30,132 30,92 Z"
    out += path(body, c)
    out += path("M44,200 Q80,276 200,276 Q320,276 356,200 Z", shade(c))
    out += path(body, "none", OUTLINE)
    out += rrect(70, 150, 40, 80, 20, "#FFFFFF", extra=HIGHLIGHT)
    # steam
    for x in (150, 200, 250):
        out += path(f"M{x},58 q-16,-16 0,-30 q16,-14 0,-28", stroke="#FFFFFF", sw=10,
                    extra=' opacity="0.8"')
    return svg(400, 300, out)


def bin_can():
    """A pedal bin (300 x 340) with its lid up."""
    c = PALETTE["green"]
    out = path("M40,120 L260,120 L236,330 L64,330 Z", c)
    out += path("M50,250 L250,250 L236,330 L64,330 Z", shade(c))
    out += path("M40,120 L260,120 L236,330 L64,330 Z", "none", OUTLINE)
    for x in (110, 150, 190):
        out += path(f"M{x},150 V300", stroke=shade(c), sw=12)
    out += rrect(60, 136, 22, 100, 11, "#FFFFFF", extra=HIGHLIGHT)
    out += f'<g transform="rotate(-24 40 110)">' + rrect(20, 90, 260, 34, 16, c, OUTLINE)
    out += rrect(120, 66, 60, 30, 12, shade(c), OUTLINE, 6) + "</g>\n"
    return svg(300, 340, out)


def healthy_tile():
    c = place(apple(), 24, 22, 0.45) + place(carrot(), 92, 18, 0.45)
    c += place(pot(), 40, 92, 0.3)
    return tile("#DDF5D5", c)


# ---- sweets (160 x 160) and the patient who eats them -------------------------------

def sweet(colour):
    out = ""
    for sx in (-1, 1):
        x = 80 + sx * 44
        out += poly([(x, 80), (x + sx * 40, 50), (x + sx * 40, 110)], shade(colour), OUTLINE, 6)
    out += ellipse(80, 80, 50, 40, colour, OUTLINE)
    out += path("M52,66 Q80,54 108,66", stroke="#FFFFFF", sw=8, extra=HIGHLIGHT)
    out += path("M60,96 Q80,108 100,96", stroke=shade(colour), sw=6)
    return svg(160, 160, out)


SWEET_COLOURS = ("red", "yellow", "pink", "green", "violet", "orange")


def sweets_tile():
    c = place(sweet(PALETTE["pink"]), 16, 40, 0.6) + place(sweet(PALETTE["yellow"]), 86, 80, 0.6)
    c += place(sweet(PALETTE["violet"]), 40, 110, 0.6)
    return tile("#FFE6F2", c)


# ---- tongues: four lengths (200 x 420), the mouth at the top ---------------------------

def tongue(n):
    """A tongue poking down out of a mouth; n = 1 is the shortest, 4 the longest."""
    length = 90 + 70 * n
    out = ellipse(100, 60, 84, 46, "#8E2338", OUTLINE)
    body = f"M40,60 V{f(length - 40)} Q40,{f(length + 20)} 100,{f(length + 20)} Q160,{f(length + 20)} 160,{f(length - 40)} V60 Z"
    out += path(body, TONGUE, OUTLINE)
    out += path(f"M100,80 V{f(length - 10)}", stroke="#E8677E", sw=8)
    out += rrect(56, 90, 16, max(40, length - 150), 8, "#FFFFFF", extra=HIGHLIGHT)
    # lips over the root of the tongue
    out += path("M14,60 Q100,8 186,60 Q100,34 14,60 Z", "#E8677E", OUTLINE, 6)
    return svg(200, 420, out)


def tongues_tile():
    c = ""
    for k, x in enumerate((30, 76, 122)):  # longest first, as the game asks
        h = 110 - 30 * k
        c += rrect(x, 50, 40, h, 20, TONGUE, OUTLINE, 6)
        c += path(f"M{x + 20},60 V{40 + h}", stroke="#E8677E", sw=5)
    return tile("#FFE1E8", c)


# ---- beakers: level 0 (empty) to 4 (full), 200 x 320 ------------------------------------

def beaker(level, medicine=MEDICINE):
    out = ""
    glass = "M40,40 V280 Q40,304 64,304 H136 Q160,304 160,280 V40 Z"
    out += path(glass, GLASS)
    if level:
        top = 290 - level * 56
        out += path(f"M48,{top} V280 Q48,296 64,296 H136 Q152,296 152,280 V{top} Z", medicine)
        out += path(f"M48,{f(top + (290 - top) * 0.72)} V280 Q48,296 64,296 H136 Q152,296 152,280 "
                    f"V{f(top + (290 - top) * 0.72)} Z", shade(medicine))
        out += ellipse(100, top, 52, 8, "#8BE089" if medicine == MEDICINE else mix(medicine, "#FFFFFF", 0.45))
    for y in (90, 146, 202, 258):
        out += path(f"M128,{y} h22", stroke=OUTLINE, sw=6)
    out += path(glass, "none", OUTLINE)
    out += rrect(24, 28, 152, 24, 12, GLASS, OUTLINE, 6)
    out += rrect(56, 70, 14, 170, 7, "#FFFFFF", extra=HIGHLIGHT)
    return svg(200, 320, out)


def beakers_tile(fullest_first):
    """Three beakers in the game's order over its arrow; the one to find first stands tallest."""
    c = ""
    levels = (4, 2, 1) if fullest_first else (0, 2, 4)
    medicine = MEDICINE if fullest_first else LEAST_MEDICINE
    for k, lv in enumerate(levels):
        s = 0.36 if k == 0 else 0.26
        c += place(beaker(lv, medicine), 22 + k * 54 - (8 if k == 0 else 0), 30 if k == 0 else 52, s)
    c += order_arrow(44, 146, 112, 26, not fullest_first)
    return tile("#E3F6FF" if fullest_first else "#F3EDFF", c)


def order_hint(first, last, growing, w=640, h=200):
    """The first piece of the row, the arrow, the last piece: which way the row goes."""
    out = place(first[0], 10, (h - first[2]) / 2, first[1])
    out += order_arrow(w * 0.27, h * 0.3, w * 0.46, h * 0.4, growing)
    out += place(last[0], w - 10 - last[3], (h - last[2]) / 2, last[1])
    return svg(w, h, out)


# ---- output ----------------------------------------------------------------

def outputs():
    out = {
        "Games/HealthyFood/apple": apple(),
        "Games/HealthyFood/carrot": carrot(),
        "Games/HealthyFood/banana": banana(),
        "Games/HealthyFood/chocolate": chocolate(),
        "Games/HealthyFood/fries": fries(),
        "Games/HealthyFood/pot": pot(),
        "Games/HealthyFood/bin": bin_can(),
        "Games/HealthyFood/tile": healthy_tile(),
        # the blue patient, poorly with her mouth open; happy once fed
        "Games/FeedSweets/patient": patient(PALETTE["blue"], True, "ginger", "bob", "poorly"),
        "Games/FeedSweets/counter": counter_badge(),
        "Games/FeedSweets/tile": sweets_tile(),
        "Games/Tongues/tile": tongues_tile(),
        "Games/MostFull/tile": beakers_tile(True),
        "Games/LeastFull/tile": beakers_tile(False),
    }
    for c in SWEET_COLOURS:
        out[f"Games/FeedSweets/sweet_{c}"] = sweet(PALETTE[c])
    for n in range(1, 5):
        out[f"Games/Tongues/tongue_{n}"] = tongue(n)
    for level in range(5):
        out[f"Games/Beakers/beaker_{level}"] = beaker(level)
        out[f"Games/Beakers/violet_{level}"] = beaker(level, LEAST_MEDICINE)
    # (picture, scale, shown height, shown width) of the row's two ends
    def end(picture, w, h, s):
        return (picture, s, h * s, w * s)
    out["Games/Tongues/order"] = order_hint(end(tongue(4), 200, 420, 0.45), end(tongue(1), 200, 420, 0.45), False)
    out["Games/MostFull/order"] = order_hint(end(beaker(4), 200, 320, 0.58), end(beaker(0), 200, 320, 0.58), False)
    out["Games/LeastFull/order"] = order_hint(end(beaker(0, LEAST_MEDICINE), 200, 320, 0.58),
                                              end(beaker(4, LEAST_MEDICINE), 200, 320, 0.58), True)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
