#!/usr/bin/env python3
"""Writes the art of the clinic games into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_clinic_art.py [ART_DIR]

The clinic room, the patients (poorly, and happy once cured), the thermometer
with its ten red bars, the coloured droppers, the spray casts and sprays, the
spotty boy and his spots, the heart and its monitor, the waiting room's chair
and children, the dizzy patient, and the theme-menu tiles. Shares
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
        if mood == "dizzy":
            # spinning eyes: a spiral in a white eye
            x, y = cx + dx, cy
            out += ellipse(x, y, 19, 21, "#FFFFFF", OUTLINE, 6)
            out += path(f"M{f(x)},{f(y)} a3,3 0 0 1 6,0 a6,6 0 0 1 -12,0 a9,9 0 0 1 18,0 a12,12 0 0 1 -24,0",
                        stroke=OUTLINE, sw=4)
        elif mood == "happy":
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
    if mood == "dizzy":
        # a wobbly, woozy mouth
        return path(f"M{f(cx - 34)},{f(cy + 8)} q8.5,-12 17,0 t17,0 t17,0 t17,0", stroke=OUTLINE, sw=7)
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
    # the neck joins the head to the shirt's collar
    out += rrect(cx - 26, cy + 60, 52, 60, 16, SKIN, OUTLINE, 6)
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
    if mood == "dizzy":
        out += circle(cx - 60, cy + 40, 15, "#C9B3F0", extra=' opacity="0.7"')
        out += circle(cx + 60, cy + 40, 15, "#C9B3F0", extra=' opacity="0.7"')
    elif mood == "happy":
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


# ---- the spray casts: the patient (640 x 720), casts, sprays, tags ----------------

SPRAY_COLOURS = ("Red", "Green", "Yellow", "Blue")
PLASTER = "#F8F6EF"


def cast_patient():
    """A child in a gown, arms held out and legs apart, so the casts sit on them."""
    cx = 320
    out = ""
    gown = PALETTE["lightBlue"]
    # legs (the foot casts cover the lower part)
    for sx in (-1, 1):
        out += path(f"M{cx + sx * 40},450 L{cx + sx * 130},640", stroke=OUTLINE, sw=86)
        out += path(f"M{cx + sx * 40},450 L{cx + sx * 130},640", stroke=SKIN, sw=70)
    # arms straight out (the arm casts cover the forearms)
    for sx in (-1, 1):
        out += path(f"M{cx + sx * 90},280 H{cx + sx * 290}", stroke=OUTLINE, sw=86)
        out += path(f"M{cx + sx * 90},280 H{cx + sx * 290}", stroke=SKIN, sw=70)
        out += circle(cx + sx * 298, 280, 34, SKIN, OUTLINE, 6)
    body = f"M{cx - 110},500 L{cx - 86},250 Q{cx},224 {cx + 86},250 L{cx + 110},500 Z"
    out += path(body, gown)
    out += path(f"M{cx - 104},440 H{cx + 104} L{cx + 110},500 H{cx - 110} Z", shade(gown))
    out += path(body, "none", OUTLINE)
    # short sleeves over the shoulders
    for sx in (-1, 1):
        out += rrect(cx + sx * 120 - 40, 240, 80, 80, 26, gown, OUTLINE, 6)
    out += path(f"M{cx - 30},250 Q{cx},290 {cx + 30},250", stroke=OUTLINE, sw=6)
    # head
    hy = 130
    for sx in (-1, 1):
        out += circle(cx + sx * 94, hy + 10, 20, SKIN, OUTLINE, 6)
    out += circle(cx, hy, 92, SKIN, OUTLINE)
    out += hair_front(cx, hy, HAIR["brown"], "short")
    for dx in (-36, 36):
        out += ellipse(cx + dx, hy + 4, 17, 20, "#FFFFFF", OUTLINE, 6)
        out += circle(cx + dx + 2, hy + 9, 9, OUTLINE)
    # a brave little smile: it does not hurt much
    out += path(f"M{cx - 26},{hy + 50} Q{cx},{hy + 66} {cx + 26},{hy + 50}", stroke=OUTLINE, sw=7)
    out += circle(cx - 60, hy + 40, 15, "#FF6F91", extra=' opacity="0.5"')
    out += circle(cx + 60, hy + 40, 15, "#FF6F91", extra=' opacity="0.5"')
    return svg(640, 720, out)


def arm_cast(colour):
    """A forearm cast lying across the picture, the hand's end to the left."""
    fill = colour or PLASTER
    out = rrect(12, 22, 196, 112, 40, shade(fill))
    out += rrect(12, 14, 196, 112, 40, fill)
    for x in (62, 110, 158):
        out += path(f"M{x},20 Q{x - 10},70 {x},120", stroke=shade(fill), sw=6)
    out += rrect(12, 14, 196, 112, 40, "none", OUTLINE, STROKE)
    out += rrect(40, 28, 90, 14, 7, "#FFFFFF", extra=HIGHLIGHT)
    return svg(220, 150, out)


