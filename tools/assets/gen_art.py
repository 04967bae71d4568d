#!/usr/bin/env python3
"""Writes Kubiko's generated SVG art into assets/art/ (see assets/art/STYLE.md).

    python3 tools/assets/gen_art.py [ART_DIR]

Blocks, characters, UI and backgrounds share one palette and outline rule from
here, so a colour tweak is one edit. Outputs are committed; hand-made SVGs may
sit beside them (this script only overwrites the files it generates).
Only features nanosvg draws: paths, basic shapes, groups, linear gradients.
"""

import math
import os
import random
import sys

OUTLINE = "#2B1F3D"
PALETTE = {
    "red": "#F2453D", "blue": "#2F7BEA", "green": "#4CC44A", "yellow": "#FFD43B",
    "black": "#3B3B4F", "orange": "#FF9226", "violet": "#9B59D9", "pink": "#FF78B9",
    "brown": "#A8683A", "white": "#F8F6EF", "darkBlue": "#2445A8", "lightBlue": "#74D0F7",
}
SKY_TOP, SKY_BOTTOM = "#8FD8FF", "#DDF4FF"
HILL_BACK, HILL_FRONT = "#8ED06A", "#5DBB4A"
CREAM = "#FFF8E7"
STROKE = 8  # outline width on 160..450 px canvases


def mix(a, b, t):
    """Blend hex colour a toward b by t (0..1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def shade(c):
    return mix(c, OUTLINE, 0.28)


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}{body}</svg>\n')


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def rrect(x, y, w, h, r, fill, stroke=None, sw=STROKE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}"{s}{extra}/>\n')


def circle(cx, cy, r, fill, stroke=None, sw=STROKE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{s}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=STROKE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
            f'fill="{fill}"{s}{extra}/>\n')


def path(d, fill="none", stroke=None, sw=STROKE, extra=""):
    s = (f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" '
         f'stroke-linecap="round"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>\n'


def poly(points, fill, stroke=None, sw=STROKE, extra=""):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}{extra}/>\n'


def bottom_band(x, y, w, h, r, top, fill):
    """The lower part of a rounded rect from `top` down, same corners: the
    block's shaded underside without needing clip paths."""
    b = y + h
    return path(f"M{f(x)},{f(top)} H{f(x + w)} V{f(b - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(b)} "
                f"H{f(x + r)} A{f(r)},{f(r)} 0 0 1 {f(x)},{f(b - r)} Z", fill)


def chunky(x, y, w, h, r, colour, sw=STROKE):
    """A chunky block face: base, shaded underside, glossy highlight, outline."""
    out = rrect(x, y, w, h, r, colour)
    out += bottom_band(x, y, w, h, r, y + h * 0.72, shade(colour))
    out += rrect(x + w * 0.13, y + h * 0.1, w * 0.45, h * 0.1, h * 0.05, "#FFFFFF",
                 extra=' opacity="0.55"')
    out += circle(x + w * 0.7, y + h * 0.15, h * 0.05, "#FFFFFF", extra=' opacity="0.55"')
    out += rrect(x, y, w, h, r, "none", OUTLINE, sw)
    return out


# ---- blocks ----------------------------------------------------------------

def block(colour):
    return svg(200, 200, chunky(10, 10, 180, 180, 30, colour))


CRACK = dict(stroke=OUTLINE, sw=6)


