#!/usr/bin/env python3
"""Writes the parallax backgrounds content/art/backgrounds/bg{group}_{layer}.sprites.

Four groups (0 overworld day, 1 cave, 2 castle, 3 night sky) of three layers (0 farthest and
opaque, 1 middle and 2 nearest with transparency). Each layer is one 160 x 90 sprite that wraps
horizontally: every shape is built from functions periodic in 160 pixels, and every placed
feature is drawn twice, one width apart, so the right edge runs on into the left one.
Run from anywhere:  python3 tools/artmaker/gen/make_backgrounds.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import Canvas, SpriteFile, hash01, wave  # noqa: E402

W, H = 160, 90
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "art", "backgrounds")

# Local colours for skies and far tones that the shared palette has no step for.
LOCAL = {
    "1": ("#8fb8fa", "day sky mid"),
    "2": ("#b4d6fb", "day sky low"),
    "3": ("#9fc7d9", "far hill haze"),
    "4": ("#7fb3b8", "far hill"),
    "5": ("#5f9a8a", "far hill shade"),
    "6": ("#10202c", "cave deep"),
    "7": ("#183444", "cave far rock"),
    "8": ("#2b3f52", "cave far rock light"),
    "9": ("#2a1420", "castle sky top"),
    "0": ("#4a1f24", "castle sky mid"),
    "A": ("#7a2e22", "castle sky glow"),
    "D": ("#2e2630", "castle far wall"),
    "F": ("#433a48", "castle far wall light"),
    "H": ("#120e24", "night top"),
    "I": ("#2c1f52", "night mid"),
    "J": ("#44307a", "night low"),
    "M": ("#5e4a9a", "night cloud far"),
    "O": ("#7e6abd", "night cloud far light"),
    "P": ("#b9a8e6", "night cloud near"),
    "U": ("#e3dcfa", "night cloud near light"),
    "X": ("#ff9a3a", "lava glow"),
    "Z": ("#57525f", "stone dark"),
    "a": ("#9b98aa", "stone mid"),
    "d": ("#ff6a1a", "lava bright"),
}


def wrap(x):
    return x % W


def gradient(c, bands):
    """Horizontal bands from the top, [(char, height)], each boundary dithered over 4 rows."""
    y = 0
    edges = []
    for char, height in bands:
        c.rect(0, y, W - 1, min(y + height, H) - 1, char)
        edges.append((y + height, char))
        y += height
    for i in range(len(bands) - 1):
        boundary, upper = edges[i]
        lower = bands[i + 1][0]
        for dy, density in [(-2, 1), (-1, 2), (0, 2), (1, 3)]:
            for x in range(W):
                yy = boundary + dy
                pattern = [(x + yy) % 4 == 0, (x + yy) % 2 == 0, (x + yy) % 2 == 0,
                           (x + yy) % 4 != 0][density]
                if 0 <= yy < H:
                    c.set(x, yy, lower if (dy < 0 and pattern) else
                          (upper if (dy >= 0 and not pattern) else c.get(x, yy)))
    return c


def ridge(c, height_at, fill, edge=None, light=None, texture=None):
    """Fills below a periodic skyline y = height_at(x); an `edge` line on top, a `light` line
    under it, and an optional texture(x, y) -> char or None for the body."""
    for x in range(W):
        top = int(round(height_at(x)))
        for y in range(max(top, 0), H):
            ch = fill
            if texture:
                ch = texture(x, y, top) or fill
            c.set(x, y, ch)
        if edge:
            c.set(x, top, edge)
            # Steep steps need the edge down their side too.
            nxt = int(round(height_at((x + 1) % W)))
            prv = int(round(height_at((x - 1) % W)))
            for y in range(top, max(nxt, prv, top)):
                if y > top:
                    c.set(x, y, edge)
        if light and top + 1 < H and c.get(x, top + 1) == fill:
            c.set(x, top + 1, light)
    return c


def skyline(base, phases):
    return lambda x: base + wave(x, W, phases)


def puff_line(base, count, r_min, r_max, seed):
    """A scalloped skyline of overlapping round puffs, spaced evenly round the wrap."""
    puffs = []
    for i in range(count):
        cx = (i + 0.4 * hash01(i, seed, 1)) * W / count
        puffs.append((cx, r_min + (r_max - r_min) * hash01(i, seed, 2)))

    def height(x):
        best = 0.0
        for cx, r in puffs:
            d = min(abs(x + 0.5 - cx), W - abs(x + 0.5 - cx))
            if d < r:
                best = max(best, math.sqrt(r * r - d * d))
        return base - best

    return height


def disc_wrapped(c, cx, cy, r, ch):
    for offset in (-W, 0, W):
        c.disc(cx + offset, cy, r, ch)


def paste_wrapped(c, art, x, y):
    for offset in (-W, 0, W):
        c.paste(art, x + offset, y)


def cloud_shape(width, height, colours, outline=None, seed=0):
    light, main, shadow = colours
    art = Canvas(width, height)
    n = max(2, width // 9)
    bumps = []
    for i in range(n):
        cx = 4 + (width - 8) * (i + 0.5) / n
        r = height * (0.35 + 0.25 * hash01(i, seed, 7))
        bumps.append((cx, height - r - 1, r))
    for cx, cy, r in bumps:
        art.disc(cx, cy, r, main)
    art.rect(3, height - 3, width - 4, height - 2, main)
    for y in range(height):
        for x in range(width):
            if art.get(x, y) == main and art.get(x, y + 2) == ".":
                art.set(x, y, shadow)
    for cx, cy, r in bumps:
        for y in range(height):
            for x in range(width):
                if art.get(x, y) == main and (x + 0.5 - cx + r * 0.3) ** 2 + (
                        y + 0.5 - cy + r * 0.3) ** 2 < (r * 0.55) ** 2:
                    art.set(x, y, light)
    return art.outline(outline) if outline else art


# ----------------------------------------------------------------------------- group 0: day


def day_far():
    c = gradient(Canvas(W, H), [("w", 30), ("1", 22), ("2", 18), ("C", 20)])
    for x, y, w, h, seed in [(12, 10, 26, 9, 1), (70, 18, 20, 7, 2), (118, 8, 30, 10, 3)]:
        paste_wrapped(c, cloud_shape(w, h, ("W", "W", "C"), seed=seed), x, y)
    mountains = skyline(52, [(1, 7, 0.3), (3, 6, 1.7), (5, 3, 0.2), (8, 1.5, 2.0)])
    ridge(c, mountains, "3", edge="4",
          texture=lambda x, y, top: "4" if (y - top) > 4 and hash01(x, y) < 0.08 else None)
    # Snow on the highest peaks.
    for x in range(W):
        top = int(round(mountains(x)))
        if top < 46:
            for y in range(top + 1, min(top + 1 + (46 - top) // 2, H)):
                c.set(x, y, "W" if (x + y) % 5 else "C")
    near = skyline(74, [(2, 3, 1.0), (4, 2, 0.5), (7, 1, 2.2)])
    ridge(c, near, "4", edge="5",
          texture=lambda x, y, top: "5" if (y - top) > 3 and (x * 3 + y * 7) % 23 == 0 else None)
    return c


def day_mid():
    c = Canvas(W, H)
    hills = skyline(66, [(1, 6, 2.0), (2, 4, 0.4), (3, 2.5, 1.1), (6, 1.2, 0.0)])
    ridge(c, hills, "E", edge="K", light="l",
          texture=lambda x, y, top: ("e" if y - top > 4 and hash01(x // 2, y // 2, 5) < 0.07 else
                                     ("l" if y - top == 2 and x % 4 else None)))
    # Distant trees along the crests.
    for i in range(9):
        x = int(i * W / 9 + 6 * hash01(i, 1, 4))
        top = int(round(hills(x)))
        tree = Canvas(9, 14)
        tree.rect(4, 9, 4, 13, "n")
        tree.disc(4.5, 5.5, 4.2, "E")
        tree.disc(3.5, 4.5, 2.2, "l")
        tree.set(6, 7, "e")
        tree.set(5, 8, "e")
        paste_wrapped(c, tree.outline("K"), x - 4, top - 12)
    return c


def day_near():
    c = Canvas(W, H)
    bushes = skyline(76, [(2, 3, 0.7), (5, 2.5, 1.9), (9, 1.5, 0.3), (13, 1, 2.5)])
    ridge(c, bushes, "e", edge="K", light="E",
          texture=lambda x, y, top: ("l" if y - top in (2, 3) and (x + 2 * (y - top)) % 7 < 2
                                     else ("E" if y - top < 5 and (x + y) % 3 == 0 else None)))
    # Flowers dotted on the bushes.
    for i in range(14):
        x = int(i * W / 14 + 5 * hash01(i, 2, 9))
        top = int(round(bushes(x)))
        c.set(x, top + 3, "Y" if i % 3 else "p")
        c.set(x + 1, top + 3, "y" if i % 3 else "R")
    return c


# ----------------------------------------------------------------------------- group 1: cave


def cave_far():
    c = gradient(Canvas(W, H), [("6", 20), ("m", 25), ("7", 25), ("6", 20)])
    ceiling = lambda x: 10 + wave(x, W, [(3, 4, 0.2), (7, 3, 1.0), (13, 2, 2.1)])  # noqa: E731
    for x in range(W):
        for y in range(0, int(round(ceiling(x)))):
            c.set(x, y, "7")
    floor = skyline(70, [(2, 5, 1.4), (5, 3, 0.2), (11, 1.5, 1.0)])
    ridge(c, floor, "7", edge="8")
    # Faint far crystals glinting.
    for i in range(18):
        x = int(W * hash01(i, 3, 1))
        y = int(18 + 45 * hash01(i, 4, 1))
        c.set(x, y, "Q" if i % 3 else "C")
    return c


def stalactites(c, count, seed, length, width, colours, outline, from_top):
    light, main, dark = colours
    for i in range(count):
        cx = int(i * W / count + (W / count) * 0.6 * hash01(i, seed, 5))
        ln = int(length * (0.5 + 0.5 * hash01(i, seed, 6)))
        wd = width * (0.6 + 0.4 * hash01(i, seed, 8))
        art = Canvas(int(wd * 2) + 3, ln + 2)
        mid = art.w / 2
        for y in range(ln):
            half = wd * (1 - y / ln) ** 0.8
            for x in range(art.w):
                if abs(x + 0.5 - mid) <= half:
                    ch = light if x + 0.5 < mid - half * 0.3 else (dark if x + 0.5 > mid + half * 0.4 else main)
                    art.set(x, y, ch)
        art = art.outline(outline)
        if not from_top:
            art = art.flip_y()
            paste_wrapped(c, art, int(cx - mid), H - art.h + 1)
        else:
            paste_wrapped(c, art, int(cx - mid), -1)


def cave_mid():
    c = Canvas(W, H)
    for x in range(W):
        for y in range(0, int(round(6 + wave(x, W, [(4, 2, 0.0), (9, 1, 1.3)])))):
            c.set(x, y, "q")
    stalactites(c, 9, 1, 34, 5, ("Q", "q", "7"), "6", True)
    floor = skyline(78, [(3, 3, 0.5), (8, 1.5, 2.0)])
    ridge(c, floor, "q", edge="6", light="Q")
    stalactites(c, 7, 2, 26, 5, ("Q", "q", "7"), "6", False)
    return c


def cave_near():
    c = Canvas(W, H)
    stalactites(c, 5, 3, 22, 7, ("8", "7", "6"), "K", True)
    floor = skyline(82, [(2, 2.5, 1.0), (5, 2, 0.1), (12, 1, 1.7)])
    ridge(c, floor, "7", edge="K", light="8")
    # Crystal clusters on the near floor.
    for i in range(4):
        x = int(i * W / 4 + 30 * hash01(i, 6, 2))
        top = int(round(floor(x)))
        gem = Canvas(9, 11)
        for gx, gh in [(2, 7), (4, 10), (6, 6)]:
            gem.rect(gx, 10 - gh, gx + 1, 10, "B")
            gem.set(gx, 10 - gh, "c")
            gem.rect(gx, 10 - gh + 1, gx, 10, "c")
        gem.set(4, 2, "C")
        paste_wrapped(c, gem.outline("K"), x - 4, top - 9)
    return c


# ----------------------------------------------------------------------------- group 2: castle


def castle_far():
    c = gradient(Canvas(W, H), [("9", 22), ("0", 26), ("A", 24), ("0", 18)])
    # A distant skyline of towers with a few lit windows.
    towers = Canvas(W, H)
    for i in range(7):
        x0 = int(i * W / 7 + 8 * hash01(i, 7, 3))
        w = 10 + int(8 * hash01(i, 8, 3))
        top = 34 + int(18 * hash01(i, 9, 3))
        for offset in (-W, 0, W):
            towers.rect(x0 + offset, top, x0 + w + offset, H - 1, "D")
            for bx in range(x0, x0 + w + 1, 3):
                towers.set(bx + offset, top - 1, "D")
            towers.rect(x0 + offset + w // 2 - 1, top + 5, x0 + offset + w // 2, top + 7,
                        "y" if i % 2 else "X")
    base = skyline(66, [(2, 3, 0.4), (5, 1.5, 1.3)])
    ridge(towers, base, "D")
    c.paste(towers)
    for x in range(W):
        if (x * 7) % 13 == 0:
            c.set(x, 12 + (x * 5) % 9, "A")
    return c


def castle_mid():
    c = Canvas(W, H)
    # A long wall with arches and battlements; the arches let the far layer show through.
    top = 30
    c.rect(0, top, W - 1, H - 1, "k")
    for x in range(0, W, 8):
        c.rect(x, top - 4, x + 3, top - 1, "k")
    for y in range(top, H, 5):
        c.rect(0, y, W - 1, y, "Z")
    for y in range(top, H, 5):
        shift = 0 if (y // 5) % 2 else 5
        for x in range(shift, W, 10):
            c.rect(x, y, x, min(y + 4, H - 1), "Z")
    for i in range(4):
        cx = i * 40 + 20
        for y in range(top + 10, H):
            for x in range(cx - 8, cx + 9):
                if y > top + 18 or (x - cx) ** 2 + (y - (top + 18)) ** 2 <= 64:
                    c.set(x, y, ".")
    c = c.outline("K")
    for x in range(W):
        for y in range(H):
            if c.get(x, y) == "k" and c.get(x, y - 1) in (".", "K"):
                c.set(x, y, "g")
    return c


def castle_near():
    c = Canvas(W, H)
    # Pillars with chains between them, and a lava glow strip along the bottom.
    for i in range(2):
        x0 = i * 80 + 10
        c.rect(x0, 0, x0 + 11, H - 1, "a")
        c.rect(x0, 0, x0 + 1, H - 1, "G")
        c.rect(x0 + 9, 0, x0 + 11, H - 1, "g")
        for y in range(0, H, 12):
            c.rect(x0 - 1, y, x0 + 12, y + 2, "g")
            c.rect(x0 - 1, y, x0 + 12, y, "G")
    for i in range(2):
        x0 = i * 80 + 22
        for x in range(x0, x0 + 68):
            t = (x - x0) / 68
            y = int(14 + 14 * math.sin(math.pi * t))
            if (x - x0) % 4 < 3:
                c.set(x, y, "g" if (x - x0) % 4 else "G")
                c.set(x, y + 1, "k")
    c = c.outline("K")
    for x in range(W):
        for y in range(H - 8, H):
            if c.get(x, y) == ".":
                glow = (y - (H - 8)) + (2 if hash01(x, 3) < 0.3 else 0)
                c.set(x, y, "d" if glow > 6 else ("X" if glow > 3 else ("o" if (x + y) % 2 else ".")))
    return c


# ----------------------------------------------------------------------------- group 3: night


def night_far():
    c = gradient(Canvas(W, H), [("H", 26), ("m", 22), ("I", 22), ("J", 20)])
    for i in range(60):
        x = int(W * hash01(i, 11, 1))
        y = int(60 * hash01(i, 12, 1) ** 1.3)
        c.set(x, y, "W" if i % 5 == 0 else ("C" if i % 2 else "G"))
        if i % 9 == 0:
            for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
                c.set(wrap(x + dx), y + dy, "G")
    moon = Canvas(18, 18)
    moon.disc(9, 9, 8, "Y")
    moon.disc(7.5, 7.5, 5, "W")
    moon.disc(11, 11, 2, "T")
    moon.disc(6, 12, 1.3, "T")
    c.paste(moon.outline("I"), 112, 8)
    return c


def night_mid():
    c = Canvas(W, H)
    bank = puff_line(64, 9, 9, 15, 21)
    ridge(c, bank, "M", edge="O",
          texture=lambda x, y, top: "O" if y - top == 1 else
          ("I" if y - top > 14 and (x + y) % 2 == 0 else None))
    for x, y, w, h, seed in [(20, 30, 28, 9, 4), (95, 22, 22, 8, 5)]:
        paste_wrapped(c, cloud_shape(w, h, ("O", "M", "I"), seed=seed), x, y)
    return c


def night_near():
    c = Canvas(W, H)
    puffs = puff_line(80, 11, 6, 10, 22)
    ridge(c, puffs, "P", edge="K", light="U",
          texture=lambda x, y, top: ("U" if y - top in (2, 3) and hash01(x, 0, 9) < 0.6 else
                                     ("O" if y - top > 7 and (x + y) % 4 == 0 else None)))
    return c


GROUPS = [
    ("overworld day", [day_far, day_mid, day_near]),
    ("cave", [cave_far, cave_mid, cave_near]),
    ("castle", [castle_far, castle_mid, castle_near]),
    ("night sky", [night_far, night_mid, night_near]),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for group, (name, layers) in enumerate(GROUPS):
        for layer, draw in enumerate(layers):
            art = draw()
            assert art.w == W and art.h == H
            sheet = SpriteFile(
                "Backgrounds/bg%d_%d" % (group, layer),
                "Background group %d (%s), layer %d (%s). Wraps horizontally.\n"
                "Generated by tools/artmaker/gen/make_backgrounds.py: edit the script, not this file."
                % (group, name, layer, ["farthest, opaque", "middle", "nearest"][layer]),
                columns=1)
            for char, (value, note) in sorted(LOCAL.items()):
                sheet.colour(char, value, note)
            sheet.add("bg%d_%d" % (group, layer), art)
            path = os.path.join(OUT, "bg%d_%d.sprites" % (group, layer))
            sheet.write(path)
            print(path)


if __name__ == "__main__":
    main()
