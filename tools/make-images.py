#!/usr/bin/env python3
"""Draws the game's pictures as SVG and rasterises them into assets/ and web/icons/.

Rank badges, the coin, the app icon and the water texture are drawn here from
scratch; the settings icons and the trophy wrap glyphs of the icon set in
node_modules, and the country flags are the flag set's 4x3 drawings. Every PNG
is then quantised and recompressed so the download stays small. The SVG text
written for each picture is deterministic, so a second run gives the same bytes.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODULES = os.path.join(ROOT, "node_modules")
ASSETS = os.path.join(ROOT, "assets")
WEB_ICONS = os.path.join(ROOT, "web", "icons")
TABLER = os.path.join(MODULES, "@tabler", "icons", "icons")
FLAGS = os.path.join(MODULES, "flag-icons", "flags", "4x3")

# The game's flag table entry -> the flag set's file name.
COUNTRIES = [
    ("022-brazil", "br"), ("033-mexico", "mx"), ("044-russia", "ru"),
    ("055-india", "in"), ("066-canada", "ca"), ("072-austria", "at"),
    ("077-netherlands", "nl"), ("121-england", "gb-eng"), ("128-croatia", "hr"),
    ("129-bolivia", "bo"), ("136-Algeria", "dz"), ("143-australia", "au"),
    ("154-turkey", "tr"), ("165-poland", "pl"), ("176-switzerland", "ch"),
    ("184-egypt", "eg"), ("186-united states", "us"), ("188-south africa", "za"),
    ("189-peru", "pe"), ("190-sweden", "se"), ("191-denmark", "dk"),
    ("192-greece", "gr"), ("193-ireland", "ie"), ("197-france", "fr"),
    ("198-ukraine", "ua"), ("199-argentina", "ar"), ("201-colombia", "co"),
    ("205-norway", "no"), ("208-germany", "de"), ("209-belgium", "be"),
    ("210-hungary", "hu"), ("211-finland", "fi"), ("213-romania", "ro"),
    ("215-new zealand", "nz"), ("219-south korea", "kr"), ("222-iceland", "is"),
    ("225-uruguay", "uy"), ("228-serbia", "rs"), ("230-spain", "es"),
    ("237-jamaica", "jm"), ("241-japan", "jp"), ("250-tunisia", "tn"),
    ("259-slovenia", "si"), ("263-italy", "it"),
]

# light, mid, dark, emblem tone of each rank's metal.
METALS = {
    "bronze": ("#ffc48a", "#d9803a", "#7d3f12", "#fff0e0"),
    "silver": ("#ffffff", "#c3ccd6", "#5f6b78", "#ffffff"),
    "gold": ("#fff3a3", "#ffc21a", "#a86b00", "#fffbe0"),
    "platinum": ("#effffd", "#7fe0d8", "#2a7f86", "#ffffff"),
    "diamond": ("#f0f8ff", "#6ab8ff", "#3a3fc8", "#ffffff"),
}


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def write_png(svg, path, width, height, colours=256):
    """Rasterises svg text to path at width x height, then shrinks the file.

    The picture is quantised to a palette of at most `colours` (0: kept in full
    colour), then recompressed without loss by optipng and zopflipng, whichever
    file is smaller. The palettes were chosen by eye, comparing each picture and
    the game's screenshots before and after at several times their size: flat
    flags keep every visible detail at 64 colours, the white glyphs of the
    settings icons (only their edges' alpha varies) at 32, and the gradients of
    the coin, the trophy and the badges at 128 (fewer show a grain)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "in.svg")
        raw = os.path.join(work, "raw.png")
        with open(source, "w", encoding="utf-8") as f:
            f.write(svg)
        run("rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png", "-o", raw, source)
        best = raw
        if colours:
            small = os.path.join(work, "small.png")
            # Exit 98/99 mean the palette version would be larger or too lossy:
            # the full-colour file is kept then.
            done = subprocess.run(
                ["pngquant", "--force", "--strip", "--speed", "1", "--quality", "65-100",
                 "--skip-if-larger", "--output", small, str(colours), "--", raw],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if done.returncode == 0:
                best = small
            elif done.returncode not in (98, 99):
                sys.exit("pngquant failed on " + path)
        run("optipng", "-quiet", "-o5", "-strip", "all", best)
        # zopflipng tries every filter with a stronger deflate: some 4% smaller again.
        squeezed = os.path.join(work, "squeezed.png")
        run("zopflipng", "-y", "-m", "--filters=01234mepb", best, squeezed)
        if os.path.getsize(squeezed) < os.path.getsize(best):
            best = squeezed
        shutil.copyfile(best, path)


def svg_doc(size, body, view=None):
    view = view or "0 0 %d %d" % (size, size)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n%s\n</svg>\n'
            % (size, size, view, body))


