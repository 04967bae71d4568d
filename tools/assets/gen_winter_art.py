#!/usr/bin/env python3
"""Writes the pictures of the winter games into assets/art/, in the shared
style of gen_art.py (see assets/art/STYLE.md): the snowy background, the
skates, igloos, polar bear, snowman, snow machine, ice tray, ice crystals,
the igloo to fix, the snowflakes to pop and the fish bowl.

    python3 tools/assets/gen_winter_art.py [ART_DIR]
"""

import math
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


# ---- snowman ---------------------------------------------------------------
# Each piece has its picture and its outline ("ghost"): the same silhouette,
# pale and dashed, so a child sees where the piece goes on the snowman.

GHOST_FILL = "#FFFFFF"
GHOST = ' stroke-dasharray="18 12" opacity="0.6"'
COAL = "#3B3B4F"
CARROT = PALETTE["orange"]
TWIG = PALETTE["brown"]


def ghost_of(silhouette):
    """The dashed outline of a piece from its silhouette elements (fill, stroke)."""
    return "".join(fn(GHOST_FILL, OUTLINE) for fn in silhouette)


def snowball(cx, cy, rx, ry):
    out = ellipse(cx, cy, rx, ry, SNOW)
    out += path(f"M{f(cx - rx * 0.9)},{f(cy + ry * 0.25)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx * 0.9)},"
                f"{f(cy + ry * 0.25)} A{f(rx * 0.95)},{f(ry * 0.62)} 0 0 1 {f(cx - rx * 0.9)},{f(cy + ry * 0.25)} Z",
                SNOW_SHADE)
    out += ellipse(cx - rx * 0.42, cy - ry * 0.48, rx * 0.22, ry * 0.1, "#FFFFFF",
                   extra=f' opacity="0.9" transform="rotate(-25 {f(cx - rx * 0.42)} {f(cy - ry * 0.48)})"')
    out += ellipse(cx, cy, rx, ry, "none", OUTLINE, STROKE)
    return out


def ball_silhouette(cx, cy, rx, ry):
    return [lambda fill, st: ellipse(cx, cy, rx, ry, fill, st, 6, GHOST)]


def snow_bottom(ghost=False):
    if ghost:
        return svg(300, 260, ghost_of(ball_silhouette(150, 130, 140, 120)))
    return svg(300, 260, snowball(150, 130, 140, 120))


def snow_torso(ghost=False):
    if ghost:
        return svg(240, 210, ghost_of(ball_silhouette(120, 105, 110, 95)))
    out = snowball(120, 105, 110, 95)
    # A red scarf round the neck, one end hanging, and coal buttons below it.
    out += path("M26,52 Q120,90 214,52 L204,80 Q120,116 36,80 Z", PALETTE["red"], OUTLINE, 6)
    out += rrect(150, 76, 30, 66, 10, PALETTE["red"], OUTLINE, 6, extra=' transform="rotate(-12 165 109)"')
    for y in (118, 156):
        out += circle(120, y, 11, COAL)
    return svg(240, 210, out)


def snow_face(ghost=False):
    if ghost:
        return svg(190, 180, ghost_of(ball_silhouette(95, 90, 86, 82)))
    out = snowball(95, 90, 86, 82)
    for x in (66, 124):
        out += circle(x, 70, 11, COAL)
        out += circle(x + 3, 66, 3.5, "#FFFFFF")
    out += poly([(92, 88), (150, 104), (92, 108)], CARROT, OUTLINE, 5)
    for k, x in enumerate((58, 74, 94, 114, 130)):
        out += circle(x, 126 + (6 if 0 < k < 4 else 0) + (4 if k == 2 else 0), 6, COAL)
    return svg(190, 180, out)


HAT = [(28, 118, 114, 22), (46, 14, 78, 112)]


def snow_hat(ghost=False):
    if ghost:
        sil = [lambda fill, st, r=r: rrect(r[0], r[1], r[2], r[3], 10, fill, st, 6, GHOST) for r in HAT]
        return svg(170, 160, ghost_of(sil))
    out = rrect(46, 14, 78, 112, 12, COAL, OUTLINE, STROKE)
    out += rrect(46, 86, 78, 22, 4, PALETTE["red"], OUTLINE, 6)
    out += rrect(58, 26, 12, 48, 6, "#FFFFFF", extra=' opacity="0.3"')
    out += rrect(18, 116, 134, 24, 12, COAL, OUTLINE, STROKE)
    return svg(170, 160, out)


