#!/usr/bin/env python3
"""Writes the pictures of the winter games into assets/art/, in the shared
style of gen_art.py (see assets/art/STYLE.md): the snowy background and the
skates.

    python3 tools/assets/gen_winter_art.py [ART_DIR]
"""

import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, BW, BH, OUTLINE, PALETTE, STROKE, circle, ellipse, f, mix, path, poly,  # noqa: E402
                     rrect, shade, sky, svg, tile)

SNOW = "#F6FBFF"
SNOW_SHADE = "#D3E6F4"
ICE = "#BFE8FA"
METAL = "#C3CCDD"
PINE = "#3E9A6A"


# ---- background ------------------------------------------------------------

def snow_hill(y_left, y_mid, y_right, fill, edge):
    d = (f"M0,{y_left} C600,{y_left - 70} 900,{y_mid} 1200,{y_mid} "
         f"C1500,{y_mid} 1800,{y_right - 70} {BW},{y_right} V{BH + 20} H0 Z")
    return path(d, fill, edge, 6)


def pine(x, y, s=1.0):
    """A snowy fir: three green tiers, each with a white cap."""
    out = rrect(x - 16 * s, y - 20 * s, 32 * s, 60 * s, 8 * s, PALETTE["brown"], shade(PALETTE["brown"]), 6)
    for k, (w, h) in enumerate(((150, 120), (120, 110), (86, 100))):
        top = y - 60 * s - k * 80 * s - h * s
        base = top + h * s
        out += poly([(x, top), (x + w * s, base), (x - w * s, base)], PINE, shade(PINE), 6)
        out += poly([(x, top), (x + w * 0.45 * s, top + h * 0.45 * s), (x, top + h * 0.36 * s),
                     (x - w * 0.45 * s, top + h * 0.45 * s)], SNOW)
    return out


def winter_background():
    rng = random.Random("winter")
    defs, out = sky("#9FD3F5", "#E8F6FF")
    out += circle(2050, 170, 90, "#FFF4C2", "#FFE17A", 10)
    out += snow_hill(600, 660, 560, "#E4F1FA", SNOW_SHADE)
    # The rink: a wide pale ice oval the board stands on, with a few glints.
    out += ellipse(1200, 860, 1000, 210, ICE, "#9FD6F0", 8)
    for x, y, w in ((760, 820, 160), (1420, 900, 220), (1100, 790, 120), (1640, 830, 90)):
        out += path(f"M{x},{y} h{w}", stroke="#FFFFFF", sw=8, extra=' opacity="0.7"')
    out += snow_hill(980, 1000, 960, SNOW, SNOW_SHADE)
    out += pine(170, 760, 1.2) + pine(360, 680, 0.8) + pine(2230, 760, 1.2) + pine(2040, 690, 0.8)
    for _ in range(70):
        x, y = rng.uniform(20, BW - 20), rng.uniform(20, 700)
        out += circle(x, y, rng.uniform(5, 11), "#FFFFFF", extra=' opacity="0.85"')
    return svg(BW, BH, out, defs)


# ---- skates ----------------------------------------------------------------

def skate_parts(colour, dx=0, dy=0):
    """A side-on ice skate with its toe to the left: boot, cuff, laces, sole, blade."""
    def P(x, y):
        return f"{f(x + dx)},{f(y + dy)}"
    out = ""
    # Blade and its two posts first, so the sole covers their tops.
    for x in (48, 126):
        out += rrect(x + dx, 148 + dy, 14, 26, 4, METAL, OUTLINE, 6)
    out += path(f"M{P(30, 170)} H{f(168 + dx)} Q{P(180, 170)} {P(180, 179)} Q{P(180, 188)} {P(168, 188)} "
                f"H{f(34 + dx)} Q{P(12, 188)} {P(12, 170)} Q{P(12, 156)} {P(26, 156)} Z", METAL, OUTLINE, 6)
    out += path(f"M{P(40, 177)} H{f(160 + dx)}", stroke="#FFFFFF", sw=4, extra=' opacity="0.8"')
    # Boot: a tall shaft, the foot reaching forward to a round toe.
    boot = (f"M{P(84, 26)} H{f(146 + dx)} Q{P(156, 26)} {P(156, 36)} V{f(140 + dy)} "
            f"H{f(36 + dx)} Q{P(20, 140)} {P(20, 126)} Q{P(20, 108)} {P(44, 104)} L{P(74, 98)} "
            f"Q{P(84, 96)} {P(84, 84)} Z")
    out += path(boot, colour)
    out += path(f"M{P(24, 118)} Q{P(30, 108)} {P(46, 106)} L{P(70, 101)}", stroke="#FFFFFF", sw=6,
                extra=' opacity="0.55"')
    out += rrect(136 + dx, 40 + dy, 10, 58, 5, shade(colour))
    out += path(boot, "none", OUTLINE, STROKE)
    # Laces: three white crosses down the front of the shaft.
    for k in range(3):
        y = 44 + k * 20
        out += path(f"M{P(94, y)} L{P(116, y + 12)} M{P(116, y)} L{P(94, y + 12)}", stroke="#FFFFFF", sw=5)
    # A soft white cuff at the top and a dark sole at the bottom.
    out += rrect(76 + dx, 12 + dy, 88, 24, 12, SNOW, OUTLINE, 6)
    out += rrect(18 + dx, 134 + dy, 142, 18, 9, shade(colour), OUTLINE, 6)
    return out


