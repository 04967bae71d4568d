#!/usr/bin/env python3
"""Writes the art of the clinic games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_clinic_art.py [ART_DIR]

The clinic room, the patients (poorly, and happy once cured), the thermometer
with its ten red bars, the coloured droppers and the theme-menu tiles. Shares
the palette and shape helpers of gen_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, BH, BW, CREAM, OUTLINE, PALETTE, STROKE, circle, ellipse, mix, path,  # noqa: E402
                     poly, rrect, shade, svg, tile, f)

HIGHLIGHT = ' opacity="0.55"'
SKIN = "#FFD3B0"
HAIR = {"brown": "#8A5530", "black": "#3B3B4F", "blond": "#F5C542", "ginger": "#E27A2E"}
GLASS = "#F4FBFF"
MERCURY = PALETTE["red"]


def gloss(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, "#FFFFFF", extra=HIGHLIGHT)


# ---- the clinic room (2400 x 1080) ----------------------------------------------

def clinic_room():
    wall, trim, floor = "#DFF3EE", "#BFE6DC", "#F2D9B3"
    out = f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="{wall}"/>\n'
    # soft vertical stripes on the wallpaper
    for x in range(0, BW, 160):
        out += f'<rect x="{x}" y="0" width="70" height="{BH}" fill="#E9F8F4"/>\n'
    out += f'<rect x="0" y="780" width="{BW}" height="40" fill="{trim}"/>\n'
    out += path(f"M0,820 H{BW} V{BH + 10} H0 Z", floor, shade(floor), 6)
    for x in range(-100, BW + 200, 240):
        out += path(f"M{x},820 L{x - 120},{BH}", stroke=mix(floor, "#C49A6C", 0.5), sw=6)
    # a window on the left and a cabinet on the right, outside the 4:3 middle
    out += rrect(120, 160, 300, 340, 30, "#BDE7FF", "#9CCFE8", 6)
    out += path("M270,160 V500 M120,330 H420", stroke="#9CCFE8", sw=12)
    out += circle(200, 240, 34, "#FFE45C")
    cab = "#F8F6EF"
    out += rrect(1990, 420, 300, 400, 24, cab, "#D9D4C7", 6)
    out += path("M2140,430 V810", stroke="#D9D4C7", sw=6)
    for x in (2110, 2170):
        out += circle(x, 620, 12, "#D9D4C7")
    for x, c in ((2030, PALETTE["blue"]), (2110, PALETTE["pink"]), (2200, PALETTE["green"])):
        out += rrect(x, 340, 60, 80, 14, c, shade(c), 6)
    # the clinic's cross on the cabinet door
    out += circle(2065, 540, 44, "#FFFFFF", "#F4C9C6", 6)
    out += path("M2053,514 h24 v14 h14 v24 h-14 v14 h-24 v-14 h-14 v-24 h14 Z", "#F9A09B")
    return svg(BW, BH, out)


# ---- the thermometer (180 x 600): ten bars, n of them red -------------------------

BAR_TOP, BAR_BOTTOM, BARS = 44, 468, 10


def thermometer(n):
    out = ""
    # glass tube and bulb, one outline
    tube = "M58,60 A32,32 0 0 1 122,60 V458 A62,62 0 1 1 58,458 Z"
    out += path(tube, GLASS)
    step = (BAR_BOTTOM - BAR_TOP) / BARS
    for k in range(BARS):
        y = BAR_BOTTOM - (k + 1) * step + 4
        lit = k < n
        c = MERCURY if lit else "#FFE1DE"
        out += rrect(72, y, 36, step - 8, 10, c, shade(c) if lit else "#F3C3BE", 4)
        # a tick on the side of every bar, a longer one at every fifth
        w = 22 if (k + 1) % 5 == 0 else 14
        out += path(f"M134,{f(y + (step - 8) / 2)} h{w}", stroke=OUTLINE, sw=6)
    out += circle(90, 508, 46, MERCURY)
    out += path("M50,520 A46,46 0 0 0 130,520 Z", shade(MERCURY))
    out += path(tube, "none", OUTLINE, STROKE)
    out += gloss(72, 494, 10, 16)
    out += rrect(64, 70, 8, 120, 4, "#FFFFFF", extra=HIGHLIGHT)
    return svg(180, 600, out)


# ---- patients (300 x 450) --------------------------------------------------------

# needed colour -> (key, girl?, hair, hair style)
PATIENTS = {
    "red": ("Girl_1", True, "brown", "bunches"),
    "green": ("Boy_2", False, "black", "short"),
    "yellow": ("Girl_2", True, "blond", "ponytail"),
    "blue": ("Girl_3", True, "ginger", "bob"),
}


def eyes(cx, cy, mood):
    out = ""
    for dx in (-36, 36):
        if mood == "happy":
            # smiling, closed eyes
            out += path(f"M{f(cx + dx - 16)},{f(cy + 4)} Q{f(cx + dx)},{f(cy - 16)} {f(cx + dx + 16)},{f(cy + 4)}",
                        stroke=OUTLINE, sw=8)
        else:
            out += ellipse(cx + dx, cy, 17, 20, "#FFFFFF", OUTLINE, 6)
            out += circle(cx + dx + 2, cy + 5, 9, OUTLINE)
            out += circle(cx + dx + 5, cy + 1, 3.5, "#FFFFFF")
            # worried brows
            s = -1 if dx < 0 else 1
            out += path(f"M{f(cx + dx - 14 * s)},{f(cy - 36)} L{f(cx + dx + 16 * s)},{f(cy - 28)}",
                        stroke=OUTLINE, sw=6)
    return out


def mouth(cx, cy, mood):
    if mood == "happy":
        out = path(f"M{f(cx - 40)},{f(cy - 6)} Q{f(cx)},{f(cy + 46)} {f(cx + 40)},{f(cy - 6)} Z",
                   "#C7334A", OUTLINE, 6)
        out += path(f"M{f(cx - 18)},{f(cy + 18)} Q{f(cx)},{f(cy + 10)} {f(cx + 18)},{f(cy + 18)} "
                    f"Q{f(cx)},{f(cy + 30)} {f(cx - 18)},{f(cy + 18)} Z", "#FF8FA0")
        return out
    # wide open, saying "aah", the tongue out for the drop
    out = ellipse(cx, cy + 4, 30, 26, "#8E2338", OUTLINE, 6)
    out += path(f"M{f(cx - 22)},{f(cy + 10)} Q{f(cx - 24)},{f(cy + 52)} {f(cx)},{f(cy + 54)} "
                f"Q{f(cx + 24)},{f(cy + 52)} {f(cx + 22)},{f(cy + 10)} Z", "#FF8FA0", OUTLINE, 6)
    out += path(f"M{f(cx)},{f(cy + 22)} V{f(cy + 40)}", stroke="#E8677E", sw=5)
    return out


def hair_back(cx, cy, colour, style):
    out = ""
    if style == "bunches":
        for sx in (-1, 1):
            out += ellipse(cx + sx * 104, cy + 10, 30, 44, colour, OUTLINE)
    elif style == "ponytail":
        out += ellipse(cx + 96, cy - 40, 30, 56, colour, OUTLINE, extra=f' transform="rotate(30 {cx + 96} {cy - 40})"')
    elif style == "bob":
        out += path(f"M{f(cx - 100)},{f(cy + 50)} Q{f(cx - 112)},{f(cy - 100)} {f(cx)},{f(cy - 100)} "
                    f"Q{f(cx + 112)},{f(cy - 100)} {f(cx + 100)},{f(cy + 50)} Z", colour, OUTLINE)
    return out


def hair_front(cx, cy, colour, style):
    if style == "short":
        return path(f"M{f(cx - 86)},{f(cy - 20)} Q{f(cx - 90)},{f(cy - 96)} {f(cx)},{f(cy - 92)} "
                    f"Q{f(cx + 90)},{f(cy - 96)} {f(cx + 86)},{f(cy - 20)} L{f(cx + 60)},{f(cy - 48)} "
                    f"L{f(cx + 30)},{f(cy - 30)} L{f(cx)},{f(cy - 52)} L{f(cx - 34)},{f(cy - 32)} "
                    f"L{f(cx - 60)},{f(cy - 50)} Z", colour, OUTLINE)
    return path(f"M{f(cx - 88)},{f(cy - 6)} Q{f(cx - 92)},{f(cy - 98)} {f(cx)},{f(cy - 94)} "
                f"Q{f(cx + 92)},{f(cy - 98)} {f(cx + 88)},{f(cy - 6)} Q{f(cx + 40)},{f(cy - 50)} "
                f"{f(cx)},{f(cy - 44)} Q{f(cx - 40)},{f(cy - 50)} {f(cx - 88)},{f(cy - 6)} Z", colour, OUTLINE)


def patient(shirt, girl, hair, style, mood):
    cx, cy = 150, 160  # head centre
    hc = HAIR[hair]
    out = hair_back(cx, cy, hc, style)
    # shirt with short arms, the colour the patient needs
    body = "M58,440 V340 Q58,270 150,266 Q242,270 242,340 V440 Z"
    out += path(body, shirt)
    out += path("M58,400 H242 V440 H58 Z", shade(shirt))
    out += path(body, "none", OUTLINE)
    for sx in (-1, 1):
        out += ellipse(cx + sx * 112, 372, 30, 52, shirt, OUTLINE, extra=f' transform="rotate({-sx * 14} '
                       f'{cx + sx * 112} 372)"')
        out += circle(cx + sx * 116, 420, 22, SKIN, OUTLINE, 6)
    out += rrect(96, 282, 108, 14, 7, "#FFFFFF", extra=HIGHLIGHT)
    # head
    for sx in (-1, 1):
        out += circle(cx + sx * 94, cy + 10, 20, SKIN, OUTLINE, 6)
    out += circle(cx, cy, 92, SKIN, OUTLINE)
    out += hair_front(cx, cy, hc, style)
    if girl and style != "bob":
        bx, by = cx + 56, cy - 80
        out += poly([(bx, by), (bx - 28, by - 18), (bx - 28, by + 18)], PALETTE["pink"], OUTLINE, 6)
        out += poly([(bx, by), (bx + 28, by - 18), (bx + 28, by + 18)], PALETTE["pink"], OUTLINE, 6)
        out += circle(bx, by, 9, PALETTE["pink"], OUTLINE, 6)
    out += eyes(cx, cy + 4, mood)
    if mood == "happy":
        out += circle(cx - 62, cy + 40, 15, "#FF6F91", extra=' opacity="0.6"')
        out += circle(cx + 62, cy + 40, 15, "#FF6F91", extra=' opacity="0.6"')
        for sx, sy in ((40, 40), (262, 60)):
            out += poly([(sx, sy - 18), (sx + 6, sy - 6), (sx + 18, sy), (sx + 6, sy + 6), (sx, sy + 18),
                         (sx - 6, sy + 6), (sx - 18, sy), (sx - 6, sy - 6)], PALETTE["yellow"], OUTLINE, 4)
    else:
        # poorly: pale green cheeks and a sweat drop
        out += circle(cx - 60, cy + 40, 15, "#A8D98A", extra=' opacity="0.7"')
        out += circle(cx + 60, cy + 40, 15, "#A8D98A", extra=' opacity="0.7"')
        out += path(f"M{f(cx + 78)},{f(cy - 48)} Q{f(cx + 92)},{f(cy - 26)} {f(cx + 78)},{f(cy - 20)} "
                    f"Q{f(cx + 64)},{f(cy - 26)} {f(cx + 78)},{f(cy - 48)} Z", PALETTE["lightBlue"], OUTLINE, 4)
    out += mouth(cx, cy + 44, mood)
    return svg(300, 450, out)


def feverish():
    """The thermometer game's patient: flushed, in pyjamas, under a blanket."""
    cx, cy = 150, 150
    out = rrect(14, 96, 272, 150, 60, "#FFFFFF", "#C9D6E3", 6)
    body = "M50,450 V330 Q50,256 150,252 Q250,256 250,330 V450 Z"
    pj = PALETTE["lightBlue"]
    out += path(body, pj)
    for x in (90, 150, 210):
        out += path(f"M{x},262 V450", stroke="#FFFFFF", sw=12, extra=' opacity="0.6"')
    out += path(body, "none", OUTLINE)
    blanket = PALETTE["violet"]
    out += rrect(20, 360, 260, 86, 30, blanket, OUTLINE)
    out += path("M28,420 H272", stroke=shade(blanket), sw=14)
    for sx in (-1, 1):
        out += circle(cx + sx * 94, cy + 10, 20, SKIN, OUTLINE, 6)
    out += circle(cx, cy, 92, SKIN, OUTLINE)
    out += hair_front(cx, cy, HAIR["brown"], "short")
    # hot red cheeks and a cold cloth on the forehead
    out += circle(cx - 60, cy + 38, 20, "#FF5A5A", extra=' opacity="0.55"')
    out += circle(cx + 60, cy + 38, 20, "#FF5A5A", extra=' opacity="0.55"')
    out += rrect(cx - 60, cy - 74, 120, 34, 14, "#FFFFFF", OUTLINE, 6)
    for dx in (-36, 36):
        # tired, half-shut eyes
        out += path(f"M{f(cx + dx - 16)},{f(cy + 4)} Q{f(cx + dx)},{f(cy + 18)} {f(cx + dx + 16)},{f(cy + 4)} Z",
                    OUTLINE, OUTLINE, 5)
    out += ellipse(cx, cy + 52, 16, 12, "#8E2338", OUTLINE, 6)
    out += path(f"M{f(cx + 86)},{f(cy - 30)} Q{f(cx + 100)},{f(cy - 8)} {f(cx + 86)},{f(cy - 2)} "
                f"Q{f(cx + 72)},{f(cy - 8)} {f(cx + 86)},{f(cy - 30)} Z", PALETTE["lightBlue"], OUTLINE, 4)
    return svg(300, 450, out)