def twig_arm(mirror):
    """A stick arm reaching up and out, with a mitten at the end; the torso is
    on the right (left hand) or on the left (right hand)."""
    out = path("M160,118 Q110,96 56,54", stroke=OUTLINE, sw=26)
    out += path("M160,118 Q110,96 56,54", stroke=TWIG, sw=14)
    out += path("M104,86 L96,52", stroke=OUTLINE, sw=18) + path("M104,86 L96,52", stroke=TWIG, sw=8)
    out += ellipse(44, 44, 32, 28, PALETTE["blue"], OUTLINE, STROKE)
    out += ellipse(24, 22, 12, 16, PALETTE["blue"], OUTLINE, 6, extra=' transform="rotate(-30 24 22)"')
    out += rrect(56, 58, 34, 18, 8, PALETTE["lightBlue"], OUTLINE, 6, extra=' transform="rotate(38 73 67)"')
    if mirror:
        out = f'<g transform="translate(170 0) scale(-1 1)">\n{out}</g>\n'
    return out


def arm_ghost(mirror):
    out = path("M160,118 Q110,96 56,54", stroke=OUTLINE, sw=22, extra=GHOST)
    out += ellipse(44, 44, 34, 30, GHOST_FILL, OUTLINE, 6, GHOST)
    if mirror:
        out = f'<g transform="translate(170 0) scale(-1 1)">\n{out}</g>\n'
    return out


def snow_hand(left, ghost=False):
    return svg(170, 150, arm_ghost(not left) if ghost else twig_arm(not left))


def boot(x, colour):
    out = path(f"M{x},14 h60 v50 h40 q24,0 24,24 v8 h-124 Z", colour, OUTLINE, STROKE)
    out += rrect(x - 4, 10, 68, 20, 10, SNOW, OUTLINE, 6)
    out += rrect(x - 2, 88, 128, 14, 7, shade(colour), OUTLINE, 6)
    return out


def snow_feet(ghost=False):
    if ghost:
        sil = "".join(path(f"M{x},14 h60 v50 h40 q24,0 24,24 v14 h-124 Z", GHOST_FILL, OUTLINE, 6, GHOST)
                      for x in (22, 154))
        return svg(300, 110, sil)
    return svg(300, 110, boot(22, PALETTE["green"]) + boot(154, PALETTE["green"]))


def snowman_tile():
    """The menu entry: a whole small snowman."""
    def part(fn, x, y, sc):
        body = fn().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]
        return f'<g transform="translate({f(x)} {f(y)}) scale({sc})">\n{body}</g>\n'
    c = part(snow_bottom, 64, 118, 0.24) + part(snow_torso, 71, 84, 0.24)
    c += part(snow_face, 77, 55, 0.24) + part(snow_hat, 80, 22, 0.24)
    c += part(lambda: snow_hand(True), 30, 76, 0.26) + part(lambda: snow_hand(False), 126, 76, 0.26)
    return tile("#CDEBFF", c)


# ---- snow machine ----------------------------------------------------------

MACHINE = PALETTE["lightBlue"]


def machine_base(ghost=False):
    if ghost:
        return svg(420, 150, rrect(12, 12, 396, 100, 24, GHOST_FILL, OUTLINE, 6, GHOST) +
                   "".join(circle(x, 118, 26, GHOST_FILL, OUTLINE, 6, GHOST) for x in (80, 210, 340)))
    out = ""
    for x in (80, 210, 340):
        out += circle(x, 118, 26, COAL, OUTLINE, STROKE) + circle(x, 118, 9, METAL)
    out += chunky_box(12, 12, 396, 100, 24, PALETTE["darkBlue"])
    for x in (60, 160, 260, 360):
        out += rrect(x - 12, 46, 24, 32, 8, shade(PALETTE["darkBlue"]))
    return svg(420, 150, out)


def chunky_box(x, y, w, h, r, colour):
    out = rrect(x, y, w, h, r, colour)
    out += rrect(x, y + h * 0.7, w, h * 0.3, min(r, h * 0.15), shade(colour))
    out += rrect(x + w * 0.1, y + h * 0.1, w * 0.4, 12, 6, "#FFFFFF", extra=' opacity="0.55"')
    out += rrect(x, y, w, h, r, "none", OUTLINE, STROKE)
    return out


def snowflake(cx, cy, r, colour, sw):
    out = ""
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = r * math.cos(a), r * math.sin(a)
        out += path(f"M{f(cx - dx)},{f(cy - dy)} L{f(cx + dx)},{f(cy + dy)}", stroke=colour, sw=sw)
    return out