def skate(colour):
    return svg(200, 200, skate_parts(colour))


def highlight():
    """What sits behind a chosen skate: a glowing frame with sparkles at two corners."""
    out = rrect(12, 12, 196, 196, 40, "#FFF6B0", extra=' opacity="0.75"')
    out += rrect(12, 12, 196, 196, 40, "none", PALETTE["yellow"], 14)
    out += rrect(12, 12, 196, 196, 40, "none", OUTLINE, 4)
    for cx, cy in ((28, 28), (192, 192)):
        pts = [(cx, cy - 22), (cx + 7, cy - 7), (cx + 22, cy), (cx + 7, cy + 7), (cx, cy + 22),
               (cx - 7, cy + 7), (cx - 22, cy), (cx - 7, cy - 7)]
        out += poly(pts, "#FFFFFF", OUTLINE, 4)
    return svg(220, 220, out)


def skates_tile():
    """The menu entry: a pair of skates, one each way, on ice."""
    c = ellipse(100, 168, 76, 16, "#FFFFFF", extra=' opacity="0.7"')
    c += f'<g transform="translate(16 56) scale(0.44)">\n{skate_parts(PALETTE["red"])}</g>\n'
    c += f'<g transform="translate(184 76) scale(-0.44 0.44)">\n{skate_parts(PALETTE["red"])}</g>\n'
    return tile(ICE, c)


# ---- igloos ----------------------------------------------------------------

IGLOO_COLOURS = ("red", "blue", "green", "yellow")
DOOR = "#2B3A66"


def igloo(colour, painted):
    """A snow-block dome with a door; unpainted it is white with its colour on the
    door's rim and the flag, painted the blocks take the colour."""
    fill = PALETTE[colour] if painted else SNOW
    lines = shade(PALETTE[colour]) if painted else "#C9DDEE"
    out = ellipse(90, 130, 88, 9, SNOW_SHADE)
    # The flag first, so the dome covers the foot of its pole.
    out += path("M90,40 V6", stroke=OUTLINE, sw=6)
    out += poly([(92, 5), (122, 14), (92, 23)], PALETTE[colour], OUTLINE, 5)
    dome = "M8,128 A82,92 0 0 1 172,128 Z"
    out += path(dome, fill)
    for y, xs in ((100, (40, 78, 116, 150)), (72, (58, 96, 134)), (48, (76, 110))):
        half = (82 * (1 - ((128 - y) / 92) ** 2) ** 0.5)
        out += path(f"M{f(90 - half)},{y} H{f(90 + half)}", stroke=lines, sw=5)
        for x in xs:
            out += path(f"M{x},{y} v{28 if y == 100 else 24}", stroke=lines, sw=5)
    out += path("M24,84 Q40,58 66,44", stroke="#FFFFFF", sw=7, extra=' opacity="0.6"')
    out += path(dome, "none", OUTLINE, STROKE)
    out += path("M64,128 V108 A26,26 0 0 1 116,108 V128 Z", DOOR, PALETTE[colour] if not painted else "#FFFFFF",
                10)
    out += path("M64,128 V108 A26,26 0 0 1 116,108 V128", "none", OUTLINE, 4)
    return svg(180, 140, out)


def paint_pot(colour, w=160, h=160):
    """A tin of paint with a brush standing in it: what a brush button shows."""
    c = PALETTE[colour]
    out = rrect(100, 10, 18, 80, 8, PALETTE["brown"], OUTLINE, 6, extra=' transform="rotate(20 109 50)"')
    out += rrect(86, 70, 34, 26, 6, METAL, OUTLINE, 6, extra=' transform="rotate(20 103 83)"')
    out += rrect(26, 66, 108, 84, 14, METAL, OUTLINE, STROKE)
    out += rrect(26, 80, 108, 40, 4, c)
    out += path("M44,120 v14 a6,6 0 0 0 12,0 v-14", c)
    out += rrect(26, 66, 108, 84, 14, "none", OUTLINE, STROKE)
    out += ellipse(80, 66, 54, 12, c, OUTLINE, 6)
    out += rrect(36, 88, 10, 24, 5, "#FFFFFF", extra=' opacity="0.55"')
    return svg(w, h, out)