def cracked_block(stage):
    # Neutral near-white so the engine can tint it to the block's colour.
    base = "#F4F4F4"
    # Stage 3 has lost its top-right corner: the notch is cut out of the block's own
    # outline, so nothing pokes past the rounded edge and the background shows through.
    edge = ("M40,10 H148 L156,32 L172,30 L190,54 V160 A30,30 0 0 1 160,190 H40 "
            "A30,30 0 0 1 10,160 V40 A30,30 0 0 1 40,10 Z") if stage >= 3 else None
    out = path(edge, base) if edge else rrect(10, 10, 180, 180, 30, base)
    out += bottom_band(10, 10, 180, 180, 30, 140, "#C8CAD2")
    out += rrect(33, 28, 81, 18, 9, "#FFFFFF", extra=' opacity="0.7"')
    out += path("M100,10 L92,48 L112,70 L96,104", **CRACK)
    out += path("M92,48 L66,58", **CRACK)
    if stage >= 3:
        out += path("M96,104 L120,132 L108,164", **CRACK)
        out += path("M112,70 L150,82 L168,68", **CRACK)
        out += path("M10,120 L44,112 L60,134 L84,128", **CRACK)
        out += path("M150,82 L158,110", **CRACK)
        out += path("M156,32 L150,58", **CRACK)
    out += path(edge, "none", OUTLINE, STROKE) if edge else rrect(10, 10, 180, 180, 30, "none", OUTLINE)
    return svg(200, 200, out)


# ---- characters ------------------------------------------------------------

def limb(x0, y0, angle, length, colour, width=24, end_r=17):
    """A round-capped limb with outline and a round hand/foot; angle in degrees
    clockwise from straight down."""
    a = math.radians(angle)
    x1, y1 = x0 - math.sin(a) * length, y0 + math.cos(a) * length
    d = f"M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}"
    out = path(d, stroke=OUTLINE, sw=width + 2 * STROKE)
    out += path(d, stroke=colour, sw=width)
    out += circle(x1, y1, end_r, colour, OUTLINE)
    return out


def face(cx, cy, girl=False):
    out = ""
    for dx in (-38, 38):
        out += ellipse(cx + dx, cy, 22, 27, "#FFFFFF", OUTLINE, 6)
        out += circle(cx + dx + 4, cy + 5, 12, OUTLINE)
        out += circle(cx + dx + 8, cy - 1, 4.5, "#FFFFFF")
        if girl:
            # three lashes on the outer side of each eye
            s = -1 if dx < 0 else 1
            for k in (-1, 0, 1):
                x0, y0 = cx + dx + s * 15, cy - 20 + k * 9
                out += path(f"M{f(x0)},{f(y0)} l{f(s * 14)},{f(-6 + k * 4)}", stroke=OUTLINE, sw=5)
    out += circle(cx - 62, cy + 38, 13, "#FF6F91", extra=' opacity="0.6"')
    out += circle(cx + 62, cy + 38, 13, "#FF6F91", extra=' opacity="0.6"')
    out += path(f"M{f(cx - 32)},{f(cy + 36)} Q{f(cx)},{f(cy + 74)} {f(cx + 32)},{f(cy + 36)} Z",
                "#C7334A", OUTLINE, 6)
    out += path(f"M{f(cx - 14)},{f(cy + 55)} Q{f(cx)},{f(cy + 50)} {f(cx + 14)},{f(cy + 55)} "
                f"Q{f(cx)},{f(cy + 64)} {f(cx - 14)},{f(cy + 55)} Z", "#FF8FA0")
    return out


POSES = {  # (left arm, right arm, left leg, right leg, tilt, bounce); limbs: + is outward left
    "": (30, -30, 6, -6, 0, 0),
    "_dance1": (140, -25, 24, -4, 6, -14),
    "_dance2": (25, -140, 4, -24, -6, -14),
}


