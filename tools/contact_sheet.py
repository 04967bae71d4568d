#!/usr/bin/env python3
"""Contact sheets: every scene screenshotted at three window shapes, tiled.

    tools/contact_sheet.py OUTDIR [--app build/debug/app/kubiko] [--after 1.5] [--height 256]

The layout follows only the window's shape (the UI space is 1080 units high
at every size), so the pictures of 1920x1080, 1024x768 and 1280x1024 are
taken small, --height pixels high. Twelve scenes a sheet, four a row, in name
order: OUTDIR/sheet_WxH_N.png; OUTDIR/sheet.txt names the scene of each cell. Pure Python: the PNG reader takes what the app
writes (8-bit RGB or RGBA).
"""
import argparse
import glob
import os
import struct
import subprocess
import sys
import zlib

SHAPES = [(1920, 1080), (1024, 768), (1280, 1024)]
COLUMNS = 4
PER_SHEET = 12
GAP = 6


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos : pos + 8])
        body = data[pos + 8 : pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError(path + ": only 8-bit RGB or RGBA")
            ch = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * ch
    out, prior = [], bytearray(stride)
    for y in range(h):
        at = y * (stride + 1)
        f, row = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        if f == 1:
            for i in range(ch, stride):
                row[i] = (row[i] + row[i - ch]) & 255
        elif f == 2:
            row = bytearray((a + b) & 255 for a, b in zip(row, prior))
        elif f == 3:
            for i in range(stride):
                left = row[i - ch] if i >= ch else 0
                row[i] = (row[i] + ((left + prior[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = row[i - ch] if i >= ch else 0
                b, c = prior[i], prior[i - ch] if i >= ch else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 255
        prior = row
        out.append(bytes(row) if ch == 3 else bytes(b for i, b in enumerate(row) if i % 4 != 3))
    return w, h, out


def write_png(path, w, h, rows):
    raw = b"".join(b"\x00" + r for r in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def tile(pictures, tw, th, path):
    rows_n = (len(pictures) + COLUMNS - 1) // COLUMNS
    W, H = COLUMNS * (tw + GAP) + GAP, rows_n * (th + GAP) + GAP
    canvas = [bytearray(b"\x30" * (W * 3)) for _ in range(H)]
    for i, (w, h, rows) in enumerate(pictures):
        x0 = GAP + (i % COLUMNS) * (tw + GAP)
        y0 = GAP + (i // COLUMNS) * (th + GAP)
        for y in range(min(h, th)):
            canvas[y0 + y][x0 * 3 : (x0 + min(w, tw)) * 3] = rows[y][: min(w, tw) * 3]
    write_png(path, W, H, [bytes(r) for r in canvas])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("outdir")
    ap.add_argument("--app", default="build/debug/app/kubiko")
    ap.add_argument("--after", default="1.5")
    ap.add_argument("--height", type=int, default=256)
    ap.add_argument("--scenes", nargs="*")
    a = ap.parse_args()
    os.makedirs(a.outdir, exist_ok=True)
    scenes = a.scenes or sorted(
        os.path.basename(p)[:-5] for p in glob.glob("assets/scenes/*.json") if not p.endswith("build.json")
    )
    with open(os.path.join(a.outdir, "sheet.txt"), "w") as legend:
        for i, s in enumerate(scenes):
            n, j = divmod(i, PER_SHEET)
            legend.write(f"sheet {n + 1} row {j // COLUMNS + 1} col {j % COLUMNS + 1}: {s}\n")
    for W, H in SHAPES:
        w, h = W * a.height // H, a.height
        pictures = []
        for s in scenes:
            out = os.path.join(a.outdir, f"{s}_{W}x{H}.png")
            r = subprocess.run(
                [a.app, "--screenshot", out, "--scene", s, "--size", f"{w}x{h}", "--after", a.after, "--seed", "1"],
                capture_output=True,
                text=True,
            )
            if r.returncode != 0 or not os.path.exists(out):
                print(f"{s} {W}x{H}: no screenshot: {r.stderr.strip()[:200]}", file=sys.stderr)
                pictures.append((0, 0, []))
                continue
            pictures.append(read_png(out))
        for n in range(0, len(pictures), PER_SHEET):
            sheet = os.path.join(a.outdir, f"sheet_{W}x{H}_{n // PER_SHEET + 1}.png")
            tile(pictures[n : n + PER_SHEET], w, h, sheet)
            print(sheet)


if __name__ == "__main__":
    main()