def machine_main(ghost=False):
    if ghost:
        return svg(360, 300, rrect(12, 12, 336, 276, 36, GHOST_FILL, OUTLINE, 6, GHOST))
    out = chunky_box(12, 12, 336, 276, 36, MACHINE)
    out += circle(130, 140, 74, "#FFFFFF", OUTLINE, 6)
    out += snowflake(130, 140, 52, PALETTE["blue"], 12)
    out += circle(270, 100, 30, PALETTE["yellow"], OUTLINE, 6) + path("M270,100 L288,82", stroke=OUTLINE, sw=8)
    out += rrect(240, 168, 60, 28, 14, PALETTE["red"], OUTLINE, 6)
    out += rrect(240, 212, 60, 28, 14, PALETTE["green"], OUTLINE, 6)
    return svg(360, 300, out)


ELBOW = "M30,170 V110 Q30,30 110,30 H170 V90 H110 Q90,90 90,110 V170 Z"


def machine_pipe_round(ghost=False):
    if ghost:
        return svg(180, 180, path(ELBOW, GHOST_FILL, OUTLINE, 6, GHOST))
    out = path(ELBOW, METAL, OUTLINE, STROKE)
    out += path("M48,160 V112 Q48,48 112,48", stroke="#FFFFFF", sw=8, extra=' opacity="0.6"')
    out += rrect(22, 146, 76, 24, 8, PALETTE["orange"], OUTLINE, 6)
    out += rrect(146, 22, 24, 76, 8, PALETTE["orange"], OUTLINE, 6)
    return svg(180, 180, out)


NOZZLE = [(40, 170), (140, 170), (112, 24), (68, 24)]


def machine_pipe_pointy(ghost=False):
    if ghost:
        return svg(180, 180, poly(NOZZLE, GHOST_FILL, OUTLINE, 6, GHOST))
    out = poly(NOZZLE, PALETTE["orange"], OUTLINE, STROKE)
    out += poly([(60, 160), (76, 160), (86, 36), (76, 36)], "#FFFFFF", extra=' opacity="0.45"')
    out += rrect(30, 144, 120, 28, 10, METAL, OUTLINE, 6)
    out += rrect(60, 14, 60, 20, 8, METAL, OUTLINE, 6)
    return svg(180, 180, out)


def machine_antena(ghost=False):
    if ghost:
        return svg(150, 220, rrect(64, 56, 22, 150, 10, GHOST_FILL, OUTLINE, 6, GHOST) +
                   circle(75, 40, 30, GHOST_FILL, OUTLINE, 6, GHOST))
    out = rrect(34, 186, 82, 26, 10, METAL, OUTLINE, 6)
    out += rrect(64, 56, 22, 136, 10, METAL, OUTLINE, 6)
    out += circle(75, 40, 30, PALETTE["red"], OUTLINE, STROKE)
    out += circle(66, 31, 8, "#FFFFFF", extra=' opacity="0.6"')
    for r in (44, 58):
        out += path(f"M{75 - r},{40 - r * 0.2} A{r},{r} 0 0 1 {75 - r * 0.6},{40 - r * 0.8}", stroke=OUTLINE, sw=5)
        out += path(f"M{75 + r},{40 - r * 0.2} A{r},{r} 0 0 0 {75 + r * 0.6},{40 - r * 0.8}", stroke=OUTLINE, sw=5)
    return svg(150, 220, out)


def machine_speaker(ghost=False):
    if ghost:
        return svg(160, 160, rrect(10, 10, 140, 140, 28, GHOST_FILL, OUTLINE, 6, GHOST))
    out = rrect(10, 10, 140, 140, 28, PALETTE["yellow"], OUTLINE, STROKE)
    out += circle(80, 80, 50, COAL, OUTLINE, 6)
    out += circle(80, 80, 30, "#6B6B80") + circle(80, 80, 12, COAL)
    out += circle(64, 62, 8, "#FFFFFF", extra=' opacity="0.5"')
    return svg(160, 160, out)


def snowflake_dot():
    """One flake of the machine's snow."""
    return svg(48, 48, circle(24, 24, 18, "#FFFFFF", "#C9DDEE", 4) + snowflake(24, 24, 12, "#C9DDEE", 3))


