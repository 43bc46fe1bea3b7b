#!/usr/bin/env python3
"""Draws Tavirn's pictures: the three 50 x 50 starter portraits (24-bit RGB)
and the 32 x 32 window icon (8-bit palette), with the icon at 192 and 512
pixels, each of its pixels a square, for software centres and the page
installed as an app. Needs only the standard library.

Run from anywhere: python3 assets/draw_assets.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, size, background):
        self.size = size
        self.px = [[background] * size for _ in range(size)]

    def plot(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = colour

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(self.size):
            for x in range(self.size):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.px[y][x] = colour

    def polygon(self, points, colour):
        for y in range(self.size):
            for x in range(self.size):
                if inside(points, x + 0.5, y + 0.5):
                    self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.plot(x, y, colour)


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_rgb_png(path, canvas):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in canvas.px)
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_palette_png(path, canvas):
    palette = sorted({px for row in canvas.px for px in row})
    assert len(palette) <= 256
    index = {c: i for i, c in enumerate(palette)}
    raw = b"".join(b"\x00" + bytes(index[px] for px in row) for row in canvas.px)
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 3, 0, 0, 0)
    plte = bytes(c for colour in palette for c in colour)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


SKY = (232, 240, 248)
INK = (40, 36, 48)
WHITE = (255, 255, 255)


def fire_creature():
    """Cream-coloured, with a dark back crowned by red and yellow flames."""
    c = Canvas(50, SKY)
    for i, (x, h) in enumerate([(13, 12), (19, 16), (25, 18), (31, 14)]):
        c.polygon([(x - 5, 22), (x, 22 - h), (x + 5, 22)], (226, 52, 36))
        c.polygon([(x - 2.5, 22), (x, 22 - h * 0.55), (x + 2.5, 22)], (252, 206, 48))
    c.ellipse(22, 31, 15, 11, (38, 62, 88))          # dark back
    c.ellipse(24, 36, 14, 8, (244, 226, 170))        # cream belly and face
    c.ellipse(36, 30, 8, 6, (244, 226, 170))         # snout
    c.rect(34, 27, 39, 28, INK)                       # closed eye
    c.ellipse(44, 31, 1.3, 1.3, INK)                  # nose
    c.ellipse(16, 44, 4, 2.5, (244, 226, 170))       # feet
    c.ellipse(30, 44, 4, 2.5, (244, 226, 170))
    return c


def water_creature():
    """Blue and crocodile-like, with red spines."""
    c = Canvas(50, SKY)
    blue = (60, 132, 214)
    for x in (8, 14, 20):
        c.polygon([(x - 3, 24), (x, 14), (x + 3, 24)], (214, 44, 44))
    c.ellipse(17, 33, 12, 12, blue)                   # body
    c.ellipse(18, 37, 7, 7, (248, 228, 150))          # belly
    c.ellipse(31, 24, 11, 9, blue)                    # head
    c.polygon([(30, 28), (48, 27), (47, 33), (30, 34)], blue)   # jaw
    c.polygon([(33, 29), (46, 29), (45, 31), (33, 31)], (196, 60, 72))  # mouth
    for x in (35, 39, 43):
        c.polygon([(x, 29), (x + 1, 31), (x + 2, 29)], WHITE)  # teeth
    c.ellipse(34, 20, 3, 3, WHITE)
    c.ellipse(34.5, 20, 1.5, 2, (170, 20, 30))        # red eye
    c.ellipse(11, 45, 4, 2.5, blue)
    c.ellipse(24, 45, 4, 2.5, blue)
    return c


def grass_creature():
    """Beige, with a large green leaf on its head."""
    c = Canvas(50, SKY)
    beige = (226, 232, 176)
    green = (72, 168, 64)
    c.polygon([(24, 17), (20, 8), (26, 1), (38, 0), (44, 4), (34, 10)], green)   # leaf
    c.polygon([(25, 15), (30, 6), (40, 2), (31, 9)], (44, 120, 44))              # leaf vein
    c.ellipse(24, 26, 11, 10, beige)                  # head
    for x in (16, 22, 28, 34):
        c.ellipse(x, 35, 2.5, 2.5, (52, 120, 44))     # buds round the neck
    c.ellipse(24, 41, 9, 7, beige)                    # body
    c.ellipse(20, 25, 2.2, 3, INK)                    # eyes
    c.ellipse(29, 25, 2.2, 3, INK)
    c.ellipse(20.5, 24, 0.9, 1, WHITE)
    c.ellipse(29.5, 24, 0.9, 1, WHITE)
    c.ellipse(17, 47, 3.5, 2.5, beige)
    c.ellipse(31, 47, 3.5, 2.5, beige)
    return c


def icon():
    """A game cartridge whose label shows the three starters' colours."""
    c = Canvas(32, (0, 0, 0))
    grey, dark = (150, 154, 166), (84, 88, 102)
    c.rect(0, 0, 32, 32, (236, 236, 240))
    c.rect(4, 1, 28, 31, dark)
    c.rect(5, 2, 27, 30, grey)
    c.rect(22, 2, 27, 6, (236, 236, 240))             # notched corner
    c.rect(8, 6, 24, 19, (246, 242, 226))             # label
    for x, colour in ((11.5, (226, 52, 36)), (16, (60, 132, 214)), (20.5, (72, 168, 64))):
        c.ellipse(x, 12.5, 2.6, 2.6, colour)
    for x in range(8, 25, 3):
        c.rect(x, 25, x + 2, 30, (212, 176, 60))      # contacts
    return c


def scaled(canvas, size):
    """`canvas` at `size` pixels a side, each pixel a square of one colour."""
    big = Canvas(size, (0, 0, 0))
    for y in range(size):
        for x in range(size):
            big.px[y][x] = canvas.px[y * canvas.size // size][x * canvas.size // size]
    return big


if __name__ == "__main__":
    write_rgb_png(os.path.join(HERE, "picture1.png"), fire_creature())
    write_rgb_png(os.path.join(HERE, "picture2.png"), water_creature())
    write_rgb_png(os.path.join(HERE, "picture3.png"), grass_creature())
    write_palette_png(os.path.join(HERE, "tavirn.png"), icon())
    for size in (192, 512):
        write_palette_png(os.path.join(HERE, "tavirn-%d.png" % size), scaled(icon(), size))
