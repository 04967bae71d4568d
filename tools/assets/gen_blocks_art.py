#!/usr/bin/env python3
"""Writes the pictures of the tap-to-break, torch, sheep and pairs games into
assets/art/, in the shared style of gen_art.py (see assets/art/STYLE.md).

    python3 tools/assets/gen_blocks_art.py [ART_DIR]
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import (write_svgs, OUTLINE, PALETTE, STROKE, bottom_band, circle, ellipse, mix, path, poly,  # noqa: E402
                     rrect, shade, svg)

WOOD = PALETTE["brown"]
METAL = "#6E6A80"
FLAME_OUT, FLAME_MID, FLAME_IN = PALETTE["orange"], PALETTE["yellow"], "#FFF6C8"
WOOL = "#F8F6EF"
SKIN = "#FFC7B0"  # a shorn sheep's pink
FACE = "#3B3B4F"


def whole_block():
    # The uncracked block in the neutral near-white of the crack stages, so one
    # tinted picture per block lines up exactly with block_stage2/3.
    out = rrect(10, 10, 180, 180, 30, "#F4F4F4")
    out += bottom_band(10, 10, 180, 180, 30, 140, "#C8CAD2")
    out += rrect(33, 28, 81, 18, 9, "#FFFFFF", extra=' opacity="0.7"')
    out += circle(136, 37, 9, "#FFFFFF", extra=' opacity="0.7"')
    out += rrect(10, 10, 180, 180, 30, "none", OUTLINE)
    return svg(200, 200, out)


def torch(lit):
    """A wall torch: wooden handle, metal cup; lit, a big three-tone flame."""
    w, h = 170, 270
    out = ""
    if lit:
        # Glow first, behind everything: a white halo round a solid cream disc (a see-through
        # yellow over the blue sky reads green).
        out += circle(85, 80, 80, "#FFFFFF", extra=' opacity="0.45"')
        out += circle(85, 80, 62, "#FFF1B8")
        out += path("M85,8 C120,48 138,78 126,108 C118,128 100,136 85,136 C70,136 52,128 44,108 "
                    "C32,78 52,50 85,8 Z", FLAME_OUT, OUTLINE, STROKE)
        out += path("M85,44 C106,70 114,90 106,110 C100,122 92,126 85,126 C78,126 70,122 64,110 "
                    "C56,90 66,70 85,44 Z", FLAME_MID)
        out += path("M85,78 C96,92 100,104 94,114 C91,119 88,121 85,121 C82,121 79,119 76,114 "
                    "C70,104 74,92 85,78 Z", FLAME_IN)
    else:
        # A cold wick standing well out of the cup (charred cloth wrapped round the stick),
        # with a curl of smoke, so an unlit torch plainly waits to be lit.
        out += path("M64,126 C62,96 68,66 85,58 C102,66 108,96 106,126 Z", "#6A5A66", OUTLINE, STROKE)
        out += path("M68,102 Q85,94 102,102", stroke=OUTLINE, sw=5)
        out += path("M67,82 Q85,74 103,82", stroke=OUTLINE, sw=5)
        out += circle(85, 66, 6, "#9A8A94")
        out += path("M88,48 C100,38 74,30 86,20 C94,12 84,10 90,6", stroke="#9C98AE", sw=12)
    # Handle: a long tapered stick with a shaded side.
    out += poly([(66, 150), (104, 150), (96, 262), (74, 262)], WOOD, OUTLINE, STROKE)
    out += poly([(90, 154), (100, 154), (94, 258), (86, 258)], shade(WOOD))
    # Cup: a chunky metal bowl with a band.
    out += path("M34,118 H136 L120,162 H50 Z", METAL, OUTLINE, STROKE)
    out += rrect(44, 126, 82, 12, 6, "#FFFFFF", extra=' opacity="0.35"')
    out += rrect(28, 108, 114, 22, 11, mix(METAL, "#FFFFFF", 0.25), OUTLINE, STROKE)
    return svg(w, h, out)


def sheep(shorn):
    """A side-on sheep: fluffy wool cloud, or a thin pink body once shorn."""
    w, h = 240, 190
    out = ""
    # Legs first, so the body covers their tops.
    for x in (70, 100, 150, 180):
        out += rrect(x - 10, 120, 20, 60, 10, FACE, OUTLINE, 6)
    if shorn:
        out += ellipse(125, 108, 78, 46, SKIN, OUTLINE, STROKE)
        out += ellipse(125, 128, 60, 16, mix(SKIN, OUTLINE, 0.18))
        # A little leftover tuft on top.
        out += circle(120, 62, 14, WOOL, OUTLINE, 6)
        out += circle(138, 66, 11, WOOL, OUTLINE, 6)
    else:
        puffs = [(62, 92, 32), (92, 66, 34), (130, 58, 36), (168, 70, 32), (190, 100, 30),
                 (170, 130, 30), (128, 138, 32), (86, 132, 30), (120, 100, 46)]
        for cx, cy, r in puffs:
            out += circle(cx, cy, r + 4, OUTLINE)
        for cx, cy, r in puffs:
            out += circle(cx, cy, r, WOOL)
        out += ellipse(118, 122, 62, 16, "#DCD8CC")
        out += circle(104, 70, 10, "#FFFFFF", extra=' opacity="0.8"')
    # Head: a dark oval with eyes and ears, at the front (left); the ears stick out
    # sideways from under the head so both show.
    out += ellipse(18, 78, 16, 9, FACE, OUTLINE, 6, extra=' transform="rotate(25 18 78)"')
    out += ellipse(72, 74, 16, 9, FACE, OUTLINE, 6, extra=' transform="rotate(-25 72 74)"')
    out += ellipse(44, 92, 30, 36, FACE, OUTLINE, STROKE)
    out += circle(34, 84, 7, "#FFFFFF")
    out += circle(33, 85, 3.5, OUTLINE)
    out += circle(54, 84, 7, "#FFFFFF")
    out += circle(53, 85, 3.5, OUTLINE)
    out += path("M36,108 Q44,114 52,108", stroke="#FFFFFF", sw=4)
    if not shorn:
        # A woolly fringe across the top of the head, joined to the fleece behind.
        for cx, cy, r in ((32, 62, 11), (46, 57, 12), (60, 61, 11)):
            out += circle(cx, cy, r + 3, OUTLINE)
        for cx, cy, r in ((32, 62, 11), (46, 57, 12), (60, 61, 11)):
            out += circle(cx, cy, r, WOOL)
    return svg(w, h, out)


def wool_tuft():
    # White and outline-free so a burst can tint it.
    out = circle(24, 28, 12, "#FFFFFF") + circle(38, 24, 12, "#FFFFFF") + circle(31, 16, 11, "#FFFFFF")
    return svg(64, 48, out)


def outputs():
    return {
        "Games/BreakBlocks/block_whole": whole_block(),
        "Games/Torches/torch": torch(False),
        "Textures/Torches/torch_on": torch(True),
        "Games/SheepShear/sheep": sheep(False),
        "Textures/SheepShear/sheep-shaved": sheep(True),
        "misc/wool_tuft": wool_tuft(),
    }


def main(argv):
    return write_svgs(outputs(), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
