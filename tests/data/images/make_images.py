#!/usr/bin/env python3
"""Writes the small BMP and JPEG files used by the codec tests and the fuzz seeds.

Run from anywhere:  python3 tests/data/images/make_images.py
Every file is built here byte by byte (no imaging library), so the files in
tests/data/images/, fuzz/corpus/bmp/ and fuzz/corpus/jpeg/ can be checked
against this source.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def bmp(width, height, bits, pixels, palette=(), compression=0, header=40, masks=(), colors_used=0):
    """A BMP file; `pixels` is the stored pixel data, `palette` 0xRRGGBB values."""
    if header == 12:
        info = struct.pack("<IHHHH", 12, width, height, 1, bits)
        pal = b"".join(struct.pack("<BBB", c & 255, (c >> 8) & 255, c >> 16) for c in palette)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, 1, bits, compression,
                           len(pixels), 2835, 2835, colors_used, 0)
        if header > 40:
            info += b"".join(struct.pack("<I", m) for m in masks)
            info += bytes(header - len(info))
        elif masks:
            info += b"".join(struct.pack("<I", m) for m in masks)
        pal = b"".join(struct.pack("<BBBB", c & 255, (c >> 8) & 255, c >> 16, 0) for c in palette)
    offset = 14 + len(info) + len(pal)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + pal + pixels


def rows(*stored_rows):
    """Concatenates stored rows, each padded to 4 bytes."""
    out = b""
    for r in stored_rows:
        r = bytes(r)
        out += r + bytes(-len(r) % 4)
    return out


def jpeg(width, height, components):
    """A baseline JPEG whose every block is flat mid-grey (DC difference 0, then
    end of block). Huffman tables hold one 1-bit code each, so each block costs
    two 0 bits. Colour files use 2x2 luma subsampling (4 Y + Cb + Cr per MCU)."""
    def segment(marker, payload):
        return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload

    out = b"\xFF\xD8"
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    out += segment(0xDB, b"\x00" + bytes([1] * 64))  # quantisation table 0, all ones
    if components == 1:
        comps = b"\x01\x11\x00"
        blocks_per_mcu, mcu = 1, 8
    else:
        comps = b"\x01\x22\x00\x02\x11\x00\x03\x11\x00"
        blocks_per_mcu, mcu = 6, 16
    out += segment(0xC0, b"\x08" + struct.pack(">HH", height, width) + bytes([components]) + comps)
    one_code = bytes([1] + [0] * 15)
    out += segment(0xC4, b"\x00" + one_code + b"\x00")  # DC table 0: category 0
    out += segment(0xC4, b"\x10" + one_code + b"\x00")  # AC table 0: end of block
    scan = bytes([components]) + b"".join(bytes([i + 1, 0x00]) for i in range(components))
    out += segment(0xDA, scan + b"\x00\x3F\x00")
    mcus = ((width + mcu - 1) // mcu) * ((height + mcu - 1) // mcu)
    nbits = mcus * blocks_per_mcu * 2
    data = bytearray(b"\x00" * (nbits // 8))
    if nbits % 8:
        data.append(0xFF >> (nbits % 8))  # pad the last byte with 1 bits
    out += bytes(data) + b"\xFF\xD9"
    return out


def png(width, height, color_type, depth, rows, palette=b"", trns=b""):
    """A PNG file; `rows` are the raw scan lines without filter bytes."""
    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, 0))
    if palette:
        out += chunk(b"PLTE", palette)
    if trns:
        out += chunk(b"tRNS", trns)
    raw = b"".join(b"\x00" + bytes(r) for r in rows)  # filter type 0 on every row
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    return out


R, G, B, K, W = 0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0xFFFFFF

FILES = {
    # tests/data/images: used by the picture tests
    "images/rgb2x2.bmp": bmp(2, 2, 24, rows(b"\xFF\x00\x00\x00\x00\x00", b"\x00\x00\xFF\x00\xFF\x00")),
    "images/pal4.bmp": bmp(3, 2, 4, rows(b"\x12\x30", b"\x33\x10"), palette=(K, R, G, B)),
    "images/grey8x8.jpg": jpeg(8, 8, 1),
    "images/colour16.jpg": jpeg(16, 16, 3),
    # PNG colour types the reader expands: grey 4-bit, palette with
    # transparency, 16-bit RGBA
    "images/grey4.png": png(3, 1, 0, 4, [b"\x0F\x80"]),
    "images/palette.png": png(2, 1, 3, 8, [b"\x01\x00"], palette=b"\xFF\x00\x00\x00\x00\xFF", trns=b"\x00"),
    "images/rgba16.png": png(1, 1, 6, 16, [b"\x12\x34\x56\x78\x9A\xBC\x00\x00"]),
    # fuzz seeds: one per header, depth and compression
    "bmp/1bit.bmp": bmp(10, 2, 1, rows(b"\xB0\x40", b"\x7F\xC0"), palette=(R, B)),
    "bmp/4bit.bmp": bmp(3, 2, 4, rows(b"\x12\x30", b"\x33\x10"), palette=(K, R, G, B)),
    "bmp/8bit.bmp": bmp(2, 2, 8, rows(b"\x00\x01", b"\x02\x00"), palette=(R, G, B), colors_used=3),
    "bmp/16bit565.bmp": bmp(3, 1, 16, rows(b"\x00\xF8\xE0\x07\x1F\x00"), compression=3,
                            masks=(0xF800, 0x07E0, 0x001F)),
    "bmp/24bit-topdown.bmp": bmp(2, -2, 24, rows(b"\x00\x00\xFF\x00\xFF\x00", b"\xFF\x00\x00\x01\x02\x03")),
    "bmp/32bit-v4.bmp": bmp(2, 1, 32, b"\x00\x33\x22\x11\x00\x00\x00\xFF", compression=3, header=108,
                            masks=(0xFF000000, 0x00FF0000, 0x0000FF00)),
    "bmp/core8.bmp": bmp(3, 1, 8, rows(b"\x02\x01\x00"), palette=(R, G, B), header=12),
    "bmp/rle8.bmp": bmp(5, 3, 8, bytes([2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 1, 2, 3, 0, 1]),
                        palette=(K, R, G, B), compression=1),
    "bmp/rle4.bmp": bmp(5, 2, 4, bytes([5, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1]),
                        palette=(K, R, G, B), compression=2),
    "jpeg/grey8x8.jpg": jpeg(8, 8, 1),
    "jpeg/colour16.jpg": jpeg(16, 16, 3),
    "jpeg/colour20x12.jpg": jpeg(20, 12, 3),
}


def main():
    for name, data in FILES.items():
        folder, base = name.split("/")
        target = os.path.join(HERE if folder == "images" else os.path.join(ROOT, "fuzz", "corpus", folder), base)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
        print(os.path.relpath(target, ROOT), len(data), "bytes")


if __name__ == "__main__":
    main()