def paint_splash(colour):
    """The paint in use: a big round splash of it."""
    c = PALETTE[colour]
    blobs = [(100, 100, 62), (150, 70, 20), (160, 128, 16), (58, 150, 18), (44, 70, 14), (110, 164, 13)]
    out = ""
    for x, y, r in blobs:
        out += circle(x, y, r + 4, OUTLINE)
    for x, y, r in blobs:
        out += circle(x, y, r, c)
    out += ellipse(80, 78, 20, 12, "#FFFFFF", extra=' opacity="0.55" transform="rotate(-30 80 78)"')
    return svg(200, 200, out)


def igloo_tile():
    """The menu entry: a painted igloo beside a white one, with a brush."""
    c = f'<g transform="translate(14 70) scale(0.62)">\n{igloo("red", True).split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n'
    c += f'<g transform="translate(96 92) scale(0.5)">\n{igloo("blue", False).split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n'
    c += f'<g transform="translate(100 14) scale(0.5)">\n{paint_pot("yellow").split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n'
    return tile(ICE, c)


def bear_tile():
    """The menu entry: the bear's head."""
    body = polar_bear().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]
    teeth = "".join(f'<g transform="translate({130 + k * 56} 372) scale(1.2)">\n'
                    f'{tooth().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n' for k in range(7))
    return tile("#CDEBFF", f'<g transform="translate(22 30) scale(0.245)">\n{body}{teeth}</g>\n')


# ---- polar bear ------------------------------------------------------------

FUR = "#F8F6EF"
FUR_SHADE = "#DCE3EC"


def polar_bear():
    """The bear's big head with its mouth wide open; the teeth are pieces of their own."""
    out = ""
    for x in (150, 490):
        out += circle(x, 110, 72, FUR, OUTLINE, STROKE)
        out += circle(x, 114, 38, PALETTE["pink"])
    out += ellipse(320, 300, 272, 238, FUR)
    out += path("M70,380 Q320,560 570,380 Q560,500 320,538 Q80,500 70,380 Z", FUR_SHADE)
    out += ellipse(320, 300, 272, 238, "none", OUTLINE, STROKE)
    for x in (226, 414):
        out += circle(x, 210, 24, OUTLINE)
        out += circle(x + 8, 202, 8, "#FFFFFF")
    out += ellipse(320, 330, 160, 120, "#FFFFFF", OUTLINE, 6)
    out += ellipse(320, 282, 44, 28, OUTLINE)
    out += ellipse(306, 274, 12, 6, "#FFFFFF", extra=' opacity="0.7"')
    # The open mouth: a flat top where the teeth hang, a round bottom, a tongue.
    mouth = "M130,372 Q320,356 510,372 Q500,488 320,494 Q140,488 130,372 Z"
    out += path(mouth, "#7A2334")
    out += ellipse(320, 462, 96, 28, PALETTE["pink"])
    out += path(mouth, "none", OUTLINE, STROKE)
    return svg(640, 560, out)


def tooth():
    out = path("M4,4 H32 V20 Q32,40 18,42 Q4,40 4,20 Z", "#FFFFFF", OUTLINE, 4)
    out += rrect(9, 8, 6, 14, 3, "#DCE3EC")
    return svg(36, 46, out)


def outputs():
    out = {"Backgrounds/winter": winter_background(),
           "Games/Skates/highlight": highlight(),
           "Games/Skates/menu_tile": skates_tile()}
    for name in ("orange", "red", "green", "violet", "blue", "pink", "yellow", "brown"):
        out[f"Games/Skates/skate_{name}"] = skate(PALETTE[name])
    for name in IGLOO_COLOURS:
        out[f"Games/PaintIgloo/igloo_{name}"] = igloo(name, False)
        out[f"Textures/PaintIgloo/igloo_{name}_painted"] = igloo(name, True)
        out[f"Games/PaintIgloo/brush_{name}"] = paint_pot(name)
        out[f"Textures/PaintIgloo/paint_{name}"] = paint_splash(name)
    out["Games/PaintIgloo/menu_tile"] = igloo_tile()
    out["Games/PolarBear/bear"] = polar_bear()
    out["Games/PolarBear/tooth"] = tooth()
    out["Games/PolarBear/menu_tile"] = bear_tile()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
