#!/usr/bin/env python3
"""Writes the classic tile sheets content/art/tiles/map1..map4.sprites (80 tiles each, 14 x 14).

The sprite index is the tile id minus one and means the same role in every sheet; the four
themes share the shapes and differ in materials (colours) and in the ground's texture.
Run from anywhere:  python3 tools/artmaker/gen/make_tiles.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import Canvas, SpriteFile, hash01  # noqa: E402
import tileicons as icons  # noqa: E402

S = 14  # tile side in art pixels
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))

# Local colours that several themes draw with (characters outside the shared palette).
LOCAL = {
    "A": ("#e0803f", "brick light"),
    "D": ("#b8562b", "brick"),
    "F": ("#7a3320", "brick shadow"),
    "H": ("#3a1c14", "mortar"),
    "I": ("#4a2a1a", "deep earth"),
    "J": ("#152c3c", "deep cave stone"),
    "M": ("#5a6a9a", "cave brick light"),
    "O": ("#d8c6f2", "cloud lilac"),
    "P": ("#b49ad8", "cloud lilac shadow"),
    "U": ("#6e54a8", "night violet"),
    "X": ("#2a1f4a", "night deep"),
    "Z": ("#57525f", "stone dark"),
    "a": ("#9b98aa", "stone mid"),
    "d": ("#ff6a1a", "lava bright"),
    "f": ("#b82818", "lava deep"),
}

# Each theme names the characters for every material, lightest first.
THEMES = {
    1: dict(
        name="overworld",
        top=("L", "l", "E", "e"),
        body=("t", "N", "n", "I"),
        brick=("A", "D", "F", "H"),
        pipe=("L", "l", "E", "e"),
        leaf=("L", "l", "E", "e"),
        hill=("l", "E", "e", "K"),
        liquid=("W", "c", "B", "b"),
        stone=("G", "a", "g", "Z"),
        cloud=("W", "C", "c"),
        back=("n", "I", "H", "K"),
        ground="earth",
    ),
    2: dict(
        name="underground",
        top=("C", "Q", "q", "J"),
        body=("Q", "q", "J", "m"),
        brick=("M", "B", "b", "m"),
        pipe=("L", "l", "E", "e"),
        leaf=("C", "Q", "q", "J"),
        hill=("Q", "q", "J", "K"),
        liquid=("C", "c", "Q", "q"),
        stone=("M", "B", "b", "m"),
        cloud=("C", "c", "Q"),
        back=("J", "m", "K", "K"),
        ground="cobble",
    ),
    3: dict(
        name="castle",
        top=("W", "G", "a", "g"),
        body=("G", "a", "g", "Z"),
        brick=("a", "g", "Z", "K"),  # darker than the ground, so breakable bricks stand out
        pipe=("L", "l", "E", "e"),
        leaf=("l", "E", "e", "K"),
        hill=("a", "g", "Z", "K"),
        liquid=("Y", "y", "d", "f"),
        stone=("G", "a", "g", "Z"),
        cloud=("G", "a", "g"),
        back=("k", "Z", "K", "K"),
        ground="blocks",
    ),
    4: dict(
        name="sky",
        top=("W", "C", "O", "P"),
        body=("W", "O", "P", "U"),
        brick=("O", "V", "U", "X"),
        pipe=("L", "l", "E", "e"),
        leaf=("p", "V", "U", "X"),
        hill=("V", "U", "v", "X"),
        liquid=("C", "w", "B", "b"),
        stone=("O", "P", "U", "X"),
        cloud=("W", "O", "P"),
        back=("X", "m", "K", "K"),
        ground="cloud",
    ),
}


# ----------------------------------------------------------------------------- ground


def ground_fill(theme):
    """The inner texture of the ground, with no edges: it tiles in every direction."""
    hi, main, dark, deep = theme["body"]
    c = Canvas(S, S, main)
    style = theme["ground"]
    if style == "earth":
        # Buried pebbles: a light top-left and a dark under-side each.
        for x, y in [(2, 2), (9, 4), (5, 8), (11, 10), (1, 11)]:
            c.set(x, y, hi)
            c.set(x + 1, y, hi)
            c.set(x, y + 1, dark)
            c.set(x + 1, y + 1, dark)
        for x, y in [(6, 1), (12, 6), (3, 5), (8, 12), (0, 7)]:
            c.set(x, y, dark)
        for x, y in [(7, 6), (4, 12), (12, 1)]:
            c.set(x, y, deep)
    elif style == "cobble":
        # Rounded stones in two offset rows with dark gaps.
        c = Canvas(S, S, deep)
        for ox, oy, w, h in [(0, 0, 6, 6), (7, 0, 6, 6), (-3, 7, 6, 6), (4, 7, 6, 6), (11, 7, 6, 6)]:
            stone = Canvas(w, h, main)
            stone.set(0, 0, deep)
            stone.set(w - 1, 0, deep)
            stone.set(0, h - 1, deep)
            stone.set(w - 1, h - 1, deep)
            for i in range(1, w - 1):
                stone.set(i, 0, hi)
                stone.set(i, h - 1, dark)
            for j in range(1, h - 1):
                stone.set(0, j, hi)
                stone.set(w - 1, j, dark)
            stone.set(2, 2, hi)
            for dx in range(w):
                for dy in range(h):
                    c.set((ox + dx) % S, oy + dy, stone.get(dx, dy))
    elif style == "blocks":
        # Square-cut stones, two per row, offset by half a block on the lower row.
        c = Canvas(S, S, main)
        for y in (6, 13):
            c.rect(0, y, S - 1, y, deep)
        for x, y0, y1 in [(6, 0, 5), (13, 0, 5), (2, 7, 12), (9, 7, 12)]:
            c.rect(x, y0, x, y1, deep)
        for y0 in (0, 7):
            for x in range(S):
                if c.get(x, y0) != deep:
                    c.set(x, y0, hi)
            for x in range(S):
                if c.get(x, y0 + 5) != deep:
                    c.set(x, y0 + 5, dark)
        for x, y in [(3, 3), (10, 2), (6, 10), (12, 9)]:
            c.set(x, y, dark)
    else:  # cloud: soft puffs of light on the lilac body
        for x, y in [(2, 2), (9, 3), (5, 8), (12, 10), (1, 11)]:
            c.set(x, y, hi)
            c.set(x + 1, y, hi)
            c.set(x, y + 1, hi)
            c.set(x + 1, y + 1, dark)
        for x, y in [(6, 5), (11, 7), (3, 13)]:
            c.set(x, y, dark)
    return c


def ground_top_band(theme, c):
    """The surface on top of the ground: grass, a stone cap, or a cloud crest."""
    t1, t2, t3, t4 = theme["top"]
    style = theme["ground"]
    if style == "cloud":
        # Two puffs per tile: the crest is scalloped and the sky shows between them.
        for x in range(S):
            d = abs((x % 7) - 3)
            crest = [0, 0, 1, 2][d]
            for y in range(crest):
                c.set(x, y, ".")
            c.set(x, crest, "K")
            c.set(x, crest + 1, t1)
            c.set(x, crest + 2, t1 if d < 2 else t2)
            for y in range(crest + 3, 5):
                c.set(x, y, t2)
            c.set(x, 5, t3 if d != 3 else t4)
            c.set(x, 6, t4 if d >= 2 else c.get(x, 6))
        return
    c.rect(0, 0, S - 1, 0, "K")
    if style == "earth":
        c.rect(0, 1, S - 1, 1, t1)
        c.rect(0, 2, S - 1, 3, t2)
        c.rect(0, 4, S - 1, 4, t3)
        # A ragged lower fringe so the surface hangs into the body.
        fringe = [5, 6, 5, 5, 7, 6, 5, 6, 7, 5, 5, 6, 5, 6]
        for x, depth in enumerate(fringe):
            for y in range(5, depth):
                c.set(x, y, t3)
            c.set(x, depth, t4)
        for x in (3, 8, 12):
            c.set(x, 2, t1)
    else:
        c.rect(0, 1, S - 1, 1, t1)
        c.rect(0, 2, S - 1, 3, t2)
        c.rect(0, 4, S - 1, 4, t3)
        c.rect(0, 5, S - 1, 5, t4)
        for x in (4, 11):
            c.set(x, 2, t3)
            c.set(x, 3, t3)
            c.set(x, 4, t4)


def ground_tile(theme, top=False, left=False, right=False, bottom=False):
    c = ground_fill(theme)
    hi, _, dark, deep = theme["body"]
    if top:
        ground_top_band(theme, c)
    first = 1 if top else 0
    if left:
        for y in range(first, S):
            if c.get(0, y) == ".":
                continue
            c.set(0, y, "K")
            if c.get(1, y) not in ("K",) and y > (5 if top else 0):
                c.set(1, y, hi)
    if right:
        for y in range(first, S):
            if c.get(S - 1, y) == ".":
                continue
            c.set(S - 1, y, "K")
            if y > (5 if top else 0):
                c.set(S - 2, y, dark)
    if bottom:
        c.rect(0, S - 1, S - 1, S - 1, "K")
        c.rect(1 if left else 0, S - 2, S - 2 if right else S - 1, S - 2, deep)
    # Round the outer corners by one pixel.
    for cond, x, y in [(top and left, 0, 0), (top and right, S - 1, 0),
                       (bottom and left, 0, S - 1), (bottom and right, S - 1, S - 1)]:
        if cond:
            c.set(x, y, ".")
            c.set(x + (1 if x == 0 else -1), y + (1 if y == 0 else -1), "K")
    return c


# ----------------------------------------------------------------------------- blocks


def brick(colours):
    """Two courses of bricks, offset by half a brick, with mortar on the bottom and right."""
    light, main, shadow, mortar = colours
    c = Canvas(S, S, main)
    for y0, joints in [(0, (6, 13)), (7, (2, 9))]:
        c.rect(0, y0 + 6, S - 1, y0 + 6, mortar)
        for x in joints:
            c.rect(x, y0, x, y0 + 5, mortar)
        for x in range(S):
            if x not in joints:
                c.set(x, y0, light)
                c.set(x, y0 + 5, shadow)
        for x in joints:
            right_of = (x + 1) % S
            left_of = (x - 1) % S
            for y in range(y0 + 1, y0 + 5):
                c.set(right_of, y, light)
                c.set(left_of, y, shadow)
    return c


def riveted_block(face, light, shadow, rivet):
    """A solid block with a dark outline, bevelled light and shadow edges and corner rivets."""
    c = Canvas(S, S, face)
    c.frame(0, 0, S - 1, S - 1, "K")
    c.rect(1, 1, S - 2, 1, light)
    c.rect(1, 1, 1, S - 2, light)
    c.rect(1, S - 2, S - 2, S - 2, shadow)
    c.rect(S - 2, 2, S - 2, S - 2, shadow)
    for x, y in [(2, 2), (S - 3, 2), (2, S - 3), (S - 3, S - 3)]:
        c.set(x, y, rivet)
    return c


QUESTION_MARK = [
    ".WWWW.",
    "WWKKWWK",
    "KK..WWK",
    "...WWKK",
    "..WWKK.",
    "..WWK..",
    "..KK...",
    "..WW...",
    "..WWK..",
    "...KK..",
]


def question_block():
    c = riveted_block("y", "Y", "o", "n")
    for dy, row in enumerate(QUESTION_MARK):
        for dx, ch in enumerate(row):
            if ch == "W":
                c.set(4 + dx, 2 + dy, "W")
            elif ch == "K":
                c.set(4 + dx, 2 + dy, "o")
    return c


def used_block():
    c = riveted_block("N", "t", "n", "K")
    # A dent where the prize was.
    c.rect(5, 5, 8, 8, "n")
    c.rect(6, 6, 8, 8, "N")
    c.set(8, 8, "t")
    return c


def stair_block(colours):
    """A bevelled hard block: light top-left faces, dark bottom-right faces."""
    light, main, shadow, deep = colours
    c = Canvas(S, S, main)
    c.frame(0, 0, S - 1, S - 1, "K")
    for i in range(1, 3):
        c.rect(i, i, S - 1 - i, i, light)
        c.rect(i, i, i, S - 1 - i, light)
        c.rect(i, S - 1 - i, S - 1 - i, S - 1 - i, shadow)
        c.rect(S - 1 - i, i, S - 1 - i, S - 1 - i, shadow)
    c.rect(3, 3, S - 4, S - 4, main)
    c.set(1, S - 2, deep)
    c.set(S - 2, 1, deep)
    return c


def with_badge(base, badge):
    c = base.copy()
    c.paste(badge, S - len(badge[0]), S - len(badge))
    return c


def invisible_block(content):
    """A dashed outline: the block cannot be seen until it is hit. Its content sits inside."""
    c = Canvas(S, S)
    for i in range(S):
        dash = "W" if (i // 2) % 2 == 0 else "K"
        for x, y in [(i, 0), (i, S - 1), (0, i), (S - 1, i)]:
            c.set(x, y, dash)
    c.paste(content, (S - len(content[0])) // 2, (S - len(content)) // 2)
    return c


# ----------------------------------------------------------------------------- pipes


def vertical_pipe(theme, half, mouth):
    """Half of a two-tile-wide vertical pipe: the light falls on the left half."""
    shine, light, mid, dark = theme["pipe"]
    full = Canvas(2 * S, S)
    if mouth:
        full.rect(0, 0, 2 * S - 1, S - 2, mid)
        full.frame(0, 0, 2 * S - 1, S - 2, "K")
        x0, x1 = 1, 2 * S - 2
        shade_rows = range(1, S - 2)
        full.rect(1, S - 1, 2 * S - 2, S - 1, "K")  # lip's shadow on the body below
        full.rect(3, S - 1, 2 * S - 4, S - 1, dark)
    else:
        full.rect(2, 0, 2 * S - 3, S - 1, mid)
        full.rect(1, 0, 1, S - 1, "K")
        full.rect(2 * S - 2, 0, 2 * S - 2, S - 1, "K")
        x0, x1 = 2, 2 * S - 3
        shade_rows = range(0, S)
    for y in shade_rows:
        full.set(x0, y, light)
        full.set(x0 + 2, y, shine)
        full.set(x0 + 3, y, shine)
        full.set(x0 + 4, y, light)
        for x in range(x1 - 6, x1 + 1):
            full.set(x, y, dark if (x - (x1 - 6)) % 3 != 1 or x > x1 - 2 else mid)
    if mouth:
        full.rect(1, 1, 2 * S - 2, 1, light)
    return cut_half(full, half, axis="x")


def horizontal_pipe(theme, half, part):
    """Half (top or bottom) of a two-tile-tall horizontal pipe; light falls on the top half.
    part: "mouth" (opening to the left), "body", or "joint" (a collar where it meets a
    vertical pipe on its right)."""
    shine, light, mid, dark = theme["pipe"]
    full = Canvas(S, 2 * S)
    if part == "mouth":
        full.rect(0, 0, S - 2, 2 * S - 1, mid)
        full.frame(0, 0, S - 2, 2 * S - 1, "K")
        full.rect(S - 1, 1, S - 1, 2 * S - 2, "K")
        y0, y1 = 1, 2 * S - 2
        cols = range(1, S - 2)
    else:
        full.rect(0, 2, S - 1, 2 * S - 3, mid)
        full.rect(0, 1, S - 1, 1, "K")
        full.rect(0, 2 * S - 2, S - 1, 2 * S - 2, "K")
        y0, y1 = 2, 2 * S - 3
        cols = range(0, S)
    for x in cols:
        full.set(x, y0, light)
        full.set(x, y0 + 2, shine)
        full.set(x, y0 + 3, shine)
        full.set(x, y0 + 4, light)
        for y in range(y1 - 6, y1 + 1):
            full.set(x, y, dark if (y - (y1 - 6)) % 3 != 1 or y > y1 - 2 else mid)
    if part == "joint":
        # A collar band, like the mouth's lip turned on its side.
        full.rect(S - 6, 0, S - 1, 2 * S - 1, mid)
        full.frame(S - 6, 0, S - 1, 2 * S - 1, "K")
        full.rect(S - 5, 1, S - 5, 2 * S - 2, light)
        full.rect(S - 4, 1, S - 4, 2 * S - 2, shine)
        full.rect(S - 2, 1, S - 2, 2 * S - 2, dark)
        full.rect(S - 5, 2 * S - 2, S - 2, 2 * S - 2, dark)
    return cut_half(full, half, axis="y")


def cut_half(full, half, axis):
    c = Canvas(S, S)
    for y in range(S):
        for x in range(S):
            sx = x + (S if axis == "x" and half == 1 else 0)
            sy = y + (S if axis == "y" and half == 1 else 0)
            c.set(x, y, full.get(sx, sy))
    return c


# ----------------------------------------------------------------------------- scenery


def puffy(width, height, bumps, colours, outline="K"):
    """A cloud or bush shape: overlapping discs, shaded from the top-left, outlined.
    Returns a canvas of the full width, cut into tiles by the caller."""
    light, main, shadow = colours
    c = Canvas(width, height)
    for cx, cy, r in bumps:
        c.disc(cx, cy, r, main)
    # Shadow band on the lower part, highlight on the upper-left of each bump.
    for y in range(height):
        for x in range(width):
            if c.get(x, y) == main and (c.get(x, y + 2) == "." or y >= height - 3):
                c.set(x, y, shadow)
    for cx, cy, r in bumps:
        hl = Canvas(width, height)
        hl.disc(cx - r * 0.35, cy - r * 0.35, r * 0.45, light)
        for y in range(height):
            for x in range(width):
                if hl.get(x, y) == light and c.get(x, y) == main:
                    c.set(x, y, light)
    return c.outline(outline)


def three_part(shape):
    return [cut_half_x(shape, i) for i in range(3)]


def cut_half_x(shape, index):
    c = Canvas(S, S)
    c.paste(Canvas.from_rows([row[index * S:(index + 1) * S] for row in shape.rows()]))
    return c


def cloud_tiles(theme):
    light, main, shadow = theme["cloud"]
    shape = puffy(3 * S, S, [(4.5, 9.5, 4.2), (12, 7, 6), (21, 6, 6.5), (29.5, 7.5, 5.5),
                             (37.5, 9.5, 4.2), (21, 10, 4)],
                  (light, light, main))
    # A flat underside so the clouds sit in rows.
    for x in range(1, 3 * S - 1):
        if shape.get(x, S - 2) != ".":
            shape.set(x, S - 2, shadow)
    return three_part(shape)


def bush_tiles(theme):
    light, main, mid, dark = theme["leaf"]
    shape = puffy(3 * S, S, [(5, 10, 4.5), (12.5, 8, 6), (21, 7, 6.8), (29.5, 8, 6),
                             (37, 10, 4.5)], (light, main, mid))
    for x in range(3 * S):
        if shape.get(x, S - 1) not in (".", "K"):
            shape.set(x, S - 1, dark)
    return three_part(shape)


def hill_tiles(theme):
    """Hill left slope, top, right slope and the spotted fill."""
    light, main, dark, outline = theme["hill"]

    def body(c):
        for y in range(S):
            for x in range(S):
                if c.get(x, y) == "#":
                    c.set(x, y, main)
        return c

    left = Canvas(S, S)
    for y in range(S):
        start = S - 1 - y
        left.rect(max(start, 0), y, S - 1, y, "#")
    left = body(left)
    for y in range(S):
        x = S - 1 - y
        left.set(x, y, outline)
        left.set(x + 1, y, light)
    # The peak continues both 45-degree slopes and rounds off at the apex.
    top = Canvas(S, S)
    for x in range(S):
        rise = min(x, S - 1 - x)
        top.rect(x, max(S - 1 - rise, 8 if rise >= 5 else 0), x, S - 1, "#")
    top.rect(4, 7, 9, 7, "#")
    top.rect(5, 6, 8, 6, "#")
    top = body(top).outline(outline)
    for x in range(S):
        for y in range(S):
            if top.get(x, y) == main and top.get(x, y - 1) == outline:
                top.set(x, y, light)
    top.set(5, 5, dark)
    top.set(6, 5, dark)
    top.set(8, 7, dark)
    right = left.flip_x()
    for y in range(S):
        x = y
        right.set(x, y, outline)
        right.set(x - 1, y, dark)
    fill = Canvas(S, S, main)
    for x, y in [(3, 3), (9, 8), (4, 11)]:
        fill.rect(x, y, x + 1, y, dark)
        fill.set(x, y - 1, dark)
    fill.set(11, 2, light)
    return left, top, right, fill


def fence():
    c = Canvas(S, S)
    for x0 in (1, 8):
        c.rect(x0, 2, x0 + 3, S - 1, "t")
        c.rect(x0 + 1, 1, x0 + 2, 1, "t")
        c.rect(x0 + 3, 3, x0 + 3, S - 1, "N")
        c.rect(x0, 2, x0, S - 1, "T")
    c.rect(0, 5, S - 1, 6, "t")
    c.rect(0, 10, S - 1, 11, "t")
    c.rect(0, 6, S - 1, 6, "N")
    c.rect(0, 11, S - 1, 11, "N")
    return c.outline("K")


def castle_brick(theme):
    return brick(theme["stone"])


def battlement(theme):
    light, main, dark, mortar = theme["stone"]
    c = Canvas(S, S)
    c.rect(0, 7, S - 1, S - 1, main)
    c.rect(1, 1, 5, 7, main)
    c.rect(8, 1, 12, 7, main)
    c = c.outline("K")
    c.rect(0, 7, 0, S - 1, main)
    c.rect(S - 1, 7, S - 1, S - 1, main)
    for x0 in (1, 8):
        c.rect(x0, 1, x0 + 4, 1, light)
        c.rect(x0 + 4, 2, x0 + 4, 7, dark)
    c.rect(0, 8, S - 1, 8, light)
    c.rect(0, S - 1, S - 1, S - 1, mortar)
    c.rect(6, 9, 6, S - 2, mortar)
    c.rect(13, 9, 13, S - 2, mortar)
    c.rect(7, 8, 7, 8, "K")
    return c


def castle_window(theme):
    c = brick(theme["stone"])
    c.rect(4, 2, 9, 12, "K")
    c.rect(5, 1, 8, 1, "K")
    c.rect(5, 3, 8, 12, "m")
    c.rect(5, 3, 5, 12, "b")
    c.set(6, 2, "m")
    c.set(7, 2, "m")
    c.rect(4, 13, 9, 13, theme["stone"][3])
    return c


def door_top(theme):
    light, main, dark, mortar = theme["stone"]
    c = brick(theme["stone"])
    arch = Canvas(S, S)
    arch.disc(7, 14, 7.5, "K")
    arch.disc(7, 14, 6.2, "m")
    for y in range(S):
        for x in range(S):
            if arch.get(x, y) != ".":
                c.set(x, y, arch.get(x, y))
    for x, y in [(1, 12), (1, 13), (12, 12), (12, 13)]:
        c.set(x, y, "K")
    for x, y in [(2, 9), (3, 8), (4, 7), (5, 7)]:
        c.set(x, y, light)
    return c


def door(theme):
    c = Canvas(S, S, "m")
    c.rect(0, 0, 0, S - 1, "K")
    c.rect(S - 1, 0, S - 1, S - 1, "K")
    c.rect(1, 0, 1, S - 1, "K")
    c.rect(S - 2, 0, S - 2, S - 1, "K")
    c.rect(2, 0, 2, S - 1, "X")
    return c


def liquid_surface(theme):
    foam, light, mid, dark = theme["liquid"]
    c = Canvas(S, S, mid)
    crest = [4, 3, 2, 2, 3, 4, 5, 5, 4, 3, 2, 2, 3, 4]
    for x, top in enumerate(crest):
        for y in range(top):
            c.set(x, y, ".")
        c.set(x, top, foam)
        c.set(x, top + 1, light)
    for x, y in [(2, 8), (3, 8), (9, 11), (10, 11), (5, 12)]:
        c.set(x, y, light)
    for x, y in [(7, 9), (12, 7), (1, 12)]:
        c.set(x, y, dark)
    return c


def liquid_fill(theme):
    foam, light, mid, dark = theme["liquid"]
    c = Canvas(S, S, mid)
    for x, y in [(2, 3), (3, 3), (9, 6), (10, 6), (5, 10), (6, 10), (12, 12)]:
        c.set(x, y, light)
    for x, y in [(7, 1), (1, 8), (11, 2), (8, 12)]:
        c.set(x, y, dark)
    return c


def bridge():
    c = Canvas(S, S)
    c.rect(0, 3, S - 1, 3, "K")
    c.rect(0, 4, S - 1, 4, "T")
    c.rect(0, 5, S - 1, 7, "t")
    c.rect(0, 8, S - 1, 8, "N")
    c.rect(0, 9, S - 1, 9, "K")
    for x in (4, 11):
        c.rect(x, 4, x, 8, "n")
    for x, y in [(1, 6), (8, 5), (13, 7)]:
        c.set(x, y, "N")
    # The rail that hangs under the planks.
    for x in range(S):
        c.set(x, 11 + (1 if 3 < x < 10 else 0), "k")
    return c


def back_fill(theme):
    fill, dark, _, _ = theme["back"]
    c = Canvas(S, S, fill)
    for x, y in [(3, 4), (10, 9), (6, 12)]:
        c.set(x, y, dark)
    return c


def back_brick(theme):
    fill, main, dark, mortar = theme["back"]
    return brick((fill, main, dark, mortar)).recolour({})


CHAIN = [
    ".....KGgK.....",
    ".....KGgK.....",
    "....KKGgKK....",
    "...KGGKKggK...",
    "...KGK..KgK...",
    "...KGK..KgK...",
    "...KGK..KgK...",
    "...KGK..KgK...",
    "...KgK..KkK...",
    "...KggKKkkK...",
    "....KKGgKK....",
    ".....KGgK.....",
    ".....KGgK.....",
    ".....KGgK.....",
]


def chain():
    """Links alternate face-on and edge-on; the column repeats seamlessly downwards."""
    return Canvas.from_rows(CHAIN)


def tree_trunk():
    c = Canvas(S, S)
    c.rect(4, 0, 9, S - 1, "N")
    c.rect(3, 0, 3, S - 1, "K")
    c.rect(10, 0, 10, S - 1, "K")
    c.rect(4, 0, 4, S - 1, "t")
    c.rect(8, 0, 9, S - 1, "n")
    for y in (3, 9):
        c.set(6, y, "n")
        c.set(7, y + 1, "n")
    return c


def tree_top(theme):
    light, main, mid, dark = theme["leaf"]
    shape = puffy(3 * S, S, [(7, 9, 6.5), (14, 7, 7), (21, 6, 7.5), (28, 7, 7), (35, 9, 6.5),
                             (21, 11, 6)], (light, main, mid))
    for x, y in [(10, 9), (18, 11), (26, 10), (32, 11), (15, 4), (24, 3)]:
        if shape.get(x, y) not in (".", "K"):
            shape.set(x, y, dark)
    return three_part(shape)


def floating_platform(theme):
    light, main, shadow, mortar = theme["brick"]
    shape = Canvas(3 * S, S)
    shape.rect(1, 3, 3 * S - 2, 9, main)
    shape.rect(1, 3, 3 * S - 2, 3, light)
    shape.rect(1, 9, 3 * S - 2, 9, shadow)
    for x in range(4, 3 * S - 3, 7):
        shape.rect(x, 4, x, 8, mortar)
        shape.rect(x + 1, 4, x + 1, 8, light)
    shape.rect(1, 8, 3 * S - 2, 8, shadow)
    shape = shape.outline("K")
    for x in range(3, 3 * S - 3, 4):
        shape.set(x, 11, "k")
    return three_part(shape)


# ----------------------------------------------------------------------------- the sheet


def tiles(theme):
    """The 80 tiles of a theme, in id order (index = id - 1)."""
    g = lambda **kw: ground_tile(theme, **kw)  # noqa: E731
    b = brick(theme["brick"])
    q = question_block()
    ic = lambda rows: Canvas.from_rows(rows)  # noqa: E731
    clouds = cloud_tiles(theme)
    bushes = bush_tiles(theme)
    hill_left, hill_top, hill_right, hill_fill = hill_tiles(theme)
    tree = tree_top(theme)
    plat = floating_platform(theme)
    table = {
        1: (g(top=True, left=True), "ground top-left corner"),
        2: (g(top=True), "ground top edge"),
        3: (g(top=True, right=True), "ground top-right corner"),
        4: (g(left=True), "ground left edge"),
        5: (b, "brick (breakable)"),
        6: (used_block(), "used block"),
        7: (q, "question block"),
        8: (g(), "ground fill"),
        9: (g(right=True), "ground right edge"),
        10: (stair_block(theme["stone"]), "hard stair block"),
        11: (vertical_pipe(theme, 0, True), "vertical pipe mouth, left half"),
        12: (vertical_pipe(theme, 1, True), "vertical pipe mouth, right half"),
        13: (vertical_pipe(theme, 0, False), "vertical pipe body, left half"),
        14: (ic(icons.CLOUD_RIDER), "icon: flying spawner"),
        15: (vertical_pipe(theme, 1, False), "vertical pipe body, right half"),
        16: (horizontal_pipe(theme, 0, "mouth"), "horizontal pipe mouth, top half"),
        17: (invisible_block(icons.BADGE_COIN), "icon: invisible coin block"),
        18: (horizontal_pipe(theme, 1, "mouth"), "horizontal pipe mouth, bottom half"),
        19: (ic(icons.WALKER), "icon: monster kind 1"),
        20: (ic(icons.HOPPER), "icon: monster kind 7"),
        21: (ic(icons.CACTUS), "icon: monster kind 4"),
        22: (horizontal_pipe(theme, 0, "body"), "horizontal pipe body, top half"),
        23: (horizontal_pipe(theme, 1, "body"), "horizontal pipe body, bottom half"),
        24: (ic(icons.SPRING), "icon: spring"),
        25: (horizontal_pipe(theme, 0, "joint"), "horizontal pipe joint, top"),
        26: (ic(icons.COIN), "icon: coin"),
        27: (ic(icons.SHELL_WALKER), "icon: monster kind 2"),
        28: (ic(icons.FROG), "icon: monster kind 3"),
        29: (ic(icons.NOTHING), "icon: nothing"),
        30: (horizontal_pipe(theme, 1, "joint"), "horizontal pipe joint, bottom"),
        31: (ic(icons.FLAG), "icon: finish flag"),
        32: (ic(icons.MOVING_BAR), "icon: moving bar"),
        33: (ic(icons.GUN), "icon: gun"),
        34: (ic(icons.FIRE_JET), "icon: fire jet"),
        35: (clouds[0], "cloud left"),
        36: (with_badge(b, icons.BADGE_COIN), "icon: brick paying coins"),
        37: (with_badge(b, icons.BADGE_LIFE), "icon: brick with extra-life mushroom"),
        38: (with_badge(q, icons.BADGE_POWER), "icon: question block with power-up"),
        39: (clouds[1], "cloud middle"),
        40: (with_badge(b, icons.BADGE_STAR), "icon: brick with star"),
        41: (ic(icons.OBSTACLE_A), "icon: monster obstacle A"),
        42: (ic(icons.OBSTACLE_B), "icon: monster obstacle B"),
        43: (ic(icons.TRAP), "icon: trap"),
        44: (clouds[2], "cloud right"),
        45: (ic(icons.HERO_START), "icon: hero start"),
        46: (invisible_block(icons.BADGE_LIFE), "icon: invisible extra-life block"),
        47: (bushes[0], "bush left"),
        48: (ic(icons.BULLET), "icon: gun bullet"),
        49: (bushes[1], "bush middle"),
        50: (with_badge(b, icons.BADGE_POWER), "icon: brick with power-up"),
        51: (bushes[2], "bush right"),
        52: (hill_left, "hill left slope"),
        53: (hill_top, "hill top"),
        54: (hill_right, "hill right slope"),
        55: (ic(icons.FLYER), "icon: monster kind 6"),
        56: (hill_fill, "hill fill"),
        57: (ic(icons.BOSS), "icon: the boss"),
        58: (ic(icons.FIRE_BAR), "icon: rotating fire bar"),
        59: (fence(), "fence"),
        60: (castle_brick(theme), "castle wall brick"),
        61: (battlement(theme), "castle battlement"),
        62: (ic(icons.KEY), "icon: story key"),
        63: (ic(icons.FISH), "icon: fish spawner"),
        64: (castle_window(theme), "castle window"),
        65: (door_top(theme), "castle door top"),
        66: (door(theme), "castle door"),
        67: (liquid_surface(theme), "water/lava surface"),
        68: (liquid_fill(theme), "water/lava fill"),
        69: (bridge(), "bridge plank"),
        70: (back_fill(theme), "background dark fill"),
        71: (back_brick(theme), "background wall brick"),
        72: (chain(), "chain"),
        73: (tree_trunk(), "tree trunk"),
        74: (tree[0], "tree top left"),
        75: (tree[1], "tree top middle"),
        76: (tree[2], "tree top right"),
        77: (plat[0], "floating platform left"),
        78: (plat[1], "floating platform middle"),
        79: (plat[2], "floating platform right"),
        80: (g(top=True, left=True, right=True, bottom=True), "ground single block"),
    }
    assert sorted(table) == list(range(1, 81))
    return [table[i] for i in range(1, 81)]


def write_sheet(number):
    theme = THEMES[number]
    sheet = SpriteFile(
        "Maps/map%d" % number,
        "Classic tile sheet %d (%s). Generated by tools/artmaker/gen/make_tiles.py: edit the\n"
        "script, not this file. Sprite name = tile id; index = id - 1." % (number, theme["name"]))
    for char, (value, note) in sorted(LOCAL.items()):
        sheet.colour(char, value, note)
    for tile_id, (canvas, role) in enumerate(tiles(theme), start=1):
        assert canvas.w == S and canvas.h == S, role
        sheet.add(str(tile_id), canvas, comment="%d: %s" % (tile_id, role))
    path = os.path.join(ROOT, "content", "art", "tiles", "map%d.sprites" % number)
    sheet.write(path)
    return path


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "content", "art", "tiles"), exist_ok=True)
    for n in sorted(THEMES):
        print(write_sheet(n))