def character(who, pose):
    la, ra, ll, rl, tilt, bounce = POSES[pose]
    if who == "virur":
        body, limbs, legs = PALETTE["blue"], PALETTE["blue"], PALETTE["darkBlue"]
    else:
        body, limbs, legs = PALETTE["pink"], PALETTE["pink"], PALETTE["violet"]
    x, y, w, h = 65, 130, 170, 170
    cx = x + w / 2
    g = ""
    g += limb(cx - 42, y + h - 10, ll, 88, legs, 26, 0.1)
    g += limb(cx + 42, y + h - 10, rl, 88, legs, 26, 0.1)
    for sx, ang in ((cx - 42, ll), (cx + 42, rl)):
        a = math.radians(ang)
        fx, fy = sx - math.sin(a) * 88, y + h - 10 + math.cos(a) * 88
        g += ellipse(fx + (-10 if sx < cx else 10), fy + 8, 30, 18, OUTLINE)
        g += ellipse(fx + (-10 if sx < cx else 10), fy + 5, 22, 11, "#4A3A60")
    if who == "zozez":
        # pigtails behind the head, and behind the arms so a raised hand stays in sight
        for px in (x - 6, x + w + 6):
            g += circle(px, y + 30, 30, PALETTE["yellow"], OUTLINE)
            g += circle(px + (-8 if px < cx else 8), y + 24, 8, "#FFFFFF", extra=' opacity="0.5"')
    g += limb(x + 10, y + 95, la, 72, limbs)
    g += limb(x + w - 10, y + 95, ra, 72, limbs)
    g += chunky(x, y, w, h, 40, body)
    g += face(cx, y + 82, girl=(who == "zozez"))
    if who == "virur":
        # a red cap with a peak, sitting on the block
        g += path(f"M{f(x + 22)},{f(y + 18)} Q{f(cx)},{f(y - 70)} {f(x + w - 22)},{f(y + 18)} Z",
                  PALETTE["red"], OUTLINE)
        g += path(f"M{f(cx + 10)},{f(y + 14)} Q{f(x + w + 40)},{f(y + 4)} {f(x + w + 46)},{f(y + 22)} "
                  f"Q{f(x + w + 10)},{f(y + 30)} {f(cx + 10)},{f(y + 22)} Z", shade(PALETTE["red"]), OUTLINE)
        g += circle(cx, y - 27, 10, PALETTE["yellow"], OUTLINE, 6)
        g += path(f"M{f(x + 52)},{f(y - 6)} Q{f(cx - 10)},{f(y - 30)} {f(cx - 4)},{f(y - 36)}",
                  stroke="#FFFFFF", sw=8, extra=' opacity="0.5"')
    else:
        # hair fringe and a bow on top
        g += path(f"M{f(x + 8)},{f(y + 44)} Q{f(x + 10)},{f(y - 6)} {f(cx)},{f(y - 4)} "
                  f"Q{f(x + w - 10)},{f(y - 6)} {f(x + w - 8)},{f(y + 44)} "
                  f"Q{f(cx + 40)},{f(y + 16)} {f(cx)},{f(y + 30)} Q{f(cx - 40)},{f(y + 16)} {f(x + 8)},{f(y + 44)} Z",
                  PALETTE["yellow"], OUTLINE)
        bx, by = cx + 46, y - 6
        g += poly([(bx, by), (bx - 38, by - 24), (bx - 38, by + 24)], PALETTE["red"], OUTLINE, 6)
        g += poly([(bx, by), (bx + 38, by - 24), (bx + 38, by + 24)], PALETTE["red"], OUTLINE, 6)
        g += circle(bx, by, 11, PALETTE["red"], OUTLINE, 6)
    pivot = (cx, y + h + 90)
    g = (f'<g transform="translate(0 {bounce}) rotate({tilt} {f(pivot[0])} {f(pivot[1])})">\n'
         f"{g}</g>\n")
    return svg(300, 450, g)


# ---- particles -------------------------------------------------------------

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def spark():
    out = circle(32, 32, 22, "#FFFFFF", extra=' opacity="0.3"')
    out += poly(star_points(32, 32, 30, 7, 4), "#FFFFFF")
    out += circle(32, 32, 7, "#FFFFFF")
    return svg(64, 64, out)


def confetti():
    out = rrect(4, 5, 40, 22, 6, "#FFFFFF")
    out += bottom_band(4, 5, 40, 22, 6, 20, "#D9D9DE")
    return svg(48, 32, out)