# ---- the answer card (260 x 170) --------------------------------------------------

def answer_card():
    out = rrect(8, 16, 244, 146, 34, shade(CREAM))
    out += rrect(8, 8, 244, 146, 34, CREAM, OUTLINE, STROKE)
    out += rrect(24, 22, 110, 14, 7, "#FFFFFF", extra=HIGHLIGHT)
    return svg(260, 170, out)


# ---- the droppers (120 x 260) and their shelf -------------------------------------

def dropper(colour):
    out = ""
    # rubber bulb on top
    bulb = "M28,92 V54 Q28,10 60,10 Q92,10 92,54 V92 Z"
    out += path(bulb, colour)
    out += path("M28,70 H92 V92 H28 Z", shade(colour))
    out += path(bulb, "none", OUTLINE)
    out += gloss(46, 40, 8, 16)
    # collar
    out += rrect(18, 88, 84, 26, 10, "#E3E6EE", OUTLINE, 6)
    # glass tube narrowing to the tip, with the medicine inside
    tube = "M36,114 H84 V190 L66,240 H54 L36,190 Z"
    out += path(tube, GLASS)
    out += path("M40,150 H80 V190 L64,234 H56 L40,190 Z", colour)
    out += path(tube, "none", OUTLINE)
    out += rrect(44, 122, 8, 52, 4, "#FFFFFF", extra=HIGHLIGHT)
    return svg(120, 260, out)


