#!/usr/bin/python3
"""sound-levels.py: prints each clip's measures (tools/sound_meter.py) and what, if
anything, keeps it from the loudness plan; exits 1 if any clip misses it.

Usage: sound-levels.py [--check] [--spectrograms DIR] FILE...     (default: assets/Sounds/*)
  --check             also fail on clips that break the plan (the unit test runs this)
  --spectrograms DIR  also draw each clip's spectrogram as DIR/NAME.png (sox)
"""
import glob
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sound_meter  # noqa: E402


def spectrogram(samples, rate, title, png):
    """sox's spectrogram of the decoded clip, so that every format is drawn the same way."""
    with tempfile.TemporaryDirectory() as work:
        pcm = os.path.join(work, "clip.wav")
        with wave.open(pcm, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(np.clip(np.round(samples * 32767), -32768, 32767).astype("<i2").tobytes())
        subprocess.run(["sox", pcm, "-n", "spectrogram", "-x", "600", "-y", "257", "-z", "90", "-t", title, "-o", png],
                       check=True)


def main(argv):
    check = "--check" in argv
    argv = [a for a in argv if a != "--check"]
    pictures = None
    if "--spectrograms" in argv:
        at = argv.index("--spectrograms")
        if at + 1 >= len(argv):
            sys.exit(__doc__)
        pictures = argv[at + 1]
        del argv[at:at + 2]
        os.makedirs(pictures, exist_ok=True)
    files = argv
    if not files:
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")
        files = sorted(glob.glob(os.path.join(root, "*")))
    print("%-17s %6s %5s %5s %5s %5s %5s %7s %6s %8s %9s %7s %8s" % (
        "clip", "length", "<300", "-2k", "-6k", "-8k", ">8k", "300-8k", "centr", "L>300Hz", "momentary", "peak", "DC"))
    measures, failures = {}, []
    for path in files:
        name = os.path.splitext(os.path.basename(path))[0]
        samples, rate = sound_meter.decode(path)
        m = sound_meter.measure(samples, rate)
        measures[name] = m
        if pictures:
            spectrogram(samples, rate, "%s (%s)" % (name, os.path.basename(path)), os.path.join(pictures, name + ".png"))
        shares = " ".join("%4.0f%%" % (100 * s) for s in m["shares"])
        print("%-17s %5.2fs %s %6.0f%% %5.0fHz %6.1fdB %6.1fLUFS %5.2fdBTP %8.5f" % (
            name, m["length"], shares, 100 * m["speaker"], m["centroid"], m["above300"], m["momentary"],
            m["true_peak"], m["dc"]))
        failures += ["%s: %s" % (name, p) for p in sound_meter.problems(name, m)]
    if len(measures) == len(sound_meter.LOUDNESS_TARGET):
        failures += sound_meter.order_problems(measures)
    for f in failures:
        print("  " + f)
    if check and failures:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