def machine_tile():
    """The menu entry: the machine with its nozzle blowing flakes."""
    def part(fn, x, y, sc):
        body = fn().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]
        return f'<g transform="translate({f(x)} {f(y)}) scale({sc})">\n{body}</g>\n'
    c = part(machine_base, 36, 148, 0.3) + part(machine_main, 46, 70, 0.3)
    c += part(machine_pipe_pointy, 106, 24, 0.3) + part(machine_antena, 62, 26, 0.28)
    for x, y in ((150, 30), (172, 52), (160, 74)):
        c += circle(x, y, 8, "#FFFFFF", OUTLINE, 3)
    return tile("#CDEBFF", c)

# ---- ice tray ----------------------------------------------------------------

TRAY_COLOURS = ("darkBlue", "lightBlue", "green", "yellow", "red", "orange")


def ice_tray():
    out = rrect(10, 22, 660, 460, 50, shade(ICE))
    out += rrect(10, 10, 660, 460, 50, ICE, OUTLINE, STROKE)
    out += rrect(50, 30, 260, 16, 8, "#FFFFFF", extra=' opacity="0.6"')
    return svg(680, 490, out)


def ice_slot(colour):
    """A hollow of the tray, rimmed in the colour of the cube it takes."""
    c = PALETTE[colour]
    out = rrect(10, 10, 160, 160, 30, "#9FD6F0")
    out += rrect(22, 26, 136, 132, 24, "#DDF3FC")
    out += rrect(10, 10, 160, 160, 30, "none", c, 12, ' stroke-dasharray="22 12"')
    return svg(180, 180, out)


def ice_cube(colour, frozen=False):
    c = mix(PALETTE[colour], "#FFFFFF", 0.35 if frozen else 0.15)
    out = chunky_box(14, 14, 132, 132, 28, c)
    out += path("M34,110 L34,44 L70,30", stroke="#FFFFFF", sw=10, extra=' opacity="0.7"')
    if frozen:
        for x, y in ((40, 128), (92, 130), (122, 40)):
            out += snowflake(x, y, 12, "#FFFFFF", 5)
    return svg(160, 160, out)


def tray_tile():
    c = f'<g transform="translate(20 40) scale(0.235)">\n{ice_tray().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n'
    for k, name in enumerate(("red", "yellow", "green")):
        c += (f'<g transform="translate({36 + k * 44} {60}) scale(0.3)">\n'
              f'{ice_cube(name, True).split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n')
    c += f'<g transform="translate(96 112) scale(0.42)">\n{ice_cube("lightBlue").split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n'
    return tile("#CDEBFF", c)


# ---- ice crystals ------------------------------------------------------------

CRYSTAL_COLOURS = ("blue", "lightBlue", "violet", "pink", "green", "yellow", "orange", "red")
GEM = [(80, 10), (140, 55), (120, 165), (40, 165), (20, 55)]


def crystal(colour, ghost=False):
    """A chunky five-sided ice crystal; its place is the same shape, pale and dashed."""
    c = PALETTE[colour]
    if ghost:
        return svg(160, 180, poly(GEM, mix(c, "#FFFFFF", 0.7), c, 8, ' stroke-dasharray="18 12"'))
    out = poly(GEM, mix(c, "#FFFFFF", 0.2))
    out += poly([(80, 10), (140, 55), (80, 70), (20, 55)], mix(c, "#FFFFFF", 0.55))
    out += poly([(80, 70), (120, 165), (40, 165)], shade(c))
    out += path("M80,10 L80,70 L20,55 M80,70 L140,55 M80,70 L40,165 M80,70 L120,165", stroke=OUTLINE, sw=4,
                extra=' opacity="0.5"')
    out += poly(GEM, "none", OUTLINE, STROKE)
    out += path("M40,60 L66,24", stroke="#FFFFFF", sw=8, extra=' opacity="0.7"')
    return svg(160, 180, out)


def crystal_tile():
    c = ""
    for x, y, name, sc in ((30, 60, "blue", 0.5), (100, 40, "violet", 0.55), (70, 96, "pink", 0.5)):
        c += (f'<g transform="translate({x} {y}) scale({sc})">\n'
              f'{crystal(name).split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n')
    return tile("#CDEBFF", c)


# ---- igloo fixing ------------------------------------------------------------
# The igloo in four quarters, each its own colour: two quarters of the dome on
# top, two halves of the wall (each with half of the door) below.

QUARTERS = {"blue": "top_left", "red": "top_right", "green": "bottom_left", "yellow": "bottom_right"}


