#!/usr/bin/env python3
"""Writes the art of the two counting rides of the fair into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_ride_art.py [ART_DIR]

The roller coaster (its track, a car, the children who pop up in the cars, the
ticket answer buttons) and the haunted house (the house, the light that flashes
in its attic window, the pumpkin answer buttons), and the two menu tiles.
Shares the palette and shape helpers of gen_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, CREAM, OUTLINE, PALETTE, circle, ellipse, f, mix, path, poly,  # noqa: E402
                     rrect, shade, svg, tile)

WHITE = "#FFFFFF"
HIGHLIGHT = ' opacity="0.55"'
SKIN = ("#F5C9A0", "#D9A27A", "#A8714E", "#F0B890", "#C68B62")
# (hair, shirt) of the children, in the order they sit in the cars
KIDS = (("#5A3A22", "red"), ("#F2C14E", "blue"), ("#2B1F3D", "green"), ("#C0562A", "violet"),
        ("#7A4A2A", "orange"))


# ---- roller coaster ----------------------------------------------------------

def track():
    """The ride: a white track that climbs a hill and comes down to the long
    straight rail at the bottom (y 470 of 560), where the train stands."""
    w, h = 1400, 560
    wood = PALETTE["brown"]
    out = ""
    # supports under the hill
    for x in range(170, 1240, 90):
        top = 470 - hill_height(x)
        out += rrect(x - 9, top, 18, 470 - top, 6, shade(wood))
        out += path(f"M{f(x)},{f(top + 30)} L{f(x + 90)},{f(470)}", stroke=shade(wood), sw=10)
    hill = "M20,470 " + " ".join(f"L{f(x)},{f(470 - hill_height(x))}" for x in range(40, 1381, 20)) + " L1380,470"
    out += path(hill, stroke=OUTLINE, sw=34)
    out += path(hill, stroke=PALETTE["red"], sw=20)
    out += path("M20,470 H1380", stroke=OUTLINE, sw=34)
    out += path("M20,470 H1380", stroke=PALETTE["red"], sw=20)
    for x in range(40, 1380, 60):
        out += rrect(x, 484, 14, 40, 4, wood, OUTLINE, 4)
    out += rrect(0, 520, w, 40, 16, PALETTE["green"], OUTLINE, 8)
    return svg(w, h, out)


def hill_height(x):
    """How high the track stands above the rail at x: one big hump and a small one."""
    import math
    big = 400 * math.exp(-((x - 420) / 210) ** 2)
    small = 220 * math.exp(-((x - 1000) / 170) ** 2)
    return big + small


def car():
    """One car of the coaster, seen from the side, open at the top."""
    c = PALETTE["yellow"]
    out = path("M16,40 H184 V118 C184,140 170,150 150,150 H50 C30,150 16,140 16,118 Z", c)
    out += path("M16,112 H184 V118 C184,140 170,150 150,150 H50 C30,150 16,140 16,118 Z", shade(c))
    out += path("M16,40 H184 V118 C184,140 170,150 150,150 H50 C30,150 16,140 16,118 Z", "none", OUTLINE)
    out += rrect(8, 28, 184, 24, 12, PALETTE["red"], OUTLINE, 8)
    out += circle(100, 92, 22, PALETTE["orange"], OUTLINE, 6)
    out += circle(94, 86, 6, WHITE, extra=HIGHLIGHT)
    for x in (52, 148):
        out += circle(x, 160, 22, PALETTE["black"], OUTLINE, 6)
        out += circle(x, 160, 8, "#C8CAD2")
    return svg(200, 190, out)


def kid(k):
    """A child in the car, both arms up in the air: head, hair, shirt (the car hides the legs)."""
    hair, shirt = KIDS[k % len(KIDS)]
    skin = SKIN[k % len(SKIN)]
    sc = PALETTE[shirt]
    out = ""
    for side in (-1, 1):
        sx, hx = 100 + side * 42, 100 + side * 78
        out += path(f"M{sx},150 L{hx},60", stroke=OUTLINE, sw=34)
        out += path(f"M{sx},150 L{hx},60", stroke=sc, sw=20)
        out += circle(hx, 52, 17, skin, OUTLINE, 6)
    out += path("M46,240 C46,168 66,146 100,146 C134,146 154,168 154,240 Z", sc, OUTLINE)
    out += circle(100, 104, 50, skin, OUTLINE)
    if k % 2 == 0:
        out += path("M52,98 C52,62 74,48 100,48 C126,48 148,62 148,98 C132,84 112,78 86,80 C72,82 60,88 52,98 Z",
                    hair, OUTLINE, 6)
    else:
        out += path("M50,104 C44,60 72,46 100,46 C128,46 156,60 150,104 C142,88 126,74 100,74 "
                    "C74,74 58,88 50,104 Z", hair, OUTLINE, 6)
        out += circle(52, 110, 14, hair, OUTLINE, 6)
        out += circle(148, 110, 14, hair, OUTLINE, 6)
    out += circle(82, 104, 7, OUTLINE)
    out += circle(118, 104, 7, OUTLINE)
    out += path("M80,122 C90,140 110,140 120,122 Z", "#B33A3A", OUTLINE, 5)
    out += ellipse(70, 122, 9, 6, PALETTE["pink"], extra=' opacity="0.7"')
    out += ellipse(130, 122, 9, 6, PALETTE["pink"], extra=' opacity="0.7"')
    return svg(200, 240, out)


def ticket(colour):
    """An answer button: a fairground ticket with notched ends; the number sits on it."""
    c = PALETTE[colour]
    body = ("M24,20 H196 C196,40 214,50 232,50 V120 C214,120 196,130 196,150 H24 C24,130 6,120 -12,120 "
            "V50 C6,50 24,40 24,20 Z")
    out = f'<g transform="translate(14 0)">\n'
    out += path(body, c)
    out += path("M-12,116 C6,116 24,126 24,150 H196 C196,126 214,116 232,116 V120 C214,120 196,130 196,150 "
                "H24 C24,130 6,120 -12,120 Z", shade(c))
    out += rrect(36, 36, 148, 98, 18, CREAM, shade(c), 6)
    out += path(body, "none", OUTLINE)
    out += "</g>\n"
    return svg(250, 170, out)


def coaster_tile():
    c = path("M24,130 C60,130 64,50 100,50 C136,50 140,130 176,130", stroke=OUTLINE, sw=16)
    c += path("M24,130 C60,130 64,50 100,50 C136,50 140,130 176,130", stroke=PALETTE["red"], sw=8)
    g = car()
    body = g[g.index(">\n") + 2:g.rindex("</svg>")]
    c += f'<g transform="translate(52 92) scale(0.48)">\n{body}</g>\n'
    k = kid(1)
    body = k[k.index(">\n") + 2:k.rindex("</svg>")]
    c += f'<g transform="translate(70 52) scale(0.3)">\n{body}</g>\n'
    c += f'<g transform="translate(52 92) scale(0.48)">\n{car_front()}</g>\n'
    return tile("#D8F3FF", c)


def car_front():
    """The car's side again, drawn over the child of the menu tile."""
    c = PALETTE["yellow"]
    out = path("M16,40 H184 V118 C184,140 170,150 150,150 H50 C30,150 16,140 16,118 Z", c, OUTLINE)
    out += rrect(8, 28, 184, 24, 12, PALETTE["red"], OUTLINE, 8)
    return out


