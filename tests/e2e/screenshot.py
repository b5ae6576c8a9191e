"""A PNG of an X display's root window: xwd takes it, this turns its
TrueColor image (24 or 32 bits a pixel) into a PNG with zlib alone."""
import struct
import subprocess
import zlib


def _png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def save_root(path, display=None):
    """Writes the whole screen to `path` as PNG; False when xwd cannot."""
    args = ["xwd", "-root", "-silent"] + (["-display", display] if display else [])
    run = subprocess.run(args, capture_output=True)
    data = run.stdout
    if run.returncode != 0 or len(data) < 100:
        print("xwd:", run.returncode, run.stderr.decode(errors="replace").strip())
        return False
    (header_size, _version, _format, depth, width, height, _xoff, byte_order, _unit, _unit_order,
     _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask, blue_mask, _bits_rgb,
     _entries, ncolors) = struct.unpack(">20I", data[:80])
    if bits_per_pixel not in (24, 32) or depth < 24:
        print("xwd: an image of %d bits a pixel, depth %d" % (bits_per_pixel, depth))
        return False
    start = header_size + ncolors * 12
    size = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * size]
        row = bytearray(width * 3)
        for x in range(width):
            pixel = int.from_bytes(line[x * size:(x + 1) * size], order)
            row[3 * x] = (pixel >> rs) & 0xFF
            row[3 * x + 1] = (pixel >> gs) & 0xFF
            row[3 * x + 2] = (pixel >> bs) & 0xFF
        rows.append(bytes(row))
    with open(path, "wb") as f:
        f.write(_png(width, height, rows))
    return True