def quarter_shape(which):
    if which == "top_left":
        return "M10,236 A340,226 0 0 1 350,10 V236 Z"
    if which == "top_right":
        return "M350,236 A340,226 0 0 0 10,10 V236 Z"
    if which == "bottom_left":
        return "M10,10 H350 V110 A70,70 0 0 0 280,180 V236 H10 Z"
    return "M350,10 H10 V110 A70,70 0 0 1 80,180 V236 H350 Z"


def block_lines(which):
    """The rows of snow blocks, kept inside the quarter's own outline."""
    spans = []
    for y in (70, 130, 190):
        if which.startswith("top"):
            hw = 340 * max(0.0, 1 - ((236 - y) / 226) ** 2) ** 0.5 - 6
            spans.append((y, 350 - hw, 350) if which == "top_left" else (y, 10, 10 + hw))
        else:
            door = y > 110
            spans.append((y, 10, 274 if door else 350) if which == "bottom_left" else (y, 86 if door else 10, 350))
    return spans


def igloo_quarter(colour, ghost=False):
    c = PALETTE[colour]
    which = QUARTERS[colour]
    d = quarter_shape(which)
    if ghost:
        return svg(360, 246, path(d, mix(c, "#FFFFFF", 0.72), c, 8, ' stroke-dasharray="22 14"'))
    out = path(d, c)
    for y, x0, x1 in block_lines(which):
        out += path(f"M{f(x0)},{y} H{f(x1)}", stroke=shade(c), sw=6)
    out += path(d, "none", OUTLINE, STROKE)
    high = {"top_left": "M90,120 Q140,60 220,36", "top_right": "M140,36 Q200,50 250,90"}.get(which, "M40,36 H140")
    out += path(high, stroke="#FFFFFF", sw=8, extra=' opacity="0.55"')
    return svg(360, 246, out)


def fix_igloo_tile():
    c = ""
    for colour, (x, y) in (("blue", (28, 46)), ("red", (100, 46)), ("green", (28, 94)), ("yellow", (100, 94))):
        c += (f'<g transform="translate({x} {y}) scale(0.2)">\n'
              f'{igloo_quarter(colour).split(chr(10), 1)[1].rsplit("</svg>", 1)[0]}</g>\n')
    return tile("#CDEBFF", c)


# ---- snowflakes to pop -----------------------------------------------------

def big_snowflake():
    """A round, chunky flake to tap: six arms with little branches."""
    out = circle(90, 90, 82, "#E3F4FF", "#9CCBEA", 6)
    for k in range(6):
        a = math.radians(90 + k * 60)
        ex, ey = 90 + 64 * math.cos(a), 90 - 64 * math.sin(a)
        out += path(f"M90,90 L{f(ex)},{f(ey)}", stroke=OUTLINE, sw=22)
        for t, l in ((0.55, 20), (0.8, 14)):
            bx, by = 90 + 64 * t * math.cos(a), 90 - 64 * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(50)
                out += path(f"M{f(bx)},{f(by)} L{f(bx + l * math.cos(b))},{f(by - l * math.sin(b))}",
                            stroke=OUTLINE, sw=18)
    for k in range(6):
        a = math.radians(90 + k * 60)
        ex, ey = 90 + 64 * math.cos(a), 90 - 64 * math.sin(a)
        out += path(f"M90,90 L{f(ex)},{f(ey)}", stroke="#FFFFFF", sw=10)
        for t, l in ((0.55, 20), (0.8, 14)):
            bx, by = 90 + 64 * t * math.cos(a), 90 - 64 * t * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(50)
                out += path(f"M{f(bx)},{f(by)} L{f(bx + l * math.cos(b))},{f(by - l * math.sin(b))}",
                            stroke="#FFFFFF", sw=7)
    out += circle(90, 90, 16, ICE, OUTLINE, 5)
    return svg(180, 180, out)


def flakes_tile():
    """The menu entry: three flakes to pop."""
    body = big_snowflake().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]
    c = "".join(f'<g transform="translate({x} {y}) scale({sc})">\n{body}</g>\n'
                for x, y, sc in ((22, 28, 0.5), (104, 48, 0.42), (56, 104, 0.46)))
    return tile("#CDEBFF", c)


# ---- fish bowl -------------------------------------------------------------

FISH_COLOURS = ("orange", "red", "yellow", "pink", "green", "violet")


