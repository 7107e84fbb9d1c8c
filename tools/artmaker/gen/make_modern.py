#!/usr/bin/env python3
"""Writes the modern tile sheets (8 x 8 art pixels, 32 PNG pixels a tile):
content/art/tiles/tiles_modern.sprites (48 tiles, id = index + 1), destroyblock_new.sprites
(brick, used block) and bonusblock.sprites (question block).
Run from anywhere:  python3 tools/artmaker/gen/make_modern.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import Canvas, SpriteFile  # noqa: E402

S = 8
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "art", "tiles")

LOCAL = {
    "A": ("#e0803f", "brick light"),
    "D": ("#b8562b", "brick"),
    "F": ("#7a3320", "brick shadow"),
    "H": ("#3a1c14", "mortar"),
    "I": ("#4a2a1a", "deep earth"),
    "J": ("#152c3c", "deep cave stone"),
    "Z": ("#57525f", "stone dark"),
    "a": ("#9b98aa", "stone mid"),
    "d": ("#ff6a1a", "lava bright"),
    "f": ("#b82818", "lava deep"),
    "h": ("#e8d27a", "sand"),
    "i": ("#c9a84e", "sand shadow"),
    "j": ("#fff6c8", "sand light"),
    "u": ("#a8e0f0", "ice"),
}

DIRT = [
    "NNNNNNNN",
    "NtNNNnNN",
    "NNNNNNNN",
    "NNNnNNtN",
    "NNNNNNNN",
    "NnNNNNNN",
    "NNNNtNNn",
    "NNNNNNNN",
]

GRASS_TOP = [
    "KKKKKKKK",
    "LLLLLLLL",
    "llLlllLl",
    "EEEEEEEE",
    "EeNEeEeN",
    "eNNNNeNN",
]

CAVE = [
    "qqqqJqqq",
    "qQqqJqQq",
    "qqqqJqqq",
    "JJJJJJJJ",
    "qqJqqqqq",
    "QqJqqqQq",
    "qqJqqqqq",
    "JJJJJJJJ",
]

SAND = [
    "hhhhhhhh",
    "hhihhhhh",
    "hhhhhjhh",
    "hhhhhhhh",
    "hjhhhhih",
    "hhhhhhhh",
    "hhhihhhh",
    "hhhhhhjh",
]

SNOW = [
    "WWWWWWWW",
    "WWCWWWWW",
    "WWWWWWCW",
    "WCWWWWWW",
    "WWWWCWWW",
    "WWWWWWWW",
    "CWWWWWCW",
    "WWWCWWWW",
]


def edged(fill, top=None, left=False, right=False, bottom=False, light="t", dark="n", deep="I"):
    """A ground tile: a fill texture with optional surface rows on top and dark outlines on
    the chosen sides; light falls from the top-left."""
    c = Canvas.from_rows(fill)
    top_rows = len(top) if top else 0
    if top:
        c.paste(top, 0, 0)
    if left:
        for y in range(S):
            c.set(0, y, "K")
            if y >= top_rows:
                c.set(1, y, light)
    if right:
        for y in range(S):
            c.set(S - 1, y, "K")
            if y >= top_rows:
                c.set(S - 2, y, dark)
    if bottom:
        c.rect(0, S - 1, S - 1, S - 1, "K")
        c.rect(1 if left else 0, S - 2, S - 2 if right else S - 1, S - 2, deep)
    for cond, x, y in [(top and left, 0, 0), (top and right, S - 1, 0),
                       (bottom and left, 0, S - 1), (bottom and right, S - 1, S - 1)]:
        if cond:
            c.set(x, y, ".")
    return c


def inner_corner(side):
    """Dirt under a step: the grass of the neighbouring top tile turns the corner here."""
    c = Canvas.from_rows(DIRT)
    lip = ["KKK.", "LLK.", "lEK.", "EeK.", "eN.."]
    for dy, row in enumerate(lip):
        for dx, ch in enumerate(row):
            if ch != ".":
                c.set(dx, dy, ch)
    c.set(0, 0, "K")
    return c if side == "left" else c.flip_x()


def bevel_block(face, light, shadow, deep="K"):
    c = Canvas(S, S, face)
    c.frame(0, 0, S - 1, S - 1, "K")
    c.rect(1, 1, S - 2, 1, light)
    c.rect(1, 1, 1, S - 2, light)
    c.rect(1, S - 2, S - 2, S - 2, shadow)
    c.rect(S - 2, 2, S - 2, S - 2, shadow)
    return c


def rows(*lines):
    return Canvas.from_rows(list(lines))


def liquid(foam, light, mid, dark, surface):
    c = Canvas(S, S, mid)
    for x, y in [(1, 5), (2, 5), (5, 3), (6, 7)]:
        c.set(x, y, light)
    c.set(4, 6, dark)
    if surface:
        crest = [2, 1, 1, 2, 2, 1, 1, 2]
        for x, top in enumerate(crest):
            for y in range(top):
                c.set(x, y, ".")
            c.set(x, top, foam)
            c.set(x, top + 1, light)
    return c


def modern_tiles():
    dirt = DIRT
    return [
        (edged(dirt, GRASS_TOP, left=True), "grass top-left"),
        (edged(dirt, GRASS_TOP), "grass top"),
        (edged(dirt, GRASS_TOP, right=True), "grass top-right"),
        (edged(dirt, left=True), "dirt left"),
        (edged(dirt), "dirt fill"),
        (edged(dirt, right=True), "dirt right"),
        (edged(dirt, left=True, bottom=True), "dirt bottom-left"),
        (edged(dirt, bottom=True), "dirt bottom"),
        (edged(dirt, right=True, bottom=True), "dirt bottom-right"),
        (edged(dirt, GRASS_TOP, left=True, right=True), "grass single column top"),
        (bevel_block("a", "G", "g"), "stone block"),
        (rows(".KKKKKKK", "KGGGGGGG", "KGaaaaaa", "KaaaaaaZ", "KgggggZg", ".KKKKKKK",
              "..KgK...", "...K...."), "stone platform left"),
        (rows("KKKKKKKK", "GGGGGGGG", "aaaZaaaa", "aaaZaaaa", "gggggggg", "KKKKKKKK",
              "........", "........"), "stone platform middle"),
        (rows("KKKKKKK.", "GGGGGGgK", "aaaaaagK", "aaaaaagK", "gggggZgK", "KKKKKKK.",
              "...KgK..", "....K..."), "stone platform right"),
        (liquid("W", "c", "B", "b", True), "water surface"),
        (liquid("W", "c", "B", "b", False), "water fill"),
        (rows("..K...K.", ".KWK.KWK", ".KGK.KGK", "KGGgKGGg", "KGggKGgg", "KGggKGgg",
              "KKKKKKKK", "KkkkkkkK"), "spikes"),
        (rows("........", "..KKKK..", ".KlLllK.", "KlLlllEK", "KllllEEK", "KlEEEEeK",
              ".KeeeeK.", "..KKKK.."), "bush"),
        (rows("..KK....", ".KpWK...", "KpyypK..", ".KppK...", "..KEK.K.", "..KEKKEK",
              ".KEEEEK.", "..KKKK.."), "flower"),
        (rows("........", "...KKK..", "..KGGaK.", ".KGaaagK", ".KaaagZK", "KaagggZK",
              "KgggZZZK", ".KKKKKK."), "rock"),
        (rows("KKKKKKK.", "KTTTTTtK", "KTnnnKtK", "KTTTTtKK", "KtttttK.", ".KKNKK..",
              "...NK...", "..KNNK.."), "sign post"),
        (rows("..KtNnK.", "..KtNnK.", "..KNNnK.", "..KtNnK.", "..KtNnK.", "..KtnnK.",
              "..KtNnK.", "..KtNnK."), "tree trunk"),
        (rows("ElEEElEE", "lLlEEllE", "EllEeElE", "EEeElLlE", "elEEllEe", "EElEEeEE",
              "lLlEelEE", "EEeEEEeE"), "leaves"),
        (rows("........", "..KKK...", ".KWWWKK.", "KWWWWWWK", "KWWWWCWK", "KCWWCCCK",
              ".KKKKKK.", "........"), "cloud"),
        (rows("kkkkKkkk", "kZkkKkZk", "kkkkKkkk", "KKKKKKKK", "kkKkkkkk", "kZKkkkZk",
              "kkKkkkkk", "KKKKKKKK"), "background rock"),
        (rows(".K...K..", "KTK.KTK.", "KtKKKtKK", "KttttttK", "KtKKKtKK", "KttttttK",
              "KNK.KNK.", "KNK.KNK."), "fence"),
        (liquid("Y", "y", "d", "f", True), "lava surface"),
        (liquid("Y", "y", "d", "f", False), "lava fill"),
        (rows("KKKKKKKK", "KTttttNK", "KtTKKNnK", "KtKTNKnK", "KtKNTKnK", "KtNKKTnK",
              "KNnnnnnK", "KKKKKKKK"), "crate"),
        (rows("........", "KKKKKKKK", "TTTKTTTK", "tttKtttK", "NNNKNNNK", "KKKKKKKK",
              ".k....k.", "..kkkk.."), "bridge"),
        (inner_corner("left"), "grass inner corner left"),
        (inner_corner("right"), "grass inner corner right"),
        (Canvas.from_rows(CAVE), "cave wall"),
        (rows("JJJJJJJJ", "JqJJJJJJ", "JJJJJmJJ", "JJJJJJJJ", "JJmJJJJJ", "JJJJJJqJ",
              "JJJJJJJJ", "mJJJJJJJ"), "cave fill"),
        (Canvas.from_rows(["KKKKKKKK", "CCCCCCCC", "QQCQQQCQ"] + CAVE[3:]), "cave top edge"),
        (rows("...KKKKK", ".KKRRRRR", "KRRWWRRR", "KRWWRRRR", "KrRRRRRr", ".KrrrrrK",
              "..KKKKKK", "....KsK."), "mushroom-cap platform left"),
        (rows("KKKKKKKK", "RRRRRRRR", "RRRWWRRR", "RRWWWRRR", "RRRRRRRR", "rrrrrrrr",
              "KKKKKKKK", "........"), "mushroom-cap platform middle"),
        (rows("KKKKK...", "RRRRRKK.", "RRRWWRRK", "RRRRWWRK", "rRRRRRrK", "KrrrrrK.",
              "KKKKKK..", ".KsK...."), "mushroom-cap platform right"),
        (rows("...KeK..", "...KEK..", "..KlEK..", ".KlLKEK.", "..KKEK..", "...KEK..",
              "...KElK.", "...KEKlK"), "vine"),
        (rows("........", "...K....", "..KCK.K.", "..KcBKCK", ".KCcBKcK", ".KcBbKBK",
              "KKKKKKKK", "KkkkkkkK"), "crystal"),
        (edged(DIRT, ["KKKKKKKK", "WWWWWWWW", "WWCWWWWW", "CCCCCWCC", "CcNCCcCN"]), "snow top"),
        (Canvas.from_rows(SNOW), "snow fill"),
        (bevel_block("u", "W", "c").paste(["..W.", ".W..", "W..."], 2, 2), "ice block"),
        (Canvas.from_rows(["........", "....jj..", ".jjhhhj.", "jhhhhhhh", "hhhhihhh"] + SAND[5:]),
         "sand top"),
        (Canvas.from_rows(SAND), "sand fill"),
        (rows("KKKKKKKK", "KGGGGGGK", "KKKKKKKK", ".KGaagK.", ".KKKKKK.", ".KGagZK.",
              ".KGagZK.", ".KGagZK."), "pillar top"),
        (rows(".KGagZK.", ".KGagZK.", ".KGagZK.", ".KGagZK.", ".KGagZK.", ".KGagZK.",
              ".KGagZK.", ".KGagZK."), "pillar body"),
        (rows(".KGagZK.", ".KGagZK.", ".KGagZK.", ".KKKKKK.", ".KGaagK.", "KKKKKKKK",
              "KGGaaagK", "KKKKKKKK"), "pillar base"),
    ]


def brick8():
    return rows("AAAHAAAA", "DDFHDDDF", "FFFHFFFF", "HHHHHHHH", "AAAAAAHA", "DDDDDFHD",
                "FFFFFFHF", "HHHHHHHH")


def used8():
    c = bevel_block("N", "t", "n")
    for x, y in [(2, 2), (5, 2), (2, 5), (5, 5)]:
        c.set(x, y, "n")
    return c


def question8():
    return rows("KKKKKKKK", "KYYWWYYK", "KYWoyWoK", "KYoyWWoK", "KYyWoyoK", "KYyoyyoK",
                "KoyWoooK", "KKKKKKKK")


def make(sheet, header, items, path):
    out = SpriteFile(sheet, header)
    for char, (value, note) in sorted(LOCAL.items()):
        out.colour(char, value, note)
    for index, (canvas, role) in enumerate(items):
        assert canvas.w == S and canvas.h == S, role
        out.add(str(index + 1) if sheet.endswith("tiles_modern") else role.split()[0], canvas,
                comment="%d: %s" % (index, role))
    out.write(path)
    print(path)


if __name__ == "__main__":
    header = "Generated by tools/artmaker/gen/make_modern.py: edit the script, not this file."
    tiles = modern_tiles()
    assert len(tiles) == 48
    make("OtherMaps/tiles_modern", "Modern tile sheet; sprite name = tile id = index + 1.\n" + header,
         tiles, os.path.join(OUT, "tiles_modern.sprites"))
    make("OtherMapImages/destroyblock_new", "Modern brick and used block.\n" + header,
         [(brick8(), "brick"), (used8(), "used block")], os.path.join(OUT, "destroyblock_new.sprites"))
    make("OtherMapImages/bonusblock", "Modern question block.\n" + header,
         [(question8(), "question block")], os.path.join(OUT, "bonusblock.sprites"))
