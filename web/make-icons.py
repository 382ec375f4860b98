#!/usr/bin/env python3
"""Draws the web app's PNG icons (icon-192.png, icon-512.png) from the boxes of icon.svg."""
import re, struct, zlib, pathlib

here = pathlib.Path(__file__).parent
svg = (here / "icon.svg").read_text()
rects = [dict(re.findall(r'(\w+)="([^"]*)"', m)) for m in re.findall(r"<rect ([^>]*)/>", svg)]

def png(size):
    k = size / 512
    px = [[(0, 0, 0)] * size for _ in range(size)]
    for r in rects:
        c = r["fill"].lstrip("#")
        rgb = tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
        x0, y0 = float(r.get("x", 0)) * k, float(r.get("y", 0)) * k
        x1, y1 = x0 + float(r["width"]) * k, y0 + float(r["height"]) * k
        for y in range(int(y0), min(size, int(round(y1)))):
            row = px[y]
            for x in range(int(x0), min(size, int(round(x1)))):
                row[x] = rgb
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in px)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

for size in (192, 512):
    (here / f"icon-{size}.png").write_bytes(png(size))