def fish_bowl():
    """A round glass bowl of water on a little stand, open at the top."""
    out = rrect(170, 530, 300, 70, 24, PALETTE["brown"], OUTLINE, STROKE)
    out += ellipse(320, 320, 290, 250, "#E8F7FF", OUTLINE, STROKE)
    out += path("M36,250 Q320,290 604,250 Q610,480 320,566 Q30,480 36,250 Z", "#7FCFF5")
    out += path("M40,250 Q320,290 600,250", stroke="#FFFFFF", sw=10)
    out += path("M200,500 Q220,470 240,500 M380,520 Q400,480 420,520", stroke=PINE, sw=12)
    out += ellipse(320, 320, 290, 250, "none", OUTLINE, STROKE)
    out += ellipse(320, 76, 170, 26, "#FFFFFF", OUTLINE, STROKE)
    out += path("M110,220 Q130,150 190,120", stroke="#FFFFFF", sw=16, extra=' opacity="0.7"')
    return svg(640, 610, out)


def fish(colour):
    """A round little fish swimming to the right."""
    c = PALETTE[colour]
    out = poly([(14, 26), (58, 60), (14, 94)], shade(c), OUTLINE, 6)
    out += ellipse(104, 60, 58, 44, c, OUTLINE, 6)
    out += path("M92,34 Q104,60 92,86", stroke=shade(c), sw=8)
    out += circle(130, 50, 11, "#FFFFFF", OUTLINE, 4)
    out += circle(133, 50, 5, OUTLINE)
    out += path("M142,74 Q150,78 156,72", stroke=OUTLINE, sw=4)
    return svg(170, 120, out)


def fish_tile():
    """The menu entry: the bowl with two fish."""
    bowl = fish_bowl().split(chr(10), 1)[1].rsplit("</svg>", 1)[0]
    c = f'<g transform="translate(26 26) scale(0.23)">\n{bowl}</g>\n'
    for name, x, y in (("orange", 50, 96), ("pink", 96, 120)):
        body = fish(name).split(chr(10), 1)[1].rsplit("</svg>", 1)[0]
        c += f'<g transform="translate({x} {y}) scale(0.36)">\n{body}</g>\n'
    return tile("#CDEBFF", c)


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
    for name, fn in (("bottom", snow_bottom), ("torso", snow_torso), ("face", snow_face), ("hat", snow_hat),
                     ("Lhand", lambda g=False: snow_hand(True, g)), ("Rhand", lambda g=False: snow_hand(False, g)),
                     ("feet", snow_feet)):
        out[f"Games/SnowmanBuild/{name}"] = fn()
        out[f"Games/SnowmanBuild/ghost_{name}"] = fn(True)
    out["Games/SnowmanBuild/menu_tile"] = snowman_tile()
    for name, fn in (("base", machine_base), ("main", machine_main), ("pipeRound", machine_pipe_round),
                     ("pipePointy", machine_pipe_pointy), ("antena", machine_antena), ("speaker", machine_speaker)):
        out[f"Games/SnowMachine/{name}"] = fn()
        out[f"Games/SnowMachine/ghost_{name}"] = fn(True)
    out["Games/SnowMachine/flake"] = snowflake_dot()
    out["Games/SnowMachine/menu_tile"] = machine_tile()
    out["Games/IceTray/tray"] = ice_tray()
    for name in TRAY_COLOURS:
        out[f"Games/IceTray/slot_{name}"] = ice_slot(name)
        out[f"Games/IceTray/cube_{name}"] = ice_cube(name)
        out[f"Games/IceTray/frozen_{name}"] = ice_cube(name, True)
    out["Games/IceTray/menu_tile"] = tray_tile()
    for name in CRYSTAL_COLOURS:
        out[f"Games/IceCrystal/crystal_{name}"] = crystal(name)
        out[f"Games/IceCrystal/place_{name}"] = crystal(name, True)
    out["Games/IceCrystal/menu_tile"] = crystal_tile()
    for name in QUARTERS:
        out[f"Games/FixIgloo/piece_{name}"] = igloo_quarter(name)
        out[f"Games/FixIgloo/place_{name}"] = igloo_quarter(name, True)
    out["Games/FixIgloo/menu_tile"] = fix_igloo_tile()
    out["Games/SnowFlake/flake"] = big_snowflake()
    out["Games/SnowFlake/menu_tile"] = flakes_tile()
    out["Games/FishBowl/bowl"] = fish_bowl()
    for name in FISH_COLOURS:
        out[f"Games/FishBowl/fish_{name}"] = fish(name)
    out["Games/FishBowl/menu_tile"] = fish_tile()
    return out


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