def foot_cast(colour):
    """A walking cast: the lower leg and the foot, toes to the left."""
    fill = colour or PLASTER
    boot = "M70,12 H150 V150 Q150,190 110,190 H28 Q10,190 10,166 Q10,138 40,134 H70 Z"
    out = path(boot, fill)
    out += path("M10,166 Q10,190 28,190 H110 Q150,190 150,150 V160 H10 Z", shade(fill))
    for y in (50, 90):
        out += path(f"M72,{y} Q110,{y + 10} 148,{y}", stroke=shade(fill), sw=6)
    out += path(boot, "none", OUTLINE)
    out += rrect(84, 24, 12, 70, 6, "#FFFFFF", extra=HIGHLIGHT)
    return svg(160, 200, out)


def spray_can(colour):
    out = ""
    # nozzle and its cap, the spray coming out to the left
    out += rrect(40, 10, 40, 30, 8, "#E3E6EE", OUTLINE, 6)
    out += rrect(20, 16, 24, 14, 6, OUTLINE)
    out += rrect(34, 36, 52, 24, 10, shade(colour), OUTLINE, 6)
    body = "M20,70 Q20,56 36,56 H84 Q100,56 100,70 V176 Q100,186 90,186 H30 Q20,186 20,176 Z"
    out += path(body, colour)
    out += path("M20,150 H100 V176 Q100,186 90,186 H30 Q20,186 20,176 Z", shade(colour))
    out += rrect(20, 96, 80, 34, 0, "#FFFFFF")
    out += circle(60, 113, 12, colour, OUTLINE, 5)
    out += path(body, "none", OUTLINE)
    out += rrect(30, 66, 10, 24, 5, "#FFFFFF", extra=HIGHLIGHT)
    return svg(120, 200, out)


def tag():
    out = rrect(8, 14, 204, 82, 30, shade(CREAM))
    out += rrect(8, 8, 204, 82, 30, CREAM, OUTLINE, 6)
    return svg(220, 100, out)


def spray_tile():
    c = rrect(40, 70, 70, 90, 14, PALETTE["red"], OUTLINE, 6)
    c += rrect(58, 48, 34, 24, 6, "#E3E6EE", OUTLINE, 5)
    c += rrect(100, 96, 70, 44, 18, PLASTER, OUTLINE, 6)
    for x, y in ((120, 70), (140, 60), (150, 80), (130, 84)):
        c += circle(x, y, 6, PALETTE["red"])
    return tile("#FFF1D6", c)


# ---- the spotty boy (640 x 1000) and his spots (150 x 150) ------------------------

SPOT_COLOURS = ("red", "green", "yellow", "blue")


