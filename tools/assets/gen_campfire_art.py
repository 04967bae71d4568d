#!/usr/bin/env python3
"""Writes the pictures of the fireside winter games into assets/art/, in the
shared style of gen_art.py (see assets/art/STYLE.md): the winter night
background, the marshmallows and their stick over the fire, the glass of
juice with its ice cubes, and the campfire with its logs.

    python3 tools/assets/gen_campfire_art.py [ART_DIR]
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, BW, BH, OUTLINE, PALETTE, STROKE, circle, ellipse, f, mix, path, poly,  # noqa: E402
                     rrect, shade, sky, star_points, svg, tile)

SNOW_NIGHT = "#C9D8F0"
SNOW_NIGHT_SHADE = "#9FB3D6"
PINE_NIGHT = "#2F6F63"
WOOD = PALETTE["brown"]
WOOD_END = "#E7B57E"
STONE = "#9AA3B8"
EMBER = "#FF6A3D"
FLAME_OUT = PALETTE["orange"]
FLAME_MID = PALETTE["yellow"]
FLAME_IN = "#FFF4C2"
MARSH = "#FFF1F6"
MARSH_SHADE = "#F4C9DA"
ICE = "#BFE8FA"
JUICE = PALETTE["orange"]
GLASS = "#E6F6FF"


def inner(picture):
    """The body of a written SVG, to place it inside another."""
    return picture.split("\n", 1)[1].rsplit("</svg>", 1)[0]


def place(picture, x, y, s):
    return f'<g transform="translate({f(x)} {f(y)}) scale({s})">\n{inner(picture)}</g>\n'


# ---- night background --------------------------------------------------------

def night_hill(y_left, y_mid, y_right, fill, edge):
    d = (f"M0,{y_left} C600,{y_left - 70} 900,{y_mid} 1200,{y_mid} "
         f"C1500,{y_mid} 1800,{y_right - 70} {BW},{y_right} V{BH + 20} H0 Z")
    return path(d, fill, edge, 6)


def night_pine(x, y, s=1.0):
    """A fir in the dark: deep green tiers under pale snow caps."""
    out = rrect(x - 16 * s, y - 20 * s, 32 * s, 60 * s, 8 * s, shade(WOOD), shade(shade(WOOD)), 6)
    for k, (w, h) in enumerate(((150, 120), (120, 110), (86, 100))):
        top = y - 60 * s - k * 80 * s - h * s
        base = top + h * s
        out += poly([(x, top), (x + w * s, base), (x - w * s, base)], PINE_NIGHT, shade(PINE_NIGHT), 6)
        out += poly([(x, top), (x + w * 0.45 * s, top + h * 0.45 * s), (x, top + h * 0.36 * s),
                     (x - w * 0.45 * s, top + h * 0.45 * s)], SNOW_NIGHT)
    return out


def winter_night_background():
    """The winter hills by night: a deep blue sky with a moon and stars, snow
    in moonlight blue, dark firs at the sides. Nothing bright in the middle,
    so the fire is the warmest thing on the screen."""
    rng = random.Random("winter night")
    defs, out = sky("#1B2452", "#46508F")
    for _ in range(90):
        x, y = rng.uniform(20, BW - 20), rng.uniform(20, 640)
        out += circle(x, y, rng.uniform(2.5, 6), "#FFFFFF", extra=f' opacity="{rng.uniform(0.5, 0.95):.2f}"')
    for x, y, r in ((560, 150, 26), (1700, 110, 22), (1020, 260, 18), (1960, 330, 20)):
        out += poly(star_points(x, y, r, r * 0.45), "#FFF4C2")
    # The moon with two soft craters.
    out += circle(2080, 170, 110, "#FFF4C2", extra=' opacity="0.18"')
    out += circle(2080, 170, 86, "#FFF4C2", "#F1DC8E", 8)
    out += circle(2050, 150, 16, "#F1DC8E") + circle(2110, 200, 12, "#F1DC8E")
    out += night_hill(620, 680, 580, "#7F8FC4", "#6C7BB0")
    out += night_pine(300, 700, 0.8) + night_pine(2100, 690, 0.8)
    out += night_hill(900, 960, 880, SNOW_NIGHT, SNOW_NIGHT_SHADE)
    out += night_pine(150, 900, 1.2) + night_pine(2260, 900, 1.2)
    return svg(BW, BH, out, defs)


# ---- fire --------------------------------------------------------------------

def flame_shape(cx, base, w, h, lean):
    """One tongue of flame: round at the bottom, a pointed tip leaning aside."""
    tip = (cx + lean, base - h)
    return (f"M{f(cx - w)},{f(base - w * 0.5)} C{f(cx - w)},{f(base + w * 0.35)} {f(cx + w)},{f(base + w * 0.35)} "
            f"{f(cx + w)},{f(base - w * 0.5)} C{f(cx + w)},{f(base - h * 0.45)} {f(tip[0] + w * 0.2)},"
            f"{f(tip[1] + h * 0.25)} {f(tip[0])},{f(tip[1])} C{f(tip[0] - w * 0.5)},{f(tip[1] + h * 0.3)} "
            f"{f(cx - w)},{f(base - h * 0.4)} {f(cx - w)},{f(base - w * 0.5)} Z")


def flames(frame):
    """The flames on their own (360 x 320), two frames that lean apart so the
    fire flickers when they take turns."""
    lean = 22 if frame == 1 else -22
    out = ""
    for cx, w, h, l in ((110, 58, 200, -lean), (250, 58, 210, lean), (180, 92, 300, lean * 0.6)):
        out += path(flame_shape(cx, 300, w, h, l), FLAME_OUT, OUTLINE, STROKE)
    out += path(flame_shape(180, 296, 60, 200, -lean * 0.5), FLAME_MID)
    out += path(flame_shape(180, 292, 30, 110, lean * 0.4), FLAME_IN)
    for x, y in ((70, 70), (300, 40)) if frame == 1 else ((90, 40), (290, 80)):
        out += circle(x, y, 9, FLAME_MID, OUTLINE, 5)
    return svg(360, 320, out)


def log_shape(x, y, w, h, angle, cx, cy):
    """A log lying at `angle`: bark, two rings of grain at its cut end."""
    t = f' transform="rotate({angle} {f(cx)} {f(cy)})"'
    out = rrect(x, y, w, h, h / 2, WOOD, OUTLINE, STROKE, t)
    out += rrect(x + h * 0.6, y + h * 0.62, w - h * 1.6, h * 0.18, h * 0.09, shade(WOOD), extra=t)
    end = f'<g{t}>\n' + ellipse(x + w - h * 0.42, y + h / 2, h * 0.36, h * 0.46, WOOD_END, OUTLINE, 6)
    end += ellipse(x + w - h * 0.42, y + h / 2, h * 0.14, h * 0.2, "none", shade(WOOD_END), 5) + '</g>\n'
    return out + end


def fire_pit(embers=True):
    """Two crossed logs in a ring of stones (420 x 200); glowing embers in the
    middle, and a thin curl of smoke that shows when the flames are gone."""
    out = ""
    for k, x in enumerate(range(30, 400, 62)):
        out += ellipse(x + 12, 170, 36, 26, mix(STONE, "#FFFFFF", 0.15 * (k % 2)), OUTLINE, 6)
    out += log_shape(60, 96, 300, 56, -14, 210, 124)
    out += log_shape(60, 96, 300, 56, 14, 210, 124)
    if embers:
        for x, y, r in ((170, 124, 16), (210, 116, 20), (250, 126, 14)):
            out += circle(x, y, r, EMBER, OUTLINE, 5)
            out += circle(x - r * 0.3, y - r * 0.3, r * 0.35, FLAME_MID)
    return svg(420, 200, out)


def smoke():
    """A soft grey curl rising from a fire that went out (160 x 240)."""
    out = path("M80,230 C40,190 120,160 80,120 C40,80 120,60 90,14", stroke="#DCE3F0", sw=26,
               extra=' opacity="0.8"')
    out += path("M80,230 C40,190 120,160 80,120 C40,80 120,60 90,14", stroke="#FFFFFF", sw=8,
                extra=' opacity="0.6"')
    return svg(160, 240, out)


# ---- marshmallows ------------------------------------------------------------

def stick():
    """A long roasting stick (900 x 160), held from the left, tip to the right."""
    out = path("M30,92 C260,70 560,78 880,64", stroke=OUTLINE, sw=40)
    out += path("M30,92 C260,70 560,78 880,64", stroke=WOOD, sw=26)
    out += path("M60,84 C260,66 520,72 840,60", stroke=mix(WOOD, "#FFFFFF", 0.35), sw=6)
    out += path("M300,80 L330,40", stroke=OUTLINE, sw=20) + path("M300,80 L330,40", stroke=WOOD, sw=8)
    out += rrect(14, 62, 110, 60, 26, PALETTE["red"], OUTLINE, STROKE)
    out += rrect(30, 72, 60, 12, 6, "#FFFFFF", extra=' opacity="0.55"')
    return svg(900, 160, out)


def marshmallow():
    """A plump pink-white marshmallow seen from the side (160 x 160)."""
    out = rrect(22, 30, 116, 108, 40, MARSH)
    out += rrect(22, 100, 116, 38, 19, MARSH_SHADE)
    out += ellipse(80, 44, 58, 22, "#FFFFFF", OUTLINE, 6)
    out += rrect(22, 30, 116, 108, 40, "none", OUTLINE, STROKE)
    out += ellipse(80, 44, 58, 22, "none", OUTLINE, 6)
    out += rrect(40, 66, 16, 44, 8, "#FFFFFF", extra=' opacity="0.7"')
    return svg(160, 160, out)


def plate():
    """A round blue plate the marshmallows wait on (560 x 560), seen from above."""
    blue = PALETTE["lightBlue"]
    out = circle(284, 290, 262, shade(blue))
    out += circle(280, 280, 262, blue, OUTLINE, STROKE)
    out += circle(280, 280, 200, mix(blue, "#FFFFFF", 0.45), shade(blue), 6)
    out += path("M120,150 A200,200 0 0 1 230,90", stroke="#FFFFFF", sw=14, extra=' opacity="0.6"')
    return svg(560, 560, out)


def marshmallows_tile():
    c = place(fire_pit(), 26, 112, 0.35)
    c += place(flames(1), 46, 40, 0.3)
    c += place(stick(), 4, 40, 0.2)
    c += place(marshmallow(), 108, 36, 0.42)
    return tile("#CDEBFF", c)


# ---- drink -------------------------------------------------------------------

def glass():
    """A tall glass of orange juice with a striped straw (380 x 520)."""
    body = "M40,90 H340 L304,486 Q300,506 280,506 H100 Q80,506 76,486 Z"
    out = path(body, GLASS)
    out += path("M58,200 H322 L304,486 Q300,506 280,506 H100 Q80,506 76,486 Z", JUICE)
    out += path("M58,200 H322", stroke=mix(JUICE, "#FFFFFF", 0.4), sw=12)
    out += path("M96,230 L118,470", stroke="#FFFFFF", sw=16, extra=' opacity="0.55"')
    # The straw: white with red stripes, bent over the rim.
    out += path("M230,470 L262,60 L322,14", stroke=OUTLINE, sw=34)
    out += path("M230,470 L262,60 L322,14", stroke="#FFFFFF", sw=20)
    for t in (0.2, 0.45, 0.7):
        x, y = 230 + 32 * t, 470 - 410 * t
        out += path(f"M{f(x - 10)},{f(y + 6)} L{f(x + 10)},{f(y - 6)}", stroke=PALETTE["red"], sw=10)
    out += path(body, "none", OUTLINE, STROKE)
    out += rrect(30, 78, 320, 26, 13, mix(GLASS, "#FFFFFF", 0.5), OUTLINE, 6)
    # An orange slice on the rim.
    out += circle(72, 96, 44, PALETTE["orange"], OUTLINE, 6)
    out += circle(72, 96, 30, mix(PALETTE["orange"], "#FFFFFF", 0.45))
    for k in range(6):
        a = math.radians(k * 60)
        out += path(f"M72,96 L{f(72 + 28 * math.cos(a))},{f(96 + 28 * math.sin(a))}", stroke=PALETTE["orange"],
                    sw=5)
    return svg(380, 520, out)


def ice_cube():
    """A clear pale blue cube with a shine (160 x 160)."""
    out = rrect(18, 18, 124, 124, 28, ICE)
    out += rrect(18, 104, 124, 38, 19, shade(ICE))
    out += rrect(18, 18, 124, 124, 28, "none", OUTLINE, STROKE)
    out += path("M40,104 L40,44 L76,34", stroke="#FFFFFF", sw=10, extra=' opacity="0.8"')
    out += circle(110, 50, 8, "#FFFFFF", extra=' opacity="0.8"')
    return svg(160, 160, out)


def ice_bucket():
    """A wide cool tray the ice cubes wait in (720 x 520)."""
    metal = "#C3CCDD"
    out = rrect(14, 30, 692, 480, 60, shade(metal))
    out += rrect(14, 14, 692, 480, 60, metal, OUTLINE, STROKE)
    out += rrect(44, 44, 632, 420, 44, mix(ICE, "#FFFFFF", 0.5), shade(metal), 6)
    out += rrect(70, 56, 240, 14, 7, "#FFFFFF", extra=' opacity="0.7"')
    return svg(720, 520, out)


def badge():
    """A round counter badge the number of cubes is written on (200 x 200)."""
    out = circle(104, 106, 86, shade(PALETTE["blue"]))
    out += circle(100, 100, 86, PALETTE["blue"], OUTLINE, STROKE)
    out += circle(100, 100, 66, "#FFFFFF", shade(PALETTE["blue"]), 6)
    return svg(200, 200, out)


def drink_tile():
    c = place(glass(), 40, 26, 0.3)
    c += place(ice_cube(), 110, 100, 0.42)
    c += place(ice_cube(), 20, 120, 0.32)
    return tile("#FFE9C7", c)


# ---- campfire ----------------------------------------------------------------

def log():
    """A single log to carry (240 x 150), lying a little tilted."""
    out = log_shape(14, 44, 210, 64, -8, 120, 76)
    return svg(240, 150, out)


def glow():
    """The warm light a fire throws around it at night (640 x 640): rings of
    soft yellow, each a little stronger toward the middle."""
    out = ""
    for k in range(4):
        out += circle(320, 320, 310 - k * 60, "#FFC24A", extra=' opacity="0.1"')
    return svg(640, 640, out)


def campfire_tile():
    c = place(fire_pit(), 26, 116, 0.35)
    c += place(flames(2), 46, 44, 0.3)
    c += place(log(), 104, 20, 0.36)
    for x, y in ((30, 30), (170, 60), (60, 80)):
        c += circle(x, y, 4, "#FFFFFF")
    return tile("#26306A", c)


def outputs():
    out = {"Backgrounds/winter_night": winter_night_background()}
    for game in ("Marshmallows", "CampFire"):
        out[f"Games/{game}/fire_pit"] = fire_pit()
        out[f"Games/{game}/flames_1"] = flames(1)
        out[f"Games/{game}/flames_2"] = flames(2)
        out[f"Games/{game}/smoke"] = smoke()
    out["Games/Marshmallows/stick"] = stick()
    out["Games/Marshmallows/marshmallow"] = marshmallow()
    out["Games/Marshmallows/plate"] = plate()
    out["Games/Marshmallows/menu_tile"] = marshmallows_tile()
    out["Games/MakeDrink/glass"] = glass()
    out["Games/MakeDrink/ice_cube"] = ice_cube()
    out["Games/MakeDrink/ice_tray"] = ice_bucket()
    out["Games/MakeDrink/badge"] = badge()
    out["Games/MakeDrink/menu_tile"] = drink_tile()
    out["Games/CampFire/log"] = log()
    out["Games/CampFire/glow"] = glow()
    out["Games/CampFire/menu_tile"] = campfire_tile()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
