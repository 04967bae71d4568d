#!/usr/bin/env python3
"""Writes the scenes of the block games of the play cycle into assets/scenes/:
"BreakBlocks", "BreakByColour", "Torches", "SheepShear", "MatchBlocks".

    python3 tools/assets/gen_block_scenes.py [SCENES_DIR]

Layouts are grids computed here so every piece stays large (>= 160 units), well
apart, and inside x in [-700, 700] (what a 4:3 screen shows of the 1080-high
canvas). The two characters stand small in the bottom corners, where the
dancers appear after the last move.
"""

import json
import os
import sys

PALETTE = {
    "red": "#F2453D", "blue": "#2F7BEA", "green": "#4CC44A", "yellow": "#FFD43B",
    "black": "#3B3B4F", "orange": "#FF9226", "violet": "#9B59D9", "pink": "#FF78B9",
    "brown": "#A8683A",
}
INK = "#2B1F3D"


def obj(name, pos=None, components=(), children=(), tag=None, active=True, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = [pos[0], pos[1], 0]
    if scale is not None:
        o["scale"] = scale
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def picture(key, size, depth, touch=False, color=None, kind="Picture"):
    c = {"type": kind, "picture": key, "size": list(size), "depth": depth}
    if color:
        c["color"] = color
    if touch:
        c["catchTouches"] = True
    return c


def button(target, op):
    return {"type": "Button", "onClick": [{"target": target, "op": op}]}


def label(text, size, font, depth=12):
    return {"type": "Label", "text": text, "size": list(size), "fontSize": font, "color": INK, "depth": depth}


def grid(cols, rows, dx, dy, y0=0):
    """Centres of a cols x rows grid, row by row from the top, centred on (0, y0)."""
    out = []
    for r in range(rows):
        for c in range(cols):
            out.append((round((c - (cols - 1) / 2) * dx), round(y0 + ((rows - 1) / 2 - r) * dy)))
    return out


def characters():
    # Small, in the bottom corners, clear of the pieces.
    return [
        obj("Virur", (-600, -330), [picture("Games/Characters/virur", (180, 270), 5, kind="Sprite"),
                                    {"type": "Animator", "bobHeight": 18, "period": 1.4}], tag="Player"),
        obj("Zozez", (600, -330), [picture("Games/Characters/zozez", (180, 270), 5, kind="Sprite"),
                                   {"type": "Animator", "bobHeight": 18, "period": 1.6}], tag="Player"),
    ]


def background():
    return obj("Background", (0, 0), [picture("Backgrounds/meadow", (2400, 1080), -100)])


def speaker(target, op):
    return obj("Speaker", (-610, 400), [picture("UI/button_speaker", (150, 150), 14, touch=True),
                                        button(target, op)])


def burst(name, pos, colors, pic="misc/confetti", count=16):
    return obj(name, pos, [{"type": "ParticleBurst", "count": count, "picture": pic, "colors": colors,
                            "speedMin": 220, "speedMax": 520, "gravity": 700, "lifetime": 0.8,
                            "sizeStart": 34, "sizeEnd": 10, "depth": 30}], active=False)


def audio(name, clip=None, group="voice"):
    c = {"type": "AudioSource", "group": group}
    if clip:
        c["clip"] = clip
    return obj(name, None, [c])


def scene(ui_children, controller_components, controller_children, note):
    return {"objects": [
        obj("UI Root", None, [], [background()] + ui_children + characters()),
        obj("_GameController", None, controller_components, controller_children, tag="GameController"),
        obj("_LevelLoader", None, [{"type": "LevelLoader"}]),
        obj("_Note", None, [{"type": "Note", "text": note}]),
    ]}


def breaking(name, block_type, colours, size, spots, controller, extra_ui, fields, note):
    blocks, bursts = [], []
    for i, (colour, (x, y)) in enumerate(zip(colours, spots)):
        bname = f"Block_{colour}_{sum(1 for c in colours[:i + 1] if c == colour)}"
        path = f"UI Root/Blocks/{bname}"
        burst_path = f"UI Root/Bursts/{bname}"
        blocks.append(obj(bname, (x, y), [
            picture("Games/BreakBlocks/block_whole", (size, size), 10, touch=True, color=PALETTE[colour]),
            button(path, "BlockTappedButton"),
            {"type": block_type, "id": colour, "particles": burst_path},
        ]))
        bursts.append(burst(bname, (x, y), [PALETTE[colour], "#FFFFFF", INK]))
    ui = [obj("Blocks", None, [], blocks), obj("Bursts", None, [], bursts)] + extra_ui
    comp = dict({"type": controller, "soundfx": "_GameController/HitSound",
                 "narration": "_GameController/Narration"}, **fields)
    return scene(ui, [comp], [audio("Narration"), audio("HitSound", "SoundFx/hit", "effects")], note)


def break_blocks():
    colours = ["red", "blue", "green", "yellow", "orange", "violet", "pink", "black"]
    return breaking("BreakBlocks", "BlockTapped", colours, 190, grid(4, 2, 240, 260, -10), "BreakBlock_Manager", [],
                    {}, "Tap any block three times to break it; five broken blocks finish the game.")


def break_by_colour():
    # Three of each colour, mixed so no colour sits in one row.
    colours = ["red", "blue", "green", "yellow", "black",
               "yellow", "black", "red", "blue", "green",
               "green", "yellow", "blue", "black", "red"]
    ui = [obj("GameMessage", (40, 400), [label("", (1100, 110), 56)]),
          speaker("_GameController", "PlayGameMessage")]
    return breaking("BreakByColour", "BlockTapColor", colours, 160, grid(5, 3, 215, 210, 0), "BreakByColor_Manager",
                    ui, {"gameMessage": "UI Root/GameMessage"},
                    "Only blocks of the drawn colour break; three of them finish the game.")


def torches():
    pieces = []
    for i, (x, y) in enumerate(grid(5, 2, 210, 325, -12)):
        name = f"Torch_{i + 1}"
        pieces.append(obj(name, (x, y), [picture("Games/Torches/torch", (170, 270), 10, touch=True),
                                         button(f"UI Root/Torches/{name}", "TorchPressed"),
                                         {"type": "Torch_On"}]))
    ui = [obj("Torches", None, [], pieces),
          obj("GameMessage", (40, 400), [label("", (1000, 110), 64)]),
          speaker("_GameController", "PlayUserMessage")]
    comp = {"type": "Torch_Manager", "gameMessage": "UI Root/GameMessage", "narration": "_GameController/Narration"}
    return scene(ui, [comp], [audio("Narration")], "Light as many torches as the game asks; each is counted aloud.")


def sheep_shear():
    sheep, bursts = [], []
    for i, (x, y) in enumerate(grid(3, 3, 290, 210, -10)):
        name = f"Sheep_{i + 1}"
        sheep.append(obj(name, (x, y), [picture("Games/SheepShear/sheep", (220, 175), 10, touch=True),
                                        button(f"UI Root/Sheep/{name}", "BlockTappedButton"),
                                        {"type": "SheepTapped", "particles": f"UI Root/Bursts/{name}"}]))
        bursts.append(burst(name, (x, y), ["#FFFFFF", "#F8F6EF"], pic="misc/wool_tuft", count=18))
    ui = [obj("Sheep", None, [], sheep), obj("Bursts", None, [], bursts),
          obj("GameMessage", (40, 400), [label("", (1000, 110), 64)]),
          obj("ScoreText", (600, 130), [label("0", (200, 180), 150)]),
          speaker("_GameController", "PlayUserMessage")]
    comp = {"type": "SheepShear_Manager", "soundfx": "_GameController/Shears",
            "narration": "_GameController/Narration", "gameMessage": "UI Root/GameMessage",
            "scoreText": "UI Root/ScoreText"}
    return scene(ui, [comp], [audio("Narration"), audio("Shears", "SoundFx/shear", "effects")],
                 "Shear as many sheep as the game asks; the number on the right counts them.")


def match_blocks():
    # Eight pairs, laid so no pair sits side by side.
    kinds = ["red", "blue", "green", "yellow",
             "orange", "violet", "pink", "brown",
             "green", "red", "brown", "blue",
             "pink", "yellow", "violet", "orange"]
    pieces = []
    for i, (kind, (x, y)) in enumerate(zip(kinds, grid(4, 4, 220, 220, 0))):
        name = f"Pair_{kind}_{1 if kinds.index(kind) == i else 2}"
        pieces.append(obj(name, (x, y), [
            picture(f"Games/Blocks/block_{kind}", (170, 170), 10, touch=True),
            button(f"UI Root/Blocks/{name}", "BlockPressed"),
            {"type": "MatchBlock_Block", "id": kind},
            {"type": "Animator", "enabled": False, "swingDegrees": 12, "period": 0.45},
        ]))
    ui = [obj("Blocks", None, [], pieces)]
    comp = {"type": "MatchBlocks_Manager", "soundfx": "_GameController/TapSound"}
    return scene(ui, [comp], [audio("TapSound", "SoundFx/tap", "effects")],
                 "Tap two blocks of the same colour; eight pairs finish the game.")


SCENES = {"BreakBlocks": break_blocks, "BreakByColour": break_by_colour, "Torches": torches,
          "SheepShear": sheep_shear, "MatchBlocks": match_blocks}


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes")
    for name, make in SCENES.items():
        with open(os.path.join(root, name + ".json"), "w", encoding="utf-8", newline="\n") as fh:
            json.dump(make(), fh, indent=2)
            fh.write("\n")
    print(f"wrote {len(SCENES)} scenes to {os.path.normpath(root)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
