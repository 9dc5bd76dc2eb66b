#!/usr/bin/env python3
"""Writes the tiny bitmaps of the level-background seed corpus: one per depth and layout the
reader takes, and a truncated one."""
import os
import struct
import sys

W, H = 5, 3
PIXELS = [[(x * 60 % 256, y * 100 % 256, (x + y) * 40 % 256) for x in range(W)] for y in range(H)]


def rows_bottom_up(pack, bits, top_down=False):
    out = b""
    order = range(H) if top_down else range(H - 1, -1, -1)
    for y in order:
        row = pack(y)
        stride = (W * bits + 31) // 32 * 4
        out += row + b"\0" * (stride - len(row))
    return out


def packed_indices(bits):
    def pack(y):
        idx = [(x + y) % (1 << bits) for x in range(W)]
        acc, n, out = 0, 0, b""
        for i in idx:
            acc = acc << bits | i
            n += bits
            if n == 8:
                out += bytes([acc]); acc, n = 0, 0
        if n:
            out += bytes([acc << (8 - n)])
        return out
    return pack


def bmp(bits, pixel_data, palette=b"", compression=0, masks=b"", height=H, core=False):
    if core:
        info = struct.pack("<IHHHH", 12, W, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, W, height, 1, bits, compression,
                           len(pixel_data), 2835, 2835, len(palette) // 4, 0)
    offset = 14 + len(info) + len(masks) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixel_data), 0, 0, offset)
    return head + info + masks + palette + pixel_data


def palette(n, core=False):
    out = b""
    for i in range(n):
        c = (i * 37 % 256, i * 91 % 256, i * 13 % 256)
        out += bytes(c) + (b"" if core else b"\0")
    return out


def main(folder):
    seeds = {}
    for bits in (1, 4, 8):
        seeds[f"indexed_{bits}"] = bmp(bits, rows_bottom_up(packed_indices(bits), bits),
                                       palette(1 << bits))
    bgr = lambda y: b"".join(bytes((b, g, r)) for r, g, b in PIXELS[y])
    seeds["rgb_24"] = bmp(24, rows_bottom_up(bgr, 24))
    seeds["rgb_24_top_down"] = bmp(24, rows_bottom_up(bgr, 24, top_down=True), height=-H)
    seeds["rgb_24_core_header"] = bmp(24, rows_bottom_up(bgr, 24), core=True)
    x555 = lambda y: b"".join(struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | b >> 3)
                              for r, g, b in PIXELS[y])
    seeds["rgb_16"] = bmp(16, rows_bottom_up(x555, 16))
    r565 = lambda y: b"".join(struct.pack("<H", (r >> 3) << 11 | (g >> 2) << 5 | b >> 3)
                              for r, g, b in PIXELS[y])
    seeds["bitfields_16"] = bmp(16, rows_bottom_up(r565, 16), compression=3,
                                masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F))
    x888 = lambda y: b"".join(bytes((b, g, r, 0)) for r, g, b in PIXELS[y])
    seeds["rgb_32"] = bmp(32, rows_bottom_up(x888, 32))
    seeds["bitfields_32"] = bmp(32, rows_bottom_up(x888, 32), compression=3,
                                masks=struct.pack("<III", 0xFF0000, 0x00FF00, 0x0000FF))
    seeds["truncated_24"] = seeds["rgb_24"][:-9]
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name + ".bmp"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__),
                                                             "corpus", "level_background"))
