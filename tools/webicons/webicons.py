#!/usr/bin/env python3
"""Draws the page's home-screen icons (a dark house with one lit window on black) as PNG files.

    tools/webicons/webicons.py OUT_DIR      writes icon-192.png and icon-512.png
Python's standard library only; the icons are committed, this is how they were made.
"""
import struct
import sys
import zlib


def colour_at(u, v):
    """The icon's colour at (u, v) in 0..1, v down."""
    background = (8, 6, 8)
    wall = (48, 40, 44)
    roof = (70, 28, 30)
    lit = (235, 190, 90)
    door = (20, 14, 14)
    # The roof: a triangle from (0.14, 0.46) to (0.86, 0.46) peaking at (0.5, 0.16).
    if 0.16 <= v <= 0.46 and abs(u - 0.5) <= (v - 0.16) / 0.30 * 0.36:
        return roof
    if 0.44 <= v <= 0.86 and 0.22 <= u <= 0.78:
        if 0.54 <= v <= 0.66 and 0.30 <= u <= 0.42:
            return lit
        if 0.64 <= v <= 0.86 and 0.55 <= u <= 0.68:
            return door
        return wall
    return background


def png(size):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row.extend(colour_at((x + 0.5) / size, (y + 0.5) / size))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    for size in (192, 512):
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(png(size))