# ---- haunted house -------------------------------------------------------------

NIGHT = "#5B4B8A"


def house():
    """The haunted house: a crooked violet house with a big round attic window
    (centre 350,190, radius 92 of 700 x 620), two dark windows and a door."""
    w, h = 700, 620
    wall, roof = "#7E6BB5", "#3E3266"
    # the chimney goes down behind the roof, so it stands on it
    out = rrect(150, 40, 60, 220, 10, shade(wall), OUTLINE)
    out += poly([(90, 330), (610, 330), (600, 600), (100, 600)], wall, OUTLINE)
    out += poly([(100, 520), (600, 520), (600, 600), (100, 600)], shade(wall))
    out += poly([(90, 330), (610, 330), (600, 600), (100, 600)], "none", OUTLINE)
    out += poly([(40, 350), (352, 40), (664, 350)], roof, OUTLINE)
    out += poly([(140, 300), (352, 90), (560, 300)], mix(roof, "#FFFFFF", 0.12))
    out += circle(350, 190, 92, "#241A40", OUTLINE, 10)
    out += path("M258,190 H442 M350,98 V282", stroke=shade(roof), sw=10)
    for x in (160, 440):
        out += rrect(x, 380, 100, 100, 16, "#241A40", OUTLINE)
        out += path(f"M{x + 50},380 V480 M{x},430 H{x + 100}", stroke=shade(wall), sw=8)
    out += path("M300,600 V500 C300,470 320,456 350,456 C380,456 400,470 400,500 V600 Z", PALETTE["brown"],
                OUTLINE)
    out += circle(384, 530, 8, PALETTE["yellow"], OUTLINE, 4)
    # a friendly bat on the roof
    out += path("M520,210 C540,190 560,196 566,214 C574,198 590,196 600,210 C588,212 580,222 578,234 "
                "C570,226 560,226 552,234 C548,222 536,212 520,210 Z", "#3B3B4F", OUTLINE, 5)
    return svg(w, h, out)


