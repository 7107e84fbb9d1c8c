"""Small drawing kit for the generators that write our .sprites sources.

A Canvas is a grid of palette characters ('.' transparent). The generators draw with it and
SpriteFile writes the result in the artmaker text format; the PNGs are made by artmaker.
"""

import math


class Canvas:
    def __init__(self, width, height, fill="."):
        self.w = width
        self.h = height
        self.px = [[fill] * width for _ in range(height)]

    @staticmethod
    def from_rows(rows):
        canvas = Canvas(len(rows[0]), len(rows))
        for y, row in enumerate(rows):
            if len(row) != canvas.w:
                raise ValueError("ragged rows: %r" % (rows,))
            canvas.px[y] = list(row)
        return canvas

    def copy(self):
        return Canvas.from_rows(self.rows())

    def get(self, x, y, default="."):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return default

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fills the inclusive rectangle."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def paste(self, art, x=0, y=0, skip="."):
        """Copies rows or a canvas onto this one; `skip` characters leave it untouched."""
        rows = art.rows() if isinstance(art, Canvas) else art
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != skip:
                    self.set(x + dx, y + dy, c)
        return self

    def recolour(self, mapping):
        out = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                out.px[y][x] = mapping.get(self.px[y][x], self.px[y][x])
        return out

    def flip_x(self):
        return Canvas.from_rows([row[::-1] for row in self.rows()])

    def flip_y(self):
        return Canvas.from_rows(self.rows()[::-1])

    def disc(self, cx, cy, r, c):
        """Fills every pixel whose centre lies within r of (cx, cy)."""
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(self.h):
            for x in range(self.w):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            t = i / steps
            self.set(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), c)

    def outline(self, c="K", diagonal=False):
        """Rings every drawn pixel with `c` on its transparent neighbours."""
        out = self.copy()
        around = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            around += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != ".":
                    continue
                if any(self.get(x + dx, y + dy) != "." for dx, dy in around):
                    out.px[y][x] = c
        return out

    def shade_edges(self, light, dark, inside=None):
        """Lights the top/left inner edge and darkens the bottom/right one of a shape, so each
        shape reads with light from the top-left. `inside` limits it to those characters."""
        out = self.copy()
        for y in range(self.h):
            for x in range(self.w):
                c = self.px[y][x]
                if c in ".K" or (inside is not None and c not in inside):
                    continue
                if self.get(x, y - 1) in ".K" or self.get(x - 1, y) in ".K":
                    out.px[y][x] = light
                elif self.get(x, y + 1) in ".K" or self.get(x + 1, y) in ".K":
                    out.px[y][x] = dark
        return out

    def rows(self):
        return ["".join(row) for row in self.px]

    def used_chars(self):
        return {c for row in self.px for c in row}


def hash01(x, y, seed=0):
    """A fixed pseudo-random value in [0, 1) for a pixel: textures without a random module."""
    n = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def smooth_noise(x, period, seed):
    """Periodic 1-D value noise in [0, 1): wraps every `period` pixels (seamless edges)."""
    cells = 6
    step = period / cells
    i = int(x // step)
    t = (x - i * step) / step
    a = hash01(i % cells, 0, seed)
    b = hash01((i + 1) % cells, 0, seed)
    t = t * t * (3 - 2 * t)
    return a + (b - a) * t


def wave(x, period, phases):
    """A sum of sines that repeats every `period` pixels; phases: list of (harmonic, amp, phase)."""
    return sum(a * math.sin(2 * math.pi * (k * x / period) + p) for k, a, p in phases)


class SpriteFile:
    """Collects sprites and writes one artmaker source."""

    def __init__(self, sheet, header, scale=4, columns=8):
        self.sheet = sheet
        self.header = header
        self.scale = scale
        self.columns = columns
        self.colours = []  # (char, "#rrggbb", note)
        self.sprites = []  # (name, canvas, pivot, comment)
        self.clips = []

    def colour(self, char, hex_value, note=""):
        self.colours.append((char, hex_value, note))

    def add(self, name, canvas, pivot=None, comment=None):
        self.sprites.append((name, canvas, pivot, comment))

    def clip(self, name, fps, loop, frames):
        self.clips.append((name, fps, loop, frames))

    def text(self):
        lines = ["# " + line if line else "#" for line in self.header.splitlines()]
        lines += ["sheet " + self.sheet, "scale %d" % self.scale, "columns %d" % self.columns]
        used = set()
        for _, canvas, _, _ in self.sprites:
            used |= canvas.used_chars()
        for char, hex_value, note in self.colours:
            if char in used:
                lines.append("color %s %s%s" % (char, hex_value, "   # " + note if note else ""))
        for name, canvas, pivot, comment in self.sprites:
            lines.append("")
            if comment:
                lines.append("# " + comment)
            quoted = '"%s"' % name if " " in name else name
            head = "sprite %s %d %d" % (quoted, canvas.w, canvas.h)
            if pivot is not None:
                head += " pivot %g %g" % pivot
            lines.append(head)
            lines += canvas.rows()
        if self.clips:
            lines.append("")
        for name, fps, loop, frames in self.clips:
            quoted = '"%s"' % name if " " in name else name
            lines.append("clip %s %g %s %s" % (quoted, fps, "loop" if loop else "once", " ".join(frames)))
        return "\n".join(lines) + "\n"

    def write(self, path):
        with open(path, "w") as out:
            out.write(self.text())
