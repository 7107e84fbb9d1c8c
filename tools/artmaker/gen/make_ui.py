#!/usr/bin/env python3
"""Writes the interface sheet content/art/ui/ui.sprites ("UI/ui").

Buttons (normal and pressed), panels, HUD icons, level buttons, sound toggles, the on-screen
touch controls, the title logo and the counter digits. Sprite names are what the interface
code looks up; the README of content/art lists them.
Run from anywhere:  python3 tools/artmaker/gen/make_ui.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pixelart import Canvas, SpriteFile  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
OUT = os.path.join(ROOT, "content", "art", "ui")

LOCAL = {
    # Translucent whites and shadow for the touch controls (drawn over the game).
    "1": ("#ffffff40", "touch fill"),
    "2": ("#ffffff70", "touch fill pressed"),
    "3": ("#ffffffb0", "touch rim"),
    "4": ("#14101c70", "touch outline"),
    "5": ("#14101c90", "touch glyph shadow"),
    "6": ("#1a1a3ac0", "dark panel"),
    "7": ("#3d74ddd0", "dark panel rim"),
    "A": ("#e0803f", "logo orange"),
    "a": ("#9b98aa", "stone mid"),
    "u": ("#c49ae8", "light violet"),
    "U": ("#eedcfb", "violet shine"),
}

# --------------------------------------------------------------------------- glyphs (12 x 12)

GLYPHS = {
    "play": [
        "............",
        "...W........",
        "...WW.......",
        "...WWW......",
        "...WWWW.....",
        "...WWWWW....",
        "...WWWWWW...",
        "...WWWWW....",
        "...WWWW.....",
        "...WWW......",
        "...WW.......",
        "...W........",
    ],
    "resume": [
        "............",
        ".WW..W......",
        ".WW..WW.....",
        ".WW..WWW....",
        ".WW..WWWW...",
        ".WW..WWWWW..",
        ".WW..WWWWWW.",
        ".WW..WWWWW..",
        ".WW..WWWW...",
        ".WW..WWW....",
        ".WW..WW.....",
        ".WW..W......",
    ],
    # Our other apps: three tiles and a plus.
    "apps": [
        "........WW..",
        ".WWWW...WW..",
        ".WWWW.WWWWWW",
        ".WWWW.WWWWWW",
        ".WWWW...WW..",
        "........WW..",
        "............",
        ".WWWW..WWWW.",
        ".WWWW..WWWW.",
        ".WWWW..WWWW.",
        ".WWWW..WWWW.",
        "............",
    ],
    "pause": [
        "............",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "............",
    ],
    "home": [
        ".....WW.....",
        "....WWWW.WW.",
        "...WWWWWWWW.",
        "..WWWWWWWWW.",
        ".WWWWWWWWWWW",
        "WWWWWWWWWWWW",
        "..WWWWWWWW..",
        "..WWWWWWWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
        "..WWW..WWW..",
    ],
    "replay": [
        "....WWWW....",
        "..WWWWWWWW..",
        ".WWW....WWW.",
        ".WW......WW.",
        "WW........WW",
        "WW........WW",
        "WW.....W..WW",
        "WW....WWW.WW",
        ".WW..WWWWWW.",
        ".WWW...WWW..",
        "..WWWW.WW...",
        "....WW......",
    ],
    "next": [
        "............",
        ".W.....WW...",
        ".WW....WW...",
        ".WWW...WW...",
        ".WWWW..WW...",
        ".WWWWW.WW...",
        ".WWWWWWWW...",
        ".WWWWW.WW...",
        ".WWWW..WW...",
        ".WWW...WW...",
        ".WW....WW...",
        ".W.....WW...",
    ],
    "close": [
        "............",
        ".WW......WW.",
        ".WWW....WWW.",
        "..WWW..WWW..",
        "...WWWWWW...",
        "....WWWW....",
        "....WWWW....",
        "...WWWWWW...",
        "..WWW..WWW..",
        ".WWW....WWW.",
        ".WW......WW.",
        "............",
    ],
    "ok": [
        "............",
        "..........WW",
        ".........WWW",
        "........WWW.",
        ".......WWW..",
        "WW....WWW...",
        "WWW..WWW....",
        ".WWWWWW.....",
        "..WWWW......",
        "...WW.......",
        "............",
        "............",
    ],
    "settings": [
        ".....WW.....",
        "..W..WW..W..",
        ".WWWWWWWWWW.",
        "..WWWWWWWW..",
        "..WWW..WWW..",
        "WWWW....WWWW",
        "WWWW....WWWW",
        "..WWW..WWW..",
        "..WWWWWWWW..",
        ".WWWWWWWWWW.",
        "..W..WW..W..",
        ".....WW.....",
    ],
    "sound_on": [
        "............",
        ".....W......",
        "....WW...W..",
        "...WWW.W..W.",
        "WWWWWW..W.W.",
        "WWWWWW..W..W",
        "WWWWWW..W..W",
        "WWWWWW..W.W.",
        "...WWW.W..W.",
        "....WW...W..",
        ".....W......",
        "............",
    ],
    "sound_off": [
        "............",
        ".....W......",
        "....WW......",
        "...WWW......",
        "WWWWWW.W...W",
        "WWWWWW..W.W.",
        "WWWWWW...W..",
        "WWWWWW..W.W.",
        "...WWW.W...W",
        "....WW......",
        ".....W......",
        "............",
    ],
}

# Bigger glyphs for the touch controls (16 x 16).
TOUCH_GLYPHS = {
    "left": [
        "................",
        "........WW......",
        ".......WWW......",
        "......WWWW......",
        ".....WWWWWWWWWW.",
        "....WWWWWWWWWWW.",
        "...WWWWWWWWWWWW.",
        "..WWWWWWWWWWWWW.",
        "..WWWWWWWWWWWWW.",
        "...WWWWWWWWWWWW.",
        "....WWWWWWWWWWW.",
        ".....WWWWWWWWWW.",
        "......WWWW......",
        ".......WWW......",
        "........WW......",
        "................",
    ],
    "down": None,  # the left arrow turned
    "right": None,
    "jump": None,  # an upward arrow: the left arrow turned
    "fire": [
        "................",
        ".......W........",
        "......WW........",
        "......WWW...W...",
        ".....WWWW..WW...",
        ".....WWWWW.WW...",
        "....WWWWWWWWW...",
        "...WWWWWWWWWWW..",
        "..WWWWWWWWWWWW..",
        "..WWWWWWWWWWWWW.",
        ".WWWWWWWWWWWWWW.",
        ".WWWWWWWWWWWWWW.",
        ".WWWWWWWWWWWWW..",
        "..WWWWWWWWWWWW..",
        "...WWWWWWWWWW...",
        ".....WWWWWW.....",
    ],
}


def rotate_cw(rows):
    return ["".join(rows[len(rows) - 1 - y][x] for y in range(len(rows))) for x in range(len(rows[0]))]


TOUCH_GLYPHS["right"] = [row[::-1] for row in TOUCH_GLYPHS["left"]]
TOUCH_GLYPHS["down"] = rotate_cw(rotate_cw(rotate_cw(TOUCH_GLYPHS["left"])))
TOUCH_GLYPHS["jump"] = rotate_cw(TOUCH_GLYPHS["left"])


def stamp_glyph(c, glyph, x0, y0, ink="W", shadow="K"):
    """A glyph with a one-pixel drop shadow down-right, so it reads on any face colour."""
    for dy, row in enumerate(glyph):
        for dx, ch in enumerate(row):
            if ch == "W":
                c.set(x0 + dx + 1, y0 + dy + 1, shadow)
    for dy, row in enumerate(glyph):
        for dx, ch in enumerate(row):
            if ch == "W":
                c.set(x0 + dx, y0 + dy, ink)


# --------------------------------------------------------------------------- round buttons

FACES = {
    "green": ("L", "l", "E", "e"),
    "blue": ("C", "c", "B", "b"),
    "red": ("p", "R", "R", "r"),
    "gold": ("Y", "y", "o", "N"),
    "violet": ("U", "u", "V", "v"),
}

BUTTONS = [
    ("play", "green"), ("resume", "green"), ("next", "green"), ("ok", "green"),
    ("pause", "blue"), ("home", "blue"), ("replay", "blue"), ("settings", "blue"),
    ("sound_on", "gold"), ("sound_off", "gold"), ("close", "red"), ("apps", "violet"),
]


def round_button(glyph, face, pressed):
    """24 x 24: a round face on a darker lip; pressed sinks the face onto the lip."""
    shine, light, main, dark = FACES[face]
    size = 24
    c = Canvas(size, size)
    drop = 2 if pressed else 0
    c.disc(12, 13, 11, "K")           # outline of face and lip together
    c.disc(12, 13, 10, dark)          # the lip
    c.disc(12, 11 + drop, 10, "K")
    c.disc(12, 11 + drop, 9, main)
    if not pressed:
        c.disc(10.5, 9.5, 7.5, light)
        c.disc(12, 11.5, 7.5, main)
        c.disc(7, 6, 1.6, shine)
        c.set(9, 4, shine)
    else:
        c.disc(12, 13, 8, main)
    stamp_glyph(c, GLYPHS[glyph], 6, 5 + drop, shadow=dark if face != "gold" else "n")
    return c


# --------------------------------------------------------------------------- panels and icons


def panel(fill, border, rim, size=24, corner=3):
    """A plain bordered panel, 9-slice friendly: corners within 8 px, edges and centre flat."""
    c = Canvas(size, size, fill)
    for y in range(size):
        for x in range(size):
            dx = min(x, size - 1 - x)
            dy = min(y, size - 1 - y)
            if dx + dy < corner - 1:
                c.set(x, y, ".")
    c = c.copy()
    ring = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            if c.get(x, y) == ".":
                continue
            edge = min(x, y, size - 1 - x, size - 1 - y)
            near_corner = min(x, size - 1 - x) + min(y, size - 1 - y)
            if edge == 0 or near_corner == corner - 1:
                ring.set(x, y, "K")
            elif edge == 1 or near_corner == corner:
                ring.set(x, y, border)
            elif edge == 2 or near_corner == corner + 1:
                ring.set(x, y, rim)
    c.paste(ring)
    return c


def focus_ring(size=24):
    """The keyboard focus: a yellow ring with an empty centre, laid over the focused button
    (9-slice, 4-pixel margins)."""
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            near_corner = min(x, size - 1 - x) + min(y, size - 1 - y)
            if near_corner < 2:
                continue
            if edge == 0 or near_corner == 2:
                c.set(x, y, "K")
            elif edge in (1, 2) or near_corner in (3, 4):
                c.set(x, y, "y")
            elif edge == 3:
                c.set(x, y, "K")
    return c


def wide_button(face, rim, light, pressed):
    """A text button of any width: a rounded slab (9-slice, 4-pixel margins); the pressed look
    is darker and drops the highlight."""
    c = panel(rim if pressed else face, "K", rim if pressed else light)
    return c


def popup_frame():
    """A bigger frame for popups: a wooden border with gold corner studs (32 x 32, 9-slice with
    8-pixel margins)."""
    size = 32
    c = panel("T", "n", "N", size=size, corner=4)
    for i in range(3, 6):
        c.rect(i, i, size - 1 - i, i, "t" if i == 3 else ("N" if i == 4 else "n"))
        c.rect(i, i, i, size - 1 - i, "t" if i == 3 else ("N" if i == 4 else "n"))
        c.rect(i, size - 1 - i, size - 1 - i, size - 1 - i, "n" if i < 5 else "n")
        c.rect(size - 1 - i, i, size - 1 - i, size - 1 - i, "n")
    c.rect(6, 6, size - 7, size - 7, "T")
    for x, y in [(4, 4), (size - 6, 4), (4, size - 6), (size - 6, size - 6)]:
        c.rect(x, y, x + 1, y + 1, "y")
        c.set(x, y, "Y")
        c.set(x + 1, y + 1, "o")
    return c


ICONS = {
    "icon_coin": [
        "....KKKK....",
        "..KKYYYyKK..",
        ".KYYyyyyyoK.",
        ".KYyYYYyyoK.",
        "KYyYyyyoyyoK",
        "KYyYyyyoyyoK",
        "KYyYyyyoyyoK",
        "KYyyoooyyyoK",
        ".KyyyyyyyoK.",
        ".KyoyyyyooK.",
        "..KKooooKK..",
        "....KKKK....",
    ],
    "icon_life": [
        ".....KK.....",
        "....KEEK....",
        "...KKEKKK...",
        "..KRRRRRRK..",
        ".KRRWWRRRrK.",
        ".KRWRRRRRrK.",
        ".KRRRRRRrrK.",
        ".KKKKKKKKKK.",
        ".KssKssKssK.",
        ".KsKKssKKsK.",
        "..KsssSSSK..",
        "...KKKKKK...",
    ],
    "icon_time": [
        "....KKKK....",
        "..KKWWWWKK..",
        ".KWWWWKWWGK.",
        ".KWWWWKWWGK.",
        "KWWWWWKWWWGK",
        "KWKWWWKWWKGK",
        "KWWWWWKKKWGK",
        "KWWWWWWWWWGK",
        ".KWWWWWWWGK.",
        ".KGWWWKWGGK.",
        "..KKGGGGKK..",
        "....KKKK....",
    ],
    "icon_score": [
        ".....KK.....",
        ".....KYK....",
        "....KYyK....",
        "....KYyoK...",
        "KKKKKYyoKKKK",
        "KYYYYyyyyooK",
        ".KKyyyyyyKK.",
        "..KyyyyyooK.",
        "..KyyoKyyoK.",
        ".KyyoKKKyoK.",
        ".KyoK..KKoK.",
        ".KKK....KKK.",
    ],
}

PADLOCK = [
    "...KKKK...",
    "..KGGGGK..",
    ".KGK..KgK.",
    ".KGK..KgK.",
    "KKKKKKKKKK",
    "KyYYYYYyoK",
    "KyYyKKyyoK",
    "KyyyKKyooK",
    "KyyyyKyooK",
    "KoooooooNK",
    "KKKKKKKKKK",
]


def level_button(state):
    """20 x 20: the level number is drawn over it by the interface (centre left clear)."""
    c = Canvas(20, 20)
    pressed = state == "pressed"
    locked = state == "locked"
    face = ("a", "G", "g") if locked else ("T", "W", "t")
    top = 2 if pressed else 0
    # lip
    c.rect(1, 3, 18, 19, "K")
    c.rect(2, 4, 17, 18, "n" if not locked else "k")
    # face
    c.rect(1, top, 18, top + 16, "K")
    c.rect(2, top + 1, 17, top + 15, face[0])
    c.rect(2, top + 1, 17, top + 1, face[1])
    c.rect(2, top + 1, 2, top + 15, face[1])
    c.rect(3, top + 15, 17, top + 15, face[2])
    c.rect(17, top + 2, 17, top + 15, face[2])
    for x, y in [(1, top), (18, top), (1, 19), (18, 19)]:
        c.set(x, y, ".")
    if locked:
        c.paste(PADLOCK, 5, 3)
    return c


def touch_button(glyph, pressed):
    """32 x 32, translucent so the level stays visible beneath the thumbs."""
    c = Canvas(32, 32)
    c.disc(16, 16, 15.5, "4")
    c.disc(16, 16, 14.5, "3")
    c.disc(16, 16, 12.5, "2" if pressed else "1")
    stamp_glyph(c, TOUCH_GLYPHS[glyph], 8, 8 + (1 if pressed else 0), shadow="5")
    return c


# --------------------------------------------------------------------------- logo and digits

LETTERS = {
    "P": ["WWWWWW.", "WWWWWWW", "WW...WW", "WW...WW", "WWWWWWW", "WWWWWW.", "WW.....", "WW.....",
          "WW.....", "WW....."],
    "E": ["WWWWWWW", "WWWWWWW", "WW.....", "WW.....", "WWWWWW.", "WWWWWW.", "WW.....", "WW.....",
          "WWWWWWW", "WWWWWWW"],
    "R": ["WWWWWW.", "WWWWWWW", "WW...WW", "WW...WW", "WWWWWWW", "WWWWWW.", "WW.WW..", "WW..WW.",
          "WW...WW", "WW...WW"],
    "L": ["WW.....", "WW.....", "WW.....", "WW.....", "WW.....", "WW.....", "WW.....", "WW.....",
          "WWWWWWW", "WWWWWWW"],
    "O": [".WWWWW.", "WWWWWWW", "WW...WW", "WW...WW", "WW...WW", "WW...WW", "WW...WW", "WW...WW",
          "WWWWWWW", ".WWWWW."],
    "F": ["WWWWWWW", "WWWWWWW", "WW.....", "WW.....", "WWWWWW.", "WWWWWW.", "WW.....", "WW.....",
          "WW.....", "WW....."],
    "T": ["WWWWWWW", "WWWWWWW", "..WW...", "..WW...", "..WW...", "..WW...", "..WW...", "..WW...",
          "..WW...", "..WW..."],
}


def logo(text="PEPPERLOFT"):
    """Chunky letters, gold to orange top to bottom, a white glint, a dark outline and a
    deep drop shadow; each letter bobs a pixel up or down for a playful line."""
    advance = 8
    width = len(text) * advance + 5
    height = 16
    letters = Canvas(width, height)
    ramp = ["Y", "y", "y", "y", "A", "A", "o", "o", "R", "R"]
    for i, ch in enumerate(text):
        bob = 1 if i % 2 else 0
        for dy, row in enumerate(LETTERS[ch]):
            for dx, p in enumerate(row):
                if p == "W":
                    letters.set(2 + i * advance + dx, 2 + bob + dy, ramp[dy])
        letters.set(2 + i * advance, 2 + bob, "W")
        letters.set(3 + i * advance, 2 + bob, "W")
    outlined = letters.outline("K", diagonal=True)
    art = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            if outlined.get(x, y) != ".":
                art.set(x + 1, y + 2, "v")
    art.paste(outlined)
    return art


DIGITS = {
    "0": [".WWWW.", "WW..WW", "WW..WW", "WW.WWW", "WWW.WW", "WW..WW", "WW..WW", ".WWWW."],
    "1": ["..WW..", ".WWW..", "WWWW..", "..WW..", "..WW..", "..WW..", "..WW..", "WWWWWW"],
    "2": [".WWWW.", "WW..WW", "....WW", "...WW.", "..WW..", ".WW...", "WW....", "WWWWWW"],
    "3": [".WWWW.", "WW..WW", "....WW", "..WWW.", "....WW", "....WW", "WW..WW", ".WWWW."],
    "4": ["...WW.", "..WWW.", ".WWWW.", "WW.WW.", "WWWWWW", "...WW.", "...WW.", "...WW."],
    "5": ["WWWWWW", "WW....", "WWWWW.", "....WW", "....WW", "....WW", "WW..WW", ".WWWW."],
    "6": [".WWWW.", "WW....", "WW....", "WWWWW.", "WW..WW", "WW..WW", "WW..WW", ".WWWW."],
    "7": ["WWWWWW", "....WW", "...WW.", "...WW.", "..WW..", "..WW..", "..WW..", "..WW.."],
    "8": [".WWWW.", "WW..WW", "WW..WW", ".WWWW.", "WW..WW", "WW..WW", "WW..WW", ".WWWW."],
    "9": [".WWWW.", "WW..WW", "WW..WW", "WW..WW", ".WWWWW", "....WW", "....WW", ".WWWW."],
    "x": ["......", "......", "WW..WW", ".WWWW.", "..WW..", ".WWWW.", "WW..WW", "......"],
}


def digit(ch):
    """8 x 10: a white digit with a dark outline, readable over any scene."""
    c = Canvas(8, 10)
    for dy, row in enumerate(DIGITS[ch]):
        for dx, p in enumerate(row):
            if p == "W":
                c.set(1 + dx, 1 + dy, "W" if dy < 5 else "G")
    return c.outline("K", diagonal=True)


# --------------------------------------------------------------------------- the sheet


def main():
    sheet = SpriteFile(
        "UI/ui",
        "Interface sheet. Generated by tools/artmaker/gen/make_ui.py: edit the script, not this\n"
        "file. Panels are 9-slice friendly: see content/art/README.md for their margins.",
        columns=8)
    for char, (value, note) in sorted(LOCAL.items()):
        sheet.colour(char, value, note)
    for name, face in BUTTONS:
        sheet.add("btn_" + name, round_button(name, face, False))
        sheet.add("btn_" + name + "_pressed", round_button(name, face, True))
    sheet.add("panel", panel("T", "n", "t"), comment="plain panel: 9-slice, 4-pixel margins")
    sheet.add("panel_dark", panel("6", "7", "6"), comment="translucent panel: 9-slice, 4-pixel margins")
    sheet.add("popup", popup_frame(), comment="popup frame: 9-slice, 8-pixel margins")
    for name in ("open", "pressed", "locked"):
        sheet.add("level_" + name, level_button(name))
    for name in ("left", "right", "down", "jump", "fire"):
        sheet.add("touch_" + name, touch_button(name, False))
        sheet.add("touch_" + name + "_pressed", touch_button(name, True))
    for name, rows in ICONS.items():
        sheet.add(name, Canvas.from_rows(rows))
    for ch in "0123456789x":
        sheet.add("digit_" + ch, digit(ch))
    sheet.add("logo", logo())
    sheet.add("focus_ring", focus_ring(), comment="keyboard focus ring: 9-slice, 4-pixel margins")
    for name, (face, rim, light) in (("green", ("E", "e", "l")), ("blue", ("B", "b", "c")),
                                      ("red", ("R", "r", "o"))):
        sheet.add("wide_" + name, wide_button(face, rim, light, False),
                  comment="text button: 9-slice, 4-pixel margins")
        sheet.add("wide_" + name + "_pressed", wide_button(face, rim, light, True))
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, "ui.sprites")
    sheet.write(path)
    print(path)


if __name__ == "__main__":
    main()