def light():
    """The attic window lit up, with a small friendly ghost waving in it."""
    out = circle(120, 120, 112, PALETTE["yellow"], extra=' opacity="0.45"')
    out += circle(120, 120, 92, "#FFE58A", OUTLINE, 10)
    out += circle(120, 120, 70, "#FFF4C2")
    ghost = "M80,170 V110 C80,82 98,66 120,66 C142,66 160,82 160,110 V170 L147,158 L134,170 L120,158 L106,170 " \
            "L93,158 Z"
    out += path(ghost, WHITE, OUTLINE, 6)
    out += path("M160,120 C176,112 182,100 180,90", stroke=OUTLINE, sw=6)
    out += circle(106, 108, 8, OUTLINE)
    out += circle(134, 108, 8, OUTLINE)
    out += ellipse(120, 132, 9, 11, OUTLINE)
    return svg(240, 240, out)


def pumpkin():
    """An answer button: a wide smiling-free pumpkin to carry the number."""
    c = PALETTE["orange"]
    out = rrect(112, 6, 26, 34, 8, PALETTE["green"], OUTLINE, 6)
    out += ellipse(125, 98, 112, 68, c)
    out += path("M13,110 C30,150 80,166 125,166 C170,166 220,150 237,110 C230,146 180,166 125,166 "
                "C70,166 20,146 13,110 Z", shade(c))
    for dx in (-56, 0, 56):
        out += ellipse(125 + dx, 98, 34, 64, "none", shade(c), 6)
    out += ellipse(125, 98, 112, 68, "none", OUTLINE)
    out += ellipse(125, 98, 70, 40, CREAM, shade(c), 5, extra=' opacity="0.9"')
    return svg(250, 170, out)


def haunted_tile():
    g = house()
    body = g[g.index(">\n") + 2:g.rindex("</svg>")]
    c = f'<g transform="translate(16 34) scale(0.24)">\n{body}</g>\n'
    li = light()
    body = li[li.index(">\n") + 2:li.rindex("</svg>")]
    # the light over the attic window (350, 190 of the house)
    c += f'<g transform="translate(64 43.6) scale(0.3)">\n{body}</g>\n'
    return tile(NIGHT, c)


def outputs():
    out = {
        "Games/RollacoasterKids/track": track(),
        "Games/RollacoasterKids/car": car(),
        "Games/RollacoasterKids/ticket": ticket("yellow"),
        "Games/RollacoasterKids/menu": coaster_tile(),
        "Games/HauntedHouse/house": house(),
        "Games/HauntedHouse/light": light(),
        "Games/HauntedHouse/pumpkin": pumpkin(),
        "Games/HauntedHouse/menu": haunted_tile(),
    }
    for k in range(len(KIDS)):
        out[f"Games/RollacoasterKids/kid_{k + 1}"] = kid(k)
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
