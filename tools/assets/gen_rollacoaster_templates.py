#!/usr/bin/env python3
"""Writes the roller coaster's cars and fireworks points into assets/templates/.

    python3 tools/assets/gen_rollacoaster_templates.py [TEMPLATE_DIR]

For each number of children n from 4 to 10: "Games/RollacoasterKids/<n>_Kids",
the train of n cars with a hidden child in each and the start button, and
"Games/RollacoasterKids/Rollacoaster_particles_<n>", one fireworks point over
each child (its local position is the child's place in the scene). The train
stands on the straight rail of the track picture, whose top edge is at y = -23.
"""

import json
import os
import sys

KIDS_LOOKS = 5
RAIL_TOP = -23
TRAIN_WIDTH = 1300


def layout(n):
    """Per car: x, the car's centre y and size, the child's centre y and size."""
    pitch = min(190, TRAIN_WIDTH / n)
    car_w = round(pitch * 0.92)
    car_h = round(car_w * 0.95)
    car_y = RAIL_TOP + car_h / 2 - car_h * 8 / 190
    car_top = car_y + car_h / 2 - car_h * 28 / 190
    kid_w = round(pitch * 0.8)
    kid_h = round(kid_w * 1.2)
    kid_y = car_top + kid_h / 2 - kid_h * 40 / 240
    xs = [round((i - (n - 1) / 2) * pitch) for i in range(n)]
    return xs, round(car_y), (car_w, car_h), round(kid_y), (kid_w, kid_h)


def car_template(n):
    xs, car_y, car_size, kid_y, kid_size = layout(n)
    children = []
    for i, x in enumerate(xs):
        children.append({"name": f"Car_{i + 1}", "position": [x, car_y], "components": [
            {"type": "Picture", "picture": "Games/RollacoasterKids/car", "size": list(car_size), "depth": 7}]})
    for i, x in enumerate(xs):
        children.append({"name": f"Kid_{i + 1}", "position": [x, kid_y], "active": False, "components": [
            {"type": "Picture", "picture": f"Games/RollacoasterKids/kid_{i % KIDS_LOOKS + 1}",
             "size": list(kid_size), "depth": 6}]})
    children.append({"name": "StartButton", "position": [0, -190], "components": [
        {"type": "Picture", "picture": "UI/button_play", "size": [170, 170], "depth": 10, "catchTouches": True},
        {"type": "Button", "onClick": [{"target": "Coaster", "op": "StartButtonPressed"}]},
        {"type": "TweenScale", "style": "pingpong", "from": [1, 1, 1], "to": [1.1, 1.1, 1], "duration": 0.6}]})
    return {"object": {"name": "Coaster", "components": [{
        "type": "Custom_ShowNumberBoxes",
        "objectsToCount": [f"Coaster/Kid_{i + 1}" for i in range(n)],
        "startButtonTween": "Coaster/StartButton"}], "children": children}}


def particles_template(n):
    xs, _, _, kid_y, _ = layout(n)
    return {"object": {"name": "CoasterSparks", "tag": "ParticlePositions", "components": [{
        "type": "Rollacoaster_Particles", "particles": [f"CoasterSparks/Point_{i + 1}" for i in range(n)]}],
        "children": [{"name": f"Point_{i + 1}", "position": [x, kid_y]} for i, x in enumerate(xs)]}}


def write(root, key, data):
    dest = os.path.join(root, key + ".json")
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    with open(dest, "w", encoding="utf-8", newline="\n") as fh:
        json.dump(data, fh, indent=2)
        fh.write("\n")


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates")
    for n in range(4, 11):
        write(root, f"Games/RollacoasterKids/{n}_Kids", car_template(n))
        write(root, f"Games/RollacoasterKids/Rollacoaster_particles_{n}", particles_template(n))
    print(f"wrote 14 templates to {os.path.normpath(root)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