def full_boy(mood):
    cx = 320
    out = ""
    shirt, shorts = PALETTE["orange"], PALETTE["darkBlue"]
    # legs with shoes
    for sx in (-1, 1):
        out += rrect(cx + (20 if sx > 0 else -190), 690, 170, 250, 60, SKIN, OUTLINE)
        out += rrect(cx + (10 if sx > 0 else -200), 930, 190, 62, 30, PALETTE["red"], OUTLINE, 6)
    out += rrect(cx - 200, 640, 400, 140, 40, shorts, OUTLINE)
    # arms hanging down, a little out
    for sx in (-1, 1):
        a = f"M{cx + sx * 170},400 L{cx + sx * 262},650"
        out += path(a, stroke=OUTLINE, sw=116)
        out += path(a, stroke=SKIN, sw=100)
        out += circle(cx + sx * 268, 672, 52, SKIN, OUTLINE, 6)
    body = f"M{cx - 190},690 V430 Q{cx - 190},350 {cx},346 Q{cx + 190},350 {cx + 190},430 V690 Z"
    out += path(body, shirt)
    out += path(f"M{cx - 190},640 H{cx + 190} V690 H{cx - 190} Z", shade(shirt))
    out += path(body, "none", OUTLINE)
    for sx in (-1, 1):
        out += ellipse(cx + sx * 196, 420, 50, 62, shirt, OUTLINE, extra=f' transform="rotate({-sx * 22} '
                       f'{cx + sx * 196} 420)"')
    out += rrect(cx - 120, 368, 140, 16, 8, "#FFFFFF", extra=HIGHLIGHT)
    # head, big and round
    hy = 190
    for sx in (-1, 1):
        out += circle(cx + sx * 170, hy + 16, 34, SKIN, OUTLINE, 6)
    out += circle(cx, hy, 170, SKIN, OUTLINE)
    out += path(f"M{cx - 164},{hy - 30} Q{cx - 170},{hy - 182} {cx},{hy - 176} Q{cx + 170},{hy - 182} "
                f"{cx + 164},{hy - 30} L{cx + 110},{hy - 88} L{cx + 56},{hy - 56} L{cx},{hy - 98} "
                f"L{cx - 62},{hy - 60} L{cx - 112},{hy - 94} Z", HAIR["blond"], OUTLINE)
    ey = hy + 10
    for dx in (-66, 66):
        if mood == "happy":
            out += path(f"M{cx + dx - 26},{ey + 6} Q{cx + dx},{ey - 26} {cx + dx + 26},{ey + 6}",
                        stroke=OUTLINE, sw=10)
        else:
            out += ellipse(cx + dx, ey, 26, 30, "#FFFFFF", OUTLINE, 7)
            out += circle(cx + dx + 3, ey + 8, 13, OUTLINE)
            out += circle(cx + dx + 8, ey + 2, 5, "#FFFFFF")
            s = -1 if dx < 0 else 1
            out += path(f"M{cx + dx - 22 * s},{ey - 52} L{cx + dx + 24 * s},{ey - 40}", stroke=OUTLINE, sw=8)
    my = hy + 100
    if mood == "happy":
        out += path(f"M{cx - 60},{my - 10} Q{cx},{my + 70} {cx + 60},{my - 10} Z", "#C7334A", OUTLINE, 7)
        out += circle(cx - 110, hy + 70, 24, "#FF6F91", extra=' opacity="0.6"')
        out += circle(cx + 110, hy + 70, 24, "#FF6F91", extra=' opacity="0.6"')
        for sx, sy in ((70, 80), (570, 110), (560, 560)):
            out += poly([(sx, sy - 26), (sx + 8, sy - 8), (sx + 26, sy), (sx + 8, sy + 8), (sx, sy + 26),
                         (sx - 8, sy + 8), (sx - 26, sy), (sx - 8, sy - 8)], PALETTE["yellow"], OUTLINE, 5)
    else:
        out += path(f"M{cx - 40},{my + 20} Q{cx},{my - 14} {cx + 40},{my + 20}", stroke=OUTLINE, sw=9)
    return svg(640, 1000, out)


def spot(colour):
    """A round blotch with a soft edge bump, a little highlight: easy to see, easy to tap."""
    out = path("M75,12 Q112,10 128,44 Q146,76 126,110 Q104,142 70,136 Q30,134 16,100 Q4,62 30,32 "
               "Q48,14 75,12 Z", colour, OUTLINE, 6)
    out += path("M22,100 Q34,132 70,136 Q104,140 124,112 Q96,124 70,122 Q40,120 22,100 Z", shade(colour))
    out += ellipse(54, 46, 16, 10, "#FFFFFF", extra=HIGHLIGHT + ' transform="rotate(-30 54 46)"')
    return svg(150, 150, out)


def spots_tile():
    c = circle(100, 104, 66, SKIN, OUTLINE, 6)
    for x, y, col in ((76, 84, "red"), (124, 92, "green"), (96, 132, "yellow"), (134, 130, "blue")):
        c += circle(x, y, 13, PALETTE[col], OUTLINE, 4)
    return tile("#E6F7D9", c)


# ---- the heartbeat: a big heart (420 x 380), the monitor's line -------------------

HEART = "M210,350 C120,290 24,220 24,126 C24,62 72,22 128,22 C168,22 196,46 210,76 " \
        "C224,46 252,22 292,22 C348,22 396,62 396,126 C396,220 300,290 210,350 Z"


def heart():
    """Red and chunky; the scene tints it dim at rest and lets it flash bright."""
    c = PALETTE["red"]
    out = path(HEART, c)
    out += path("M60,220 C110,290 170,326 210,350 C250,326 310,290 360,220 C300,262 250,290 210,304 "
                "C170,290 120,262 60,220 Z", shade(c))
    out += ellipse(118, 98, 44, 26, "#FFFFFF", extra=HIGHLIGHT + ' transform="rotate(-30 118 98)"')
    out += circle(78, 150, 10, "#FFFFFF", extra=HIGHLIGHT)
    out += path(HEART, "none", OUTLINE, STROKE)
    return svg(420, 380, out)