def shelf():
    wood = PALETTE["brown"]
    out = rrect(8, 12, 1084, 40, 20, shade(wood))
    out += rrect(8, 8, 1084, 36, 18, wood, OUTLINE, STROKE)
    out += rrect(40, 16, 300, 8, 4, "#FFFFFF", extra=HIGHLIGHT)
    return svg(1100, 60, out)


# ---- theme-menu tiles ------------------------------------------------------------

def thermometer_tile():
    c = rrect(86, 30, 28, 110, 14, GLASS, OUTLINE, 6)
    c += rrect(92, 80, 16, 54, 6, MERCURY)
    c += circle(100, 148, 24, MERCURY, OUTLINE, 6)
    for y in (50, 70, 90, 110):
        c += path(f"M120,{y} h14", stroke=OUTLINE, sw=5)
    return tile("#FFE1DE", c)


def dropper_tile():
    c = ""
    for x, colour, lift in ((66, PALETTE["red"], 0), (134, PALETTE["blue"], -14)):
        c += path(f"M{x - 16},{74 + lift} V{52 + lift} Q{x - 16},{30 + lift} {x},{30 + lift} "
                  f"Q{x + 16},{30 + lift} {x + 16},{52 + lift} V{74 + lift} Z", colour, OUTLINE, 6)
        c += path(f"M{x - 12},{74 + lift} H{x + 12} V{124 + lift} L{x + 4},{146 + lift} H{x - 4} "
                  f"L{x - 12},{124 + lift} Z", GLASS, OUTLINE, 6)
    c += path("M100,150 Q112,170 100,178 Q88,170 100,150 Z", PALETTE["lightBlue"], OUTLINE, 5)
    return tile("#D9F2FF", c)


# ---- output ----------------------------------------------------------------

def outputs():
    out = {"Backgrounds/clinic": clinic_room()}
    for n in range(0, 11):
        out[f"Games/Thermometers/{n}"] = thermometer(n)
    out["Games/Thermometers/patient"] = feverish()
    out["Games/Thermometers/answer"] = answer_card()
    out["Games/Thermometers/tile"] = thermometer_tile()
    for colour, (key, girl, hair, style) in PATIENTS.items():
        out[f"Games/Droppers/{key}"] = patient(PALETTE[colour], girl, hair, style, "poorly")
        out[f"Patients/{key}_happy"] = patient(PALETTE[colour], girl, hair, style, "happy")
        out[f"Games/Droppers/dropper_{colour}"] = dropper(PALETTE[colour])
    out["Games/Droppers/shelf"] = shelf()
    out["Games/Droppers/tile"] = dropper_tile()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
