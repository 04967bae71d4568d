#!/usr/bin/env python3
"""Writes the scenes of the placing games and the grid-copy block templates.

    python3 tools/assets/gen_scenes_placing.py [ASSETS_DIR]

Layouts are kept here as numbers so the seven scenes share one set of rules:
pieces draw above the places they are dropped on (depth), pieces and places
share "UI Root" as their parent (a snap copies the local position), what
matters stays inside x -700..700, and a shuffler listed before the pieces
moves them before their drag items record where they start.
Outputs are committed; edit the numbers here, not the JSON.
"""

import json
import os
import sys

PLACE_DEPTH, PIECE_DEPTH, BOARD_DEPTH = 2, 10, 0
GRID_COLOURS = ["violet", "white", "yellow", "orange", "black", "pink", "green", "blue", "red"]


def obj(name, pos=None, components=(), children=(), tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if pos is not None:
        o["position"] = [pos[0], pos[1], 0]
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def picture(key, size, depth, touch=False, kind="Picture"):
    c = {"type": kind, "picture": key, "size": list(size), "depth": depth}
    if touch:
        c["catchTouches"] = True
    return c


def place(name, pos, key, size, pid):
    return obj(name, pos, [picture(key, size, PLACE_DEPTH, True), {"type": "Surface_Generic", "id": pid}])


def piece(name, pos, key, size, pid, **flags):
    drag = {"type": "Custom_Drag", "id": pid}
    drag.update(flags)
    return obj(name, pos, [picture(key, size, PIECE_DEPTH, True), drag])


def character(name, pos, size):
    pic = "Games/Characters/" + name.lower()
    return obj(name, pos, [picture(pic, size, 5, kind="Sprite"),
                           {"type": "Animator", "bobHeight": 20, "period": 1.4}], tag="Player")


def speaker(pos):
    return obj("Speaker", pos, [
        picture("UI/button_speaker", (150, 150), 30, True),
        {"type": "Button", "onClick": [{"target": "UI Root/Speaker", "op": "Play_UserMessage"}]},
        {"type": "Speaker_UserMessage", "userMessage": "_Instruction"}])


def scene(ui_children, controller, instruction, shuffle=(), audio=("narration", "soundfx"),
          drop_sound="SoundFx/place"):
    """A whole scene: shuffler, UI Root, controller with its players, instruction, level loader."""
    players = []
    for field in audio:
        clip = drop_sound if field == "soundfx" else None
        a = {"type": "AudioSource", "group": "effects" if field == "soundfx" else "voice"}
        if clip:
            a["clip"] = clip
        players.append(obj(field.capitalize(), components=[a]))
    ctrl = dict(controller)
    for field in audio:
        ctrl[field] = "_GameController/" + field.capitalize()
    objects = []
    if shuffle:
        objects.append(obj("_Shuffle", components=[{
            "type": "Custom_RandomOrder", "objectsToMove": ["UI Root/" + n for n in shuffle],
            "randomizeNow": True}]))
    background = obj("Background", (0, 0), [picture("Backgrounds/meadow", (2400, 1080), -100)])
    objects.append(obj("UI Root", children=[background] + ui_children))
    objects.append(obj("_GameController", components=[ctrl], children=players, tag="GameController"))
    objects.append(obj("_Instruction", components=[{
        "type": "AudioSource", "clip": instruction, "group": "voice", "playOnAwake": True}]))
    objects.append(obj("_LevelLoader", components=[{"type": "LevelLoader"}]))
    return {"objects": objects}


# ---- the scenes --------------------------------------------------------------

def grid_copy():
    cells = [["red", "yellow", "blue"], ["green", "white", "orange"], ["violet", "pink", "black"]]
    ui = [obj("Board", (0, 110), [picture("Games/GridCopy/board", (660, 660), BOARD_DEPTH)]),
          # The tray spans exactly what a 4:3 screen shows, so it is never cut off there; the
          # game puts the pieces from x -622 to 638.
          obj("Tray", (0, -398), [picture("Games/GridCopy/tray", (1440, 216), BOARD_DEPTH)])]
    for r, row in enumerate(cells):
        for c, colour in enumerate(row):
            ui.append(place("Cell_" + colour, (-210 + 210 * c, 320 - 210 * r),
                            "Games/GridCopy/cell_" + colour, (190, 190), colour))
    ui += [character("Virur", (-545, 110), (230, 345)), character("Zozez", (545, 110), (230, 345)),
           speaker((620, 420))]
    return scene(ui, {"type": "CopyGrid_Manager"}, "Lines/UserMessages/GridCopy", audio=("soundfx",))


def block_template(colour):
    return {"object": obj("flat_" + colour, components=[
        picture("Games/Blocks/block_" + colour, (164, 164), PIECE_DEPTH, True),
        {"type": "Custom_Drag", "id": colour, "sendGameObject": True, "matchPosition": True},
        {"type": "SlotID"}])}


SHAPES = ["circle", "square", "triangle", "star", "heart", "diamond", "moon"]


def shape_board():
    holes = [(-390, 320), (-130, 320), (130, 320), (390, 320), (-260, 110), (0, 110), (260, 110)]
    spots = [(-450, -170), (-150, -170), (150, -170), (450, -170), (-300, -380), (0, -380), (300, -380)]
    order = ["star", "circle", "moon", "triangle", "heart", "square", "diamond"]  # pieces, before the shuffle
    ui = [obj("Board", (0, 215), [picture("Games/ShapeBoard/board", (1100, 480), BOARD_DEPTH)])]
    for s, pos in zip(SHAPES, holes):
        ui.append(place("Hole_" + s, pos, "Games/ShapeBoard/hole_" + s, (180, 180), s))
    names = []
    for s, pos in zip(order, spots):
        ui.append(piece("Shape_" + s, pos, "Games/ShapeBoard/" + s, (170, 170), s,
                        audioWhenDragged=True, matchPosition=True))
        names.append("Shape_" + s)
    ui += [character("Virur", (-625, -280), (180, 270)), character("Zozez", (625, -280), (180, 270)),
           speaker((620, 420))]
    return scene(ui, {"type": "ShapeBoard_Manager"}, "Lines/UserMessages/ShapeBoard", shuffle=names)


def cubes(chests, cube_colours, spots, kind, controller, size, instruction):
    ui = []
    for colour, pos in chests:
        ui.append(place(f"{kind.capitalize()}_{colour}", pos, f"Games/{'CubesToChests' if kind == 'chest' else 'CubesToFurnaces'}/{kind}_{colour}",
                        size, colour))
    names = []
    for k, (colour, pos) in enumerate(zip(cube_colours, spots)):
        n = f"Cube_{k + 1}_{colour}"
        ui.append(piece(n, pos, "Games/Blocks/block_" + colour, (160, 160), colour,
                        audioWhenDragged=True, destroyMe=True))
        names.append(n)
    return ui, names


def cubes_to_chests():
    chests = [("red", (-390, 170)), ("blue", (0, 170)), ("yellow", (390, 170))]
    colours = ["red", "blue", "yellow", "blue", "yellow", "red"]
    spots = [(-560 + 224 * k, -300) for k in range(6)]
    ui, names = cubes(chests, colours, spots, "chest", "CubesToChests", (300, 280),
                      "Lines/UserMessages/CubesToChests")
    ui += [character("Virur", (-630, -40), (180, 270)), character("Zozez", (630, -40), (180, 270)),
           speaker((620, 420))]
    return scene(ui, {"type": "CubesToChests"}, "Lines/UserMessages/CubesToChests", shuffle=names)


def cubes_to_furnaces():
    furnaces = [("red", (-450, 215)), ("blue", (-150, 215)), ("green", (150, 215)), ("yellow", (450, 215))]
    colours = ["green", "red", "yellow", "blue", "blue", "yellow", "red", "green"]
    spots = [(x, y) for y in (-140, -370) for x in (-450, -150, 150, 450)]
    ui, names = cubes(furnaces, colours, spots, "furnace", "CubeFurnace_Manager", (240, 280),
                      "Lines/UserMessages/CubesToFurnaces")
    ui += [character("Virur", (-630, -255), (170, 255)), character("Zozez", (630, -255), (170, 255)),
           speaker((620, 420))]
    return scene(ui, {"type": "CubeFurnace_Manager"}, "Lines/UserMessages/CubesToFurnaces", shuffle=names)


def fix_house():
    ui = [obj("Wall", (-300, -120), [picture("Games/FixHouse/wall", (600, 420), BOARD_DEPTH)])]
    places = [("roof", (-300, 205), (640, 230)), ("door", (-300, -230), (150, 200)),
              ("window", (-470, 0), (150, 150)), ("window", (-130, 0), (150, 150)),
              ("window", (-470, -220), (150, 150)), ("window", (-130, -220), (150, 150))]
    for k, (pid, pos, size) in enumerate(places):
        ui.append(place(f"Place_{k + 1}_{pid}", pos, "Games/FixHouse/ghost_" + pid, size, pid))
    parts = [("roof", (390, 375), (640, 230)), ("door", (230, 80), (150, 200)),
             ("window", (430, 90), (150, 150)), ("window", (620, 90), (150, 150)),
             ("window", (330, -170), (150, 150)), ("window", (560, -170), (150, 150))]
    names = []
    for k, (pid, pos, size) in enumerate(parts):
        n = f"Part_{k + 1}_{pid}"
        ui.append(piece(n, pos, "Games/FixHouse/" + pid, size, pid, matchPosition=True))
        names.append(n)
    ui += [character("Virur", (260, -400), (160, 240)), character("Zozez", (560, -400), (160, 240)),
           speaker((-620, 440))]
    # The roof is much wider than the rest, so only the small parts swap places.
    return scene(ui, {"type": "FixHouse_Manager"}, "Lines/UserMessages/FixHouse", shuffle=names[1:],
                 audio=("soundfx",))


ARMOUR = [("helmet", (-200, 265), (220, 180)), ("chestplate", (-200, 25), (300, 240)),
          ("leggings", (-200, -195), (200, 190)), ("boots", (-200, -370), (240, 150))]


def armour(who):
    ui = [obj("Kid", (-200, -40), [picture("Games/Armour/" + who, (360, 820), BOARD_DEPTH)])]
    for pid, pos, size in ARMOUR:
        ui.append(place("Place_" + pid, pos, "Games/Armour/ghost_" + pid, size, pid))
    spots = [(240, 250), (520, 250), (260, -150), (520, -150)]
    names = []
    for (pid, _, size), pos in zip(ARMOUR, spots):
        ui.append(piece("Armour_" + pid, pos, "Games/Armour/" + pid, size, pid, matchPosition=True))
        names.append("Armour_" + pid)
    ui += [character("Virur", (-570, -160), (200, 300)), character("Zozez", (390, -400), (150, 225)),
           speaker((620, 420))]
    line = "Lines/UserMessages/Armour_" + ("Boy" if who == "boy" else "Girl")
    return scene(ui, {"type": "AddArmour_Manager"}, line, shuffle=names, audio=("soundfx",))


def fix_animals():
    # Each head's place sits against the front shoulder of its body's place, so the two
    # dashed ghosts read as one animal; the body's place (later, so on top) keeps the
    # small overlap of their boxes.
    places = [("dhead", (-540, 60), "ghost_head", (220, 200)), ("dbody", (-330, -40), "ghost_body", (320, 220)),
              ("cbody", (330, -40), "ghost_body", (320, 220)), ("chead", (540, 60), "ghost_head", (220, 200))]
    ui = []
    for pid, pos, key, size in places:
        ui.append(place("Place_" + pid, pos, "Games/FixAnimals/" + key, size, pid))
    parts = [("cbody", (-540, -360), "cow_body", (320, 220)), ("dhead", (-200, -360), "dog_head", (220, 200)),
             ("chead", (200, -360), "cow_head", (220, 200)), ("dbody", (540, -360), "dog_body", (320, 220))]
    names = []
    for pid, pos, key, size in parts:
        ui.append(piece("Part_" + pid, pos, "Games/FixAnimals/" + key, size, pid, sendID=True,
                        matchPosition=True))
        names.append("Part_" + pid)
    ui += [character("Virur", (-200, 320), (180, 270)), character("Zozez", (200, 320), (180, 270)),
           speaker((620, 420))]
    return scene(ui, {"type": "FixAnimals"}, "Lines/UserMessages/FixAnimals", shuffle=names,
                 audio=("soundfx",), drop_sound="SoundFx/hit")


def outputs():
    out = {
        "scenes/GridCopy.json": grid_copy(),
        "scenes/ShapeBoard.json": shape_board(),
        "scenes/CubesToChests.json": cubes_to_chests(),
        "scenes/CubesToFurnaces.json": cubes_to_furnaces(),
        "scenes/FixHouse.json": fix_house(),
        "scenes/Armour_Boy.json": armour("boy"),
        "scenes/Armour_Girl.json": armour("girl"),
        "scenes/FixAnimals.json": fix_animals(),
    }
    for c in GRID_COLOURS:
        out[f"templates/Games/GridCopy/flat_{c}.json"] = block_template(c)
    return out


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                      "assets")
    outs = outputs()
    for rel, doc in outs.items():
        dest = os.path.join(root, rel)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w", encoding="utf-8", newline="\n") as fh:
            json.dump(doc, fh, indent=2)
            fh.write("\n")
    print(f"wrote {len(outs)} files to {os.path.normpath(root)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