def tabler_inner(style, name):
    """Returns the drawing elements of an icon of the set, without its sizing box."""
    with open(os.path.join(TABLER, style, name + ".svg"), encoding="utf-8") as f:
        text = f.read()
    inner = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
    inner = re.sub(r'<path stroke="none" d="M0 0h24v24H0z" fill="none"\s*/>', "", inner)
    return inner.strip()


def star_points(cx, cy, outer, inner, points=5):
    import math
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points - math.pi / 2
        coords.append("%.2f,%.2f" % (cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return " ".join(coords)


# ---------------------------------------------------------------- rank badges

SHIELD = ("M64 10 C78 17 92 20 106 20 L106 58 C106 86 88 106 64 118 "
          "C40 106 22 86 22 58 L22 20 C36 20 50 17 64 10 Z")


def rank_badge(name, stars, wings, crown, gem):
    light, mid, dark, emblem = METALS[name]
    parts = ["""<defs>
  <linearGradient id="face" x1="0" y1="0" x2="0.35" y2="1">
    <stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>
  </linearGradient>
  <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>
  </linearGradient>
  <clipPath id="inner"><path d="%s" transform="translate(64 63) scale(0.8) translate(-64 -63)"/></clipPath>
</defs>""" % (light, mid, dark, mid, dark, SHIELD)]

    if wings:
        # Three feathers a side, behind the shield, in the rim's colours.
        for side in (-1, 1):
            for i, (length, drop) in enumerate(((34, 0), (30, 12), (24, 24))):
                x0 = 64 + side * 30
                y0 = 40 + drop
                x1 = x0 + side * length
                parts.append(
                    '<path d="M%d %d Q%d %d %d %d Q%d %d %d %d Z" fill="url(#rim)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
                    % (x0, y0, x0 + side * length * 0.6, y0 - 14 + i * 2, x1, y0 - 4 + i * 3,
                       x0 + side * length * 0.5, y0 + 8, x0, y0 + 12, dark))

    parts.append('<path d="%s" fill="#000" opacity="0.25" transform="translate(0 4)"/>' % SHIELD)
    parts.append('<path d="%s" fill="url(#rim)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (SHIELD, dark))
    parts.append('<path d="%s" fill="url(#face)" transform="translate(64 63) scale(0.8) translate(-64 -63)"/>' % SHIELD)
    # A diagonal sheen across the upper left of the face.
    parts.append('<g clip-path="url(#inner)"><path d="M0 0 L128 0 L0 74 Z" fill="#fff" opacity="0.28"/></g>')

    if crown:
        parts.append(
            '<path d="M42 24 L46 6 L56 16 L64 4 L72 16 L82 6 L86 24 Z" fill="url(#rim)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            % dark)
        for x, y in ((46, 7), (64, 5), (82, 7)):
            parts.append('<circle cx="%d" cy="%d" r="3.5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (x, y, emblem, dark))

    if gem:
        parts.append("""<g transform="translate(64 64)" stroke="%s" stroke-width="2.5" stroke-linejoin="round">
  <path d="M-24 -8 L-12 -22 L12 -22 L24 -8 L0 24 Z" fill="%s"/>
  <path d="M-24 -8 L24 -8 L0 24 Z" fill="%s"/>
  <path d="M-12 -22 L-6 -8 L0 -22 L6 -8 L12 -22" fill="none"/>
  <path d="M-6 -8 L0 24 L6 -8" fill="none"/>
  <path d="M-12 -20 L-2 -20 L-8 -10 Z" fill="#fff" stroke="none" opacity="0.85"/>
</g>""" % (dark, emblem, light))
    else:
        layouts = {1: [(64, 62, 22)], 2: [(48, 62, 15), (80, 62, 15)],
                   3: [(64, 50, 15), (44, 76, 13), (84, 76, 13)]}
        for cx, cy, r in layouts[stars]:
            parts.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                         % (star_points(cx, cy, r, r * 0.48), emblem, dark))
    # Shrunk a little so the crown and the shadow keep clear of the edges.
    return svg_doc(128, '<g transform="translate(64 66) scale(0.92) translate(-64 -64)">\n%s\n</g>'
                   % "\n".join(parts))


def make_ranks():
    badges = [("bronze", 1, False, False, False), ("silver", 2, False, False, False),
              ("gold", 3, True, False, False), ("platinum", 3, True, True, False),
              ("diamond", 0, True, True, True)]
    for name, stars, wings, crown, gem in badges:
        write_png(rank_badge(name, stars, wings, crown, gem),
                  os.path.join(ASSETS, "Images", "rank-%s.png" % name), 128, 128, 128)


# ------------------------------------------------------------ settings icons

def make_settings_icons():
    icons = [("icon-sound-on", "volume"), ("icon-sound-off", "volume-off"),
             ("icon-vibrate-on", "device-mobile-vibration"), ("icon-vibrate-off", "device-mobile-off")]
    for out, glyph in icons:
        body = ('<g fill="none" stroke="#fff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">%s</g>'
                % tabler_inner("outline", glyph))
        write_png(svg_doc(128, body, "0 0 24 24"), os.path.join(ASSETS, "Images", out + ".png"), 128, 128, 32)


# ---------------------------------------------------------------- coin, trophy

def coin_svg():
    return svg_doc(96, """<defs>
  <linearGradient id="face" x1="0" y1="0" x2="0.4" y2="1">
    <stop offset="0" stop-color="#fff3a0"/><stop offset="0.5" stop-color="#ffc51f"/><stop offset="1" stop-color="#f29a00"/>
  </linearGradient>
  <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#ffb300"/><stop offset="1" stop-color="#b86a00"/>
  </linearGradient>
</defs>
<circle cx="48" cy="51" r="42" fill="#000" opacity="0.2"/>
<circle cx="48" cy="47" r="42" fill="url(#rim)" stroke="#8a4f00" stroke-width="3"/>
<circle cx="48" cy="47" r="33" fill="url(#face)" stroke="#c77800" stroke-width="2.5"/>
<polygon points="%s" fill="#ffe680" stroke="#c77800" stroke-width="3" stroke-linejoin="round"/>
<path d="M22 33 A30 30 0 0 1 46 16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
""" % star_points(48, 48, 19, 9))


def trophy_svg():
    glyph = tabler_inner("filled", "trophy")
    return svg_doc(96, """<defs>
  <linearGradient id="gold" x1="0" y1="0" x2="0.3" y2="1">
    <stop offset="0" stop-color="#fff3a0"/><stop offset="0.45" stop-color="#ffc51f"/><stop offset="1" stop-color="#e08a00"/>
  </linearGradient>
</defs>
<g transform="translate(2.4 3.4) scale(3.8)">
  <g fill="#000" opacity="0.2" transform="translate(0 0.6)">%s</g>
  <g fill="none" stroke="#8a4f00" stroke-width="1.1" stroke-linejoin="round">%s</g>
  <g fill="url(#gold)">%s</g>
</g>
""" % (glyph, glyph.replace("<path ", '<path fill="none" '), glyph))


def make_coin_and_trophy():
    write_png(coin_svg(), os.path.join(ASSETS, "Images", "coin.png"), 96, 96, 128)
    write_png(trophy_svg(), os.path.join(ASSETS, "Images", "trophy.png"), 96, 96, 128)


# ------------------------------------------------------------------- flags

def make_flags():
    out = os.path.join(ASSETS, "Images", "Countries")
    os.makedirs(out, exist_ok=True)
    wanted = set(name + ".png" for name, _ in COUNTRIES)
    for stale in os.listdir(out):
        if stale not in wanted:
            os.remove(os.path.join(out, stale))
    for name, code in COUNTRIES:
        with open(os.path.join(FLAGS, code + ".svg"), encoding="utf-8") as f:
            svg = f.read()
        write_png(svg, os.path.join(out, name + ".png"), 96, 72, 64)


# ------------------------------------------------------------- water texture

def water_svg():
    # Two rows of crests whose period divides the tile, so it repeats seamlessly
    # in both directions while a material scrolls it.
    waves = []
    for y, shift in ((16, 0), (48, 16)):
        d = "M%d %d" % (-32 + shift, y)
        for k in range(4):
            x = -32 + shift + k * 32
            d += " q8 -6 16 0 t16 0" if k == 0 else " t16 0 t16 0"
        waves.append('<path d="%s" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % d)
    return svg_doc(64, '<rect width="64" height="64" fill="#d6d6d6"/>\n' + "\n".join(waves))


def make_textures():
    write_png(water_svg(), os.path.join(ASSETS, "Textures", "water.png"), 64, 64)


# ---------------------------------------------------------------- app icons

def app_icon_svg(rounded):
    # The artwork stays inside the central 80% so launchers may mask it.
    clip = '<clipPath id="shape"><rect width="512" height="512" rx="%d"/></clipPath>' % (96 if rounded else 0)
    return svg_doc(512, """<defs>
  %s
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3ec5ff"/><stop offset="1" stop-color="#8be3ff"/>
  </linearGradient>
  <linearGradient id="stone" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#fff4e2"/><stop offset="1" stop-color="#e6c9a3"/>
  </linearGradient>
</defs>
<g clip-path="url(#shape)">
  <rect width="512" height="512" fill="url(#sky)"/>
  <ellipse cx="256" cy="560" rx="420" ry="170" fill="#5fd13a"/>
  <ellipse cx="256" cy="575" rx="420" ry="160" fill="#46b82a"/>
  <rect x="286" y="206" width="110" height="210" rx="10" fill="url(#stone)" stroke="#7a4b2a" stroke-width="10"/>
  <rect x="286" y="276" width="110" height="36" fill="#e73535"/>
  <rect x="286" y="348" width="110" height="36" fill="#e73535"/>
  <path d="M272 206 h138 v-38 h-26 v20 h-22 v-20 h-20 v20 h-22 v-20 h-22 v20 h-26 z" fill="#e73535" stroke="#7a4b2a" stroke-width="10" stroke-linejoin="round"/>
  <path d="M116 380 Q190 110 318 150" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" stroke-dasharray="2 34"/>
  <circle cx="328" cy="140" r="40" fill="#2b2f45" stroke="#11131f" stroke-width="8"/>
  <circle cx="314" cy="126" r="12" fill="#fff" opacity="0.7"/>
  <g transform="rotate(-50 120 392)">
    <rect x="92" y="352" width="120" height="62" rx="24" fill="#e73535" stroke="#7a1717" stroke-width="10"/>
  </g>
  <circle cx="120" cy="404" r="34" fill="#3a3e4f" stroke="#15171f" stroke-width="10"/>
</g>
""" % clip)


def make_app_icons():
    # 128 colours, like the other gradients: the sky's dithering shows only at three
    # times the size, and the three files are 1.4 KB smaller than at 256.
    write_png(app_icon_svg(True), os.path.join(WEB_ICONS, "icon-192.png"), 192, 192, 128)
    write_png(app_icon_svg(True), os.path.join(WEB_ICONS, "icon-512.png"), 512, 512, 128)
    write_png(app_icon_svg(False), os.path.join(WEB_ICONS, "icon-maskable-512.png"), 512, 512, 128)


def main():
    for folder in (TABLER, FLAGS):
        if not os.path.isdir(folder):
            sys.exit("missing %s: run npm ci first" % folder)
    make_ranks()
    make_settings_icons()
    make_coin_and_trophy()
    make_flags()
    make_textures()
    make_app_icons()


if __name__ == "__main__":
    main()
