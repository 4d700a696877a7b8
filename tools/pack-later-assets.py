#!/usr/bin/env python3
"""pack-later-assets.py: the browser build's package of the assets that its first screen
does not need (see cmake/WebAssets.cmake), fetched by the page after the first frame.

Writes PACKAGE, the files' bytes one after another, and INDEX, the JSON list that the
game reads from its first package (engine/assets/AssetPackage.h); each file's bytes begin
where the one before it ends:
  {"size": N, "files": [{"path": "Sounds/shoot.wav", "size": 3644}, ...]}
Paths are relative to ROOT, in the order given. Files are rewritten only when their
bytes change, so an unchanged package does not relink the game.

Usage: pack-later-assets.py PACKAGE INDEX ROOT FILE...
"""
import json
import os
import sys


def write_if_changed(path, data):
    try:
        with open(path, "rb") as old:
            if old.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as out:
        out.write(data)


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    package, index, root, files = argv[0], argv[1], argv[2], argv[3:]
    blob = bytearray()
    entries = []
    for name in files:
        with open(os.path.join(root, name), "rb") as source:
            data = source.read()
        entries.append({"path": name, "size": len(data)})
        blob += data
    write_if_changed(package, bytes(blob))
    text = json.dumps({"size": len(blob), "files": entries}, separators=(",", ":"), ensure_ascii=False)
    write_if_changed(index, (text + "\n").encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv[1:])