def star():
    pts = star_points(64, 68, 58, 26)
    out = poly(pts, PALETTE["yellow"], OUTLINE, STROKE)
    out += poly(star_points(64, 68, 40, 18), "#FFE98A")
    out += ellipse(48, 50, 10, 6, "#FFFFFF", extra=' opacity="0.7" transform="rotate(-30 48 50)"')
    return svg(128, 128, out)


# ---- UI --------------------------------------------------------------------

ICON = "#FFFFFF"


def button(colour, icon):
    out = circle(80, 84, 70, shade(colour))
    out += circle(80, 76, 68, colour)
    out += ellipse(80, 44, 42, 16, "#FFFFFF", extra=' opacity="0.35"')
    out += circle(80, 80, 70, "none", OUTLINE, STROKE)
    return svg(160, 160, out + icon)


def icon_shape(d):
    """A white glyph with a dark rim, readable on any button colour."""
    return path(d, ICON, OUTLINE, 6)


def icon_stroke(d, width=10):
    return path(d, stroke=OUTLINE, sw=width + 10) + path(d, stroke=ICON, sw=width)


def gear():
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = 38 if (i // 2) % 2 == 0 else 28
        pts.append((80 + r * math.cos(a), 80 + r * math.sin(a)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    return icon_shape(d) + circle(80, 80, 12, "#7E8AA8", OUTLINE, 6)


ICONS = {
    "play": ("green", icon_shape("M64,46 L64,110 L114,78 Z")),
    "home": ("blue", icon_shape("M80,42 L118,76 H106 V112 H90 V92 H70 V112 H54 V76 H42 Z")),
    "back": ("orange", icon_shape("M42,78 L80,46 V64 H116 V92 H80 V110 Z")),
    "next": ("green", icon_shape("M118,78 L80,46 V64 H44 V92 H80 V110 Z")),
    "speaker": ("violet", icon_shape("M42,64 H60 L84,44 V112 L60,92 H42 Z")
                + icon_stroke("M96,62 Q104,78 96,94", 8) + icon_stroke("M106,50 Q122,78 106,106", 8)),
    "settings": ("#7E8AA8", gear()),
    "grownups": ("darkBlue", icon_stroke("M62,76 V62 Q62,42 80,42 Q98,42 98,62 V76", 10)
                 + rrect(50, 72, 60, 46, 10, ICON, OUTLINE, 6) + circle(80, 90, 7, OUTLINE)
                 + rrect(77, 92, 6, 14, 3, OUTLINE)),
    "moreapps": ("pink", "".join(rrect(48 + dx, 46 + dy, 28, 28, 8, ICON, OUTLINE, 6)
                                 for dx in (0, 36) for dy in (0, 36))),
    "round": ("lightBlue", ""),
    # the support mail: an envelope
    "mail": ("lightBlue", rrect(40, 52, 80, 56, 8, ICON, OUTLINE, 6)
             + path("M44,58 L80,86 L116,58", stroke=OUTLINE, sw=6)),
    # the review prompt's "not really": a glum face
    "dislike": ("lightBlue", circle(80, 80, 40, ICON, OUTLINE, 6) + circle(66, 72, 6, OUTLINE)
                + circle(94, 72, 6, OUTLINE) + path("M62,100 Q80,86 98,100", stroke=OUTLINE, sw=6)),
}


def ui_button(name):
    colour, icon = ICONS[name]
    return button(PALETTE.get(colour, colour), icon)


def panel(h=600):
    # One shape at two heights, so a tall panel is not a stretched wide one.
    out = rrect(24, 40, 852, h - 56, 56, shade(CREAM))
    out += rrect(24, 24, 852, h - 56, 56, CREAM, OUTLINE, 10)
    out += rrect(52, 52, 796, h - 112, 36, "none", "#F2D7A0", 8)
    return svg(900, h, out)


def toggle(on):
    colour = PALETTE["green"] if on else "#B9BCC8"
    out = rrect(8, 12, 184, 84, 42, shade(colour))
    out += rrect(8, 8, 184, 84, 42, colour, OUTLINE, STROKE)
    kx = 150 if on else 50
    out += circle(kx, 52, 34, "#D9D9DE")
    out += circle(kx, 48, 34, "#FFFFFF", OUTLINE, 6)
    if on:
        out += icon_stroke("M38,50 L50,62 L72,38", 8)
    else:
        out += circle(150, 50, 14, "none", "#FFFFFF", 8)
    return svg(200, 100, out)


def tile(bg, content):
    out = rrect(10, 16, 180, 180, 36, shade(bg))
    out += rrect(10, 10, 180, 180, 36, bg)
    out += content
    out += rrect(10, 10, 180, 180, 36, "none", OUTLINE, STROKE)
    return svg(200, 200, out)


def theme(name):
    if name == "clinic":
        c = poly([(100, 38), (162, 84), (38, 84)], PALETTE["red"], OUTLINE, 6)
        c += rrect(50, 80, 100, 86, 8, "#FFFFFF", OUTLINE, 6)
        c += path("M88,96 h24 v18 h18 v24 h-18 v18 h-24 v-18 h-18 v-24 h18 Z", PALETTE["red"], OUTLINE, 5)
        return tile("#BFE9FB", c)
    if name == "winter":
        c = ""
        for sx, sy in ((40, 44), (158, 58), (150, 140), (46, 150), (120, 30)):
            c += circle(sx, sy, 6, "#FFFFFF")
        c += circle(100, 138, 40, "#FFFFFF", OUTLINE, 6)
        c += circle(100, 82, 28, "#FFFFFF", OUTLINE, 6)
        c += rrect(74, 50, 52, 10, 4, OUTLINE) + rrect(84, 24, 32, 30, 6, OUTLINE)
        c += circle(90, 78, 4, OUTLINE) + circle(110, 78, 4, OUTLINE)
        c += poly([(100, 86), (126, 92), (100, 96)], PALETTE["orange"], OUTLINE, 3)
        c += circle(100, 126, 5, OUTLINE) + circle(100, 146, 5, OUTLINE)
        return tile("#CDEBFF", c)
    # fair: a striped tent with a flag
    c = path("M100,28 V48", stroke=OUTLINE, sw=6)
    c += poly([(100, 26), (126, 34), (100, 42)], PALETTE["green"], OUTLINE, 4)
    c += rrect(48, 96, 104, 70, 6, "#FFFFFF", OUTLINE, 6)
    for i in range(4):
        x0 = 48 + i * 26
        c += poly([(100, 48), (x0, 100), (x0 + 13, 100)], PALETTE["red"])
    c += poly([(100, 48), (152, 100), (48, 100)], "none", OUTLINE, 6)
    c += path("M82,166 V128 Q100,110 118,128 V166 Z", PALETTE["violet"], OUTLINE, 5)
    return tile("#FFE6A8", c)


def app_icon():
    # Absolute coordinates: nanosvg draws objectBoundingBox fractions as a flat end colour.
    defs = (f'<linearGradient id="bg" gradientUnits="userSpaceOnUse" x1="0" y1="8" x2="0" y2="248">'
            f'<stop offset="0" stop-color="{SKY_TOP}"/><stop offset="1" stop-color="#C9F0FF"/>'
            f'</linearGradient>')
    out = rrect(8, 8, 240, 240, 56, "url(#bg)")
    out += path("M8,196 Q128,160 248,196 V192 Q248,248 192,248 H64 Q8,248 8,192 Z", HILL_FRONT)
    out += chunky(40, 140, 84, 84, 18, PALETTE["red"], 6)
    out += chunky(132, 140, 84, 84, 18, PALETTE["yellow"], 6)
    out += chunky(82, 50, 92, 92, 20, PALETTE["blue"], 6)
    out += circle(112, 88, 7, OUTLINE) + circle(144, 88, 7, OUTLINE)
    out += path("M108,106 Q128,124 148,106", stroke=OUTLINE, sw=6)
    out += rrect(8, 8, 240, 240, 56, "none", OUTLINE, STROKE)
    return svg(256, 256, out, defs)


# ---- backgrounds -----------------------------------------------------------

BW, BH = 2400, 1080


def sky(top, bottom):
    # Absolute coordinates: nanosvg draws objectBoundingBox fractions as a flat end colour.
    defs = (f'<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{BH}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')
    return defs, f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="url(#sky)"/>\n'


def hill(y_left, y_mid, y_right, fill, sw=6):
    d = (f"M0,{y_left} C600,{y_left - 80} 900,{y_mid} 1200,{y_mid} "
         f"C1500,{y_mid} 1800,{y_right - 80} {BW},{y_right} V{BH + 20} H0 Z")
    return path(d, fill, shade(fill), sw)


def cloud(x, y, s=1.0):
    out = ""
    for dx, dy, r in ((0, 0, 60), (60, -30, 70), (130, 0, 58), (65, 20, 55)):
        out += circle(x + dx * s, y + dy * s, r * s, "#FFFFFF")
    return f'<g opacity="0.92">\n{out}</g>\n'


def tree(x, y, s=1.0):
    out = rrect(x - 18 * s, y - 10 * s, 36 * s, 130 * s, 12 * s, PALETTE["brown"], shade(PALETTE["brown"]), 6)
    for dx, dy, r in ((0, -90, 90), (-60, -40, 66), (60, -40, 66)):
        out += circle(x + dx * s, y + dy * s, r * s, "#46A844", shade("#46A844"), 6)
    out += circle(x - 30 * s, y - 120 * s, 24 * s, "#FFFFFF", extra=' opacity="0.25"')
    return out


def flower(x, y, colour, s=1.0):
    out = path(f"M{f(x)},{f(y)} v{f(40 * s)}", stroke="#3E9A3A", sw=6)
    for k in range(5):
        a = math.radians(k * 72)
        out += circle(x + math.cos(a) * 14 * s, y + math.sin(a) * 14 * s, 11 * s, colour)
    return out + circle(x, y, 9 * s, PALETTE["yellow"])


def meadow_base(rng):
    defs, out = sky(SKY_TOP, SKY_BOTTOM)
    out += circle(330, 190, 110, "#FFE45C", "#FFC93B", 12)
    out += cloud(700, 170) + cloud(1500, 120, 0.8) + cloud(2000, 230, 1.1) + cloud(120, 420, 0.7)
    out += hill(620, 700, 560, HILL_BACK)
    out += hill(860, 820, 840, HILL_FRONT)
    return defs, out


def background(name):
    rng = random.Random(name)
    colours = list(PALETTE.values())
    if name == "meadow":
        defs, out = meadow_base(rng)
        out += tree(200, 760, 1.3) + tree(2220, 740, 1.2) + tree(520, 640, 0.7)
        for _ in range(40):
            x = rng.uniform(20, BW - 20)
            y = rng.uniform(900, 1040)
            out += flower(x, y, rng.choice([PALETTE["red"], PALETTE["pink"], "#FFFFFF", PALETTE["violet"]]),
                          rng.uniform(0.7, 1.1))
        return svg(BW, BH, out, defs)
    if name == "field":
        # the meadow seen from nearer: grass up to a thin strip of sky, for games whose
        # animals or things stand in rows up the screen
        defs, out = sky(SKY_TOP, SKY_BOTTOM)
        out += circle(330, 150, 100, "#FFE45C", "#FFC93B", 12)
        out += cloud(700, 130) + cloud(1500, 90, 0.8) + cloud(2000, 170, 1.0)
        out += hill(300, 330, 270, HILL_BACK)
        out += tree(190, 360, 0.8) + tree(2220, 330, 0.75)
        out += hill(700, 690, 700, HILL_FRONT)
        for _ in range(30):
            x = rng.choice([rng.uniform(20, 420), rng.uniform(1980, BW - 20)])
            y = rng.uniform(760, 1040)
            out += flower(x, y, rng.choice([PALETTE["red"], PALETTE["pink"], "#FFFFFF", PALETTE["violet"]]),
                          rng.uniform(0.7, 1.1))
        return svg(BW, BH, out, defs)
    if name == "menu":
        defs, out = meadow_base(rng)
        # toy block towers at the sides, outside the 4:3 safe middle
        bright = iter(PALETTE[c] for c in ("red", "yellow", "blue", "green", "orange",
                                           "pink", "lightBlue", "violet", "yellow", "red"))
        for base_x, heights in ((110, 3), (290, 2), (2000, 2), (2180, 3)):
            for k in range(heights):
                c = next(bright)
                out += chunky(base_x, 880 - 150 - k * 150, 150, 150, 26, c, 10)
        out += tree(560, 700, 0.8) + tree(1860, 700, 0.8)
        return svg(BW, BH, out, defs)
    if name == "end":
        defs, out = sky("#FFC7E4", "#FFF3C4")
        for k in range(16):
            a0, a1 = math.radians(k * 22.5), math.radians(k * 22.5 + 11)
            r = 2000
            out += poly([(1200, 540), (1200 + r * math.cos(a0), 540 + r * math.sin(a0)),
                         (1200 + r * math.cos(a1), 540 + r * math.sin(a1))], "#FFFFFF",
                        extra=' opacity="0.3"')
        out += hill(820, 880, 800, HILL_FRONT)
        for _ in range(120):
            x, y = rng.uniform(0, BW), rng.uniform(0, 820)
            out += rrect(x, y, 34, 18, 5, rng.choice(colours),
                         extra=f' transform="rotate({rng.randint(0, 179)} {f(x + 17)} {f(y + 9)})"')
        for x in (160, 2240):
            out += poly(star_points(x, 300, 70, 30), PALETTE["yellow"], OUTLINE, 8)
        return svg(BW, BH, out, defs)
    # settings: calm, low-contrast block pattern so controls stand out
    out = f'<rect x="0" y="0" width="{BW}" height="{BH}" fill="#CFEAFF"/>\n'
    for row in range(7):
        for col in range(17):
            x = col * 150 + (75 if row % 2 else 0) - 40
            out += rrect(x, row * 160 + 10, 96, 96, 24, "#E2F2FF")
    out += path(f"M0,930 C600,870 1800,990 {BW},920 V{BH + 10} H0 Z", "#A9D8FA", "#8CC6F2", 6)
    return svg(BW, BH, out)


# ---- output ----------------------------------------------------------------

def outputs():
    out = {}
    for name, c in PALETTE.items():
        out[f"Games/Blocks/block_{name}"] = block(c)
    out["Textures/BreakBlocks/block_stage2"] = cracked_block(2)
    out["Textures/BreakBlocks/block_stage3"] = cracked_block(3)
    for who in ("virur", "zozez"):
        for pose in POSES:
            out[f"Games/Characters/{who}{pose}"] = character(who, pose)
    out["misc/firework_spark"] = spark()
    out["misc/confetti"] = confetti()
    out["misc/star"] = star()
    for name in ICONS:
        out[f"UI/button_{name}"] = ui_button(name)
    out["UI/panel"] = panel()
    out["UI/panel_tall"] = panel(900)
    out["UI/toggle_on"] = toggle(True)
    out["UI/toggle_off"] = toggle(False)
    for t in ("clinic", "winter", "fair"):
        out[f"UI/theme_{t}"] = theme(t)
    out["UI/app_icon"] = app_icon()
    for b in ("menu", "end", "meadow", "field", "settings"):
        out[f"Backgrounds/{b}"] = background(b)
    return out


def write_svgs(pictures, argv):
    """Writes {key: svg text} under assets/art (or argv[1]) as KEY.svg; returns 0."""
    root = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
    for key, text in pictures.items():
        dest = os.path.join(root, key + ".svg")
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    print(f"wrote {len(pictures)} SVGs to {os.path.normpath(root)}")
    return 0


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
