#!/usr/bin/env python3
"""make-font-kerning.py: rewrites a font's pair kerning as the one table that gives, for
every pair of glyphs, the advance the engine's text renderer reads from it now, and drops
the tables that renderer never reads (GDEF, gasp).

The renderer (stb_truetype) looks a pair up in the GPOS pair-adjustment lookups in order
and takes the answer of the first class subtable that covers the left glyph, or the
first glyph-pair entry found, without adding up later lookups. The face's own GPOS
holds two lookups of exceptions and classes, partly shadowed that way; one class
matrix with a class for every distinct row and column of the effective pairs is
smaller once compressed (gzip, brotli), and it shows the same advances by
construction. The script checks that before it writes anything.

Usage: make-font-kerning.py IN.ttf OUT.ttf
"""
import collections
import os
import sys

from fontTools.otlLib import builder
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables

X_ADVANCE_ONLY = 4  # ValueFormat with XAdvance alone, the one the renderer reads


def pair_advance(gpos, left, right):
    """The advance the renderer adds between glyph names LEFT and RIGHT (font units)."""
    for lookup in gpos.LookupList.Lookup:
        if lookup.LookupType != 2:
            continue
        for sub in lookup.SubTable:
            if left not in sub.Coverage.glyphs:
                continue
            if sub.ValueFormat1 != X_ADVANCE_ONLY or sub.ValueFormat2 != 0:
                return 0
            if sub.Format == 1:
                pairs = sub.PairSet[sub.Coverage.glyphs.index(left)].PairValueRecord
                for record in pairs:
                    if record.SecondGlyph == right:
                        return getattr(record.Value1, "XAdvance", 0) or 0
                continue
            if sub.Format == 2:
                first = sub.ClassDef1.classDefs.get(left, 0)
                second = sub.ClassDef2.classDefs.get(right, 0)
                if first >= sub.Class1Count or second >= sub.Class2Count:
                    return 0
                value = sub.Class1Record[first].Class2Record[second].Value1
                return getattr(value, "XAdvance", 0) or 0
            return 0
    return 0


def advances(font):
    """Every glyph pair's advance, as {left: {right: advance}} without the zeros."""
    glyphs = font.getGlyphOrder()
    table = {}
    if "GPOS" not in font:
        return table
    gpos = font["GPOS"].table
    for left in glyphs:
        row = {}
        for right in glyphs:
            value = pair_advance(gpos, left, right)
            if value:
                row[right] = value
        if row:
            table[left] = row
    return table


def class_matrix(font, table):
    """One PairPos class subtable that answers TABLE: glyphs with the same advances on
    the left (or on the right) share a class."""
    glyphs = font.getGlyphOrder()
    lefts = collections.OrderedDict()
    for left in glyphs:
        if left in table:
            lefts.setdefault(tuple(table[left].get(right, 0) for right in glyphs), []).append(left)
    rights = collections.OrderedDict()
    for right in glyphs:
        column = tuple(table.get(left, {}).get(right, 0) for left in glyphs)
        if any(column):
            rights.setdefault(column, []).append(right)
    pairs = {}
    for left_class in lefts.values():
        for right_class in rights.values():
            value = table[left_class[0]].get(right_class[0], 0)
            pairs[(tuple(left_class), tuple(right_class))] = (builder.buildValue({"XAdvance": value}), None)
    return builder.buildPairPosClassesSubtable(pairs, font.getReverseGlyphMap())


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    source, target = argv
    font = TTFont(source, recalcTimestamp=False)  # the same input writes the same bytes
    table = advances(font)
    if not table:
        sys.exit("make-font-kerning: %s has no pair kerning the renderer reads" % source)
    gpos = font["GPOS"].table
    lookup = builder.buildLookup([class_matrix(font, table)])
    gpos.LookupList.Lookup = [lookup]
    for record in gpos.FeatureList.FeatureRecord:
        record.Feature.LookupListIndex = [0]
    for unread in ("GDEF", "gasp"):
        if unread in font:
            del font[unread]
    font.save(target)
    if advances(TTFont(target)) != table:
        os.remove(target)
        sys.exit("make-font-kerning: the rewritten kerning would differ from %s's; nothing written" % source)
    pairs = sum(len(row) for row in table.values())
    print("make-font-kerning: %d kerned pairs in one %d x %d class matrix"
          % (pairs, lookup.SubTable[0].Class1Count, lookup.SubTable[0].Class2Count))


if __name__ == "__main__":
    main(sys.argv[1:])
