#!/usr/bin/env python3
"""Writes the material files of the battle field into assets/Materials/.

A material is a tiny JSON text: an 8-bit RGBA colour, an optional texture load
path (tinted by the colour) and the texture's starting offset. The three ball
colours are fixed by the game's rules; the rest are chosen to read well on a
small phone screen: saturated, warm and clearly apart from one another.
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Materials")

MATERIALS = {
    # Balls: the player's, the opponent's and the big fever ball.
    "Canon": {"color": [231, 45, 45, 255]},
    "YellowBot": {"color": [238, 231, 28, 255]},
    "BiggerBall": {"color": [57, 111, 188, 255]},
    # Field.
    "TowerPlayer": {"color": [246, 226, 196, 255]},
    "TowerBot": {"color": [255, 206, 84, 255]},
    "Ground": {"color": [98, 196, 54, 255]},
    "Gate": {"color": [0, 224, 255, 140]},
    "CannonBarrel": {"color": [58, 62, 76, 255]},
    "Plinth": {"color": [150, 146, 160, 255]},
    "Water": {"color": [36, 150, 238, 255], "texture": "Textures/water"},
    # Effects: the aiming preview and the smoke puffs.
    "Trajectory": {"color": [255, 255, 255, 255]},
    "Smoke": {"color": [236, 236, 240, 200]},
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, values in MATERIALS.items():
        material = {"color": values["color"]}
        if "texture" in values:
            material["texture"] = values["texture"]
        material["offset"] = [0, 0]
        with open(os.path.join(OUT, name + ".mat"), "w", encoding="utf-8") as f:
            f.write(json.dumps(material) + "\n")


if __name__ == "__main__":
    main()
