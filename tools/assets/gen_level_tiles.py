#!/usr/bin/env python3
"""Writes a tile for each game of the play cycle into assets/art/Games/<scene>/tile.svg:
the game's own pieces, read from the pictures the other generators wrote, set in
the shared tile frame of gen_art.py. The level stepper shows them.

    python3 tools/assets/gen_level_tiles.py [ART_DIR]

Run it after the generators whose pictures it borrows.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_art import write_svgs, tile  # noqa: E402

# scene -> (tile colour, [(picture, x, y, w, h)]): each picture fitted into its box
# (inside the tile's 180 x 180 face at 10..190), later ones in front.
TILES = {
    "BreakByColour": ("#FFE0E0", [("Blocks/block_red", 30, 36, 70, 70), ("Blocks/block_blue", 100, 36, 70, 70),
                                  ("Blocks/block_red", 65, 100, 70, 70)]),
    "FeedVirur": ("#FFF1C7", [("Characters/virur", 24, 26, 100, 150), ("FeedVirur/apple", 108, 86, 72, 72)]),
    "ShapeBoard": ("#E4F3FF", [("ShapeBoard/star", 26, 30, 84, 84), ("ShapeBoard/heart", 92, 88, 84, 84)]),
    "MatchBlocks": ("#E3F7DC", [("Blocks/block_green", 30, 60, 70, 70), ("Blocks/block_green", 100, 60, 70, 70)]),
    "SheepShear": ("#E3F7DC", [("SheepShear/sheep", 26, 40, 148, 120)]),
    "Armour_Boy": ("#E4F3FF", [("Armour/boy", 30, 22, 80, 166), ("Armour/helmet", 104, 40, 72, 72)]),
    "FixHouse": ("#FFF1C7", [("FixHouse/wall", 34, 84, 132, 92), ("FixHouse/roof", 22, 34, 156, 60),
                             ("FixHouse/door", 80, 112, 40, 52)]),
    "Armour_Girl": ("#FFE3F1", [("Armour/girl", 30, 22, 80, 166), ("Armour/helmet", 104, 40, 72, 72)]),
    "CubesToChests": ("#FFF1C7", [("CubesToChests/chest_red", 24, 64, 120, 110),
                                  ("Blocks/block_red", 118, 30, 56, 56)]),
    "CubesToFurnaces": ("#FFE0E0", [("CubesToFurnaces/furnace_red", 30, 36, 110, 136),
                                    ("Blocks/block_red", 122, 110, 52, 52)]),
    "DogFood": ("#E3F7DC", [("DogFood/dog", 22, 26, 140, 126), ("DogFood/bone_red", 110, 112, 70, 70)]),
    "FixAnimals": ("#FFE3F1", [("FixAnimals/cow_head", 30, 40, 140, 128)]),
    "Torches": ("#FFF1C7", [("Torches/torch", 34, 38, 80, 130), ("Torches/torch", 96, 38, 80, 130)]),
    "BreakBlocks": ("#E4F3FF", [("BreakBlocks/block_whole", 26, 40, 80, 80),
                                ("../Textures/BreakBlocks/block_stage3", 94, 90, 80, 80)]),
    "GridCopy": ("#F1E6FF", [("GridCopy/cell_red", 40, 40, 60, 60), ("GridCopy/cell_blue", 100, 40, 60, 60),
                             ("GridCopy/cell_yellow", 40, 100, 60, 60), ("GridCopy/cell_green", 100, 100, 60, 60)]),
    "FeedChickens": ("#E3F7DC", [("FeedChickens/chicken", 22, 28, 120, 120), ("FeedChickens/corn", 112, 92, 70, 80)]),
}


def fitted(root, key, x, y, w, h):
    text = open(os.path.join(root, "Games", key + ".svg"), encoding="utf-8").read()
    m = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', text)
    if not m:
        raise SystemExit(f"{key}: no viewBox")
    vw, vh = float(m.group(1)), float(m.group(2))
    s = min(w / vw, h / vh)
    # centred in its box
    tx, ty = x + (w - vw * s) / 2, y + (h - vh * s) / 2
    body = text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return f'<g transform="translate({tx:.1f} {ty:.1f}) scale({s:.4f})">{body}</g>\n'


def outputs(root):
    return {f"Games/{scene}/tile": tile(bg, "".join(fitted(root, *p) for p in pieces))
            for scene, (bg, pieces) in TILES.items()}


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
    return write_svgs(outputs(root), argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