def monitor():
    """The heart monitor beside the bed: a screen with a green beat line (360 x 240)."""
    out = rrect(8, 16, 344, 216, 32, shade("#CFE3EA"))
    out += rrect(8, 8, 344, 208, 32, "#CFE3EA", OUTLINE, STROKE)
    out += rrect(36, 34, 288, 150, 18, "#24364A", OUTLINE, 6)
    out += path("M50,110 H120 L140,70 L166,156 L190,92 L204,110 H310", stroke=PALETTE["green"], sw=9)
    return svg(360, 240, out)


def heart_tile():
    c = path(HEART, PALETTE["red"], OUTLINE, 14, extra=' transform="translate(44 48) scale(0.27)"')
    return tile("#FFE1E8", c)


# ---- the waiting room: a chair (220 x 240), nine children ------------------------

KIDS = [("red", False, "brown", "short"), ("blue", True, "blond", "bunches"), ("green", True, "black", "bob"),
        ("yellow", False, "ginger", "short"), ("violet", True, "brown", "ponytail"),
        ("orange", False, "black", "short"), ("pink", True, "ginger", "bunches"),
        ("lightBlue", False, "blond", "short"), ("brown", True, "black", "ponytail")]


def chair():
    seat = PALETTE["blue"]
    out = rrect(30, 10, 160, 130, 30, seat, OUTLINE)
    out += rrect(30, 100, 160, 40, 20, shade(seat))
    out += rrect(20, 136, 180, 44, 20, seat, OUTLINE)
    for x in (44, 166):
        out += path(f"M{x},182 V230", stroke=OUTLINE, sw=12)
    out += rrect(52, 26, 70, 14, 7, "#FFFFFF", extra=HIGHLIGHT)
    return svg(220, 240, out)


def chairs_tile():
    c = ""
    for x in (44, 104):
        c += rrect(x, 66, 52, 52, 12, PALETTE["blue"], OUTLINE, 5)
        c += rrect(x - 4, 116, 60, 20, 8, PALETTE["blue"], OUTLINE, 5)
        c += path(f"M{x + 6},138 V162 M{x + 46},138 V162", stroke=OUTLINE, sw=6)
    c += circle(130, 62, 24, SKIN, OUTLINE, 5)
    c += rrect(108, 86, 44, 40, 14, PALETTE["red"], OUTLINE, 5)
    return tile("#E3ECFF", c)


# ---- the dizzy patient (300 x 450) --------------------------------------------------

def dizzy_tile():
    c = circle(100, 118, 48, SKIN, OUTLINE, 6)
    for x in (82, 118):
        c += path(f"M{x},114 a3,3 0 0 1 6,0 a6,6 0 0 1 -12,0 a9,9 0 0 1 18,0", stroke=OUTLINE, sw=4)
    for sx, sy in ((48, 56), (100, 40), (152, 56)):
        c += poly([(sx, sy - 16), (sx + 5, sy - 5), (sx + 16, sy), (sx + 5, sy + 5), (sx, sy + 16),
                   (sx - 5, sy + 5), (sx - 16, sy), (sx - 5, sy - 5)], PALETTE["yellow"], OUTLINE, 4)
    return tile("#F1E6FF", c)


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
    out["Games/SprayCast/patient"] = cast_patient()
    out["Games/SprayCast/arm_white"] = arm_cast(None)
    out["Games/SprayCast/foot_white"] = foot_cast(None)
    for colour in SPRAY_COLOURS:
        out[f"Games/SprayCast/arm_{colour}"] = arm_cast(PALETTE[colour.lower()])
        out[f"Games/SprayCast/foot_{colour}"] = foot_cast(PALETTE[colour.lower()])
        out[f"Games/SprayCast/spray_{colour}"] = spray_can(PALETTE[colour.lower()])
    out["Games/SprayCast/tag"] = tag()
    out["Games/SprayCast/tile"] = spray_tile()
    out["Games/Spots/boy"] = full_boy("poorly")
    out["Patients/boy_1_full_happy"] = full_boy("happy")
    for colour in SPOT_COLOURS:
        out[f"Games/Spots/spot_{colour}"] = spot(PALETTE[colour])
    out["Games/Spots/tile"] = spots_tile()
    out["Games/HeartBeat/heart"] = heart()
    out["Games/HeartBeat/monitor"] = monitor()
    out["Games/HeartBeat/tile"] = heart_tile()
    out["Games/Chairs/chair"] = chair()
    for k, (shirt, girl, hair, style) in enumerate(KIDS, 1):
        out[f"Games/Chairs/kid_{k}"] = patient(PALETTE[shirt], girl, hair, style, "happy")
    out["Games/Chairs/tile"] = chairs_tile()
    out["Games/DizzyStars/patient"] = patient(PALETTE["green"], False, "brown", "short", "dizzy")
    out["Games/DizzyStars/tile"] = dizzy_tile()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
