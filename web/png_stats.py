"""Reads 8-bit RGB or RGBA PNG files (what Chromium's screenshots are) into
rows of pixels, with the standard library only, and measures them."""
import struct
import zlib


def decode(data):
    """(width, height, rows): each row a list of (r, g, b) tuples."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6) or body[12] != 0:
                raise ValueError("only 8-bit, non-interlaced RGB or RGBA PNGs are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def blankness(rows):
    """(share of the commonest colour, number of distinct colours in steps of 16)."""
    counts = {}
    for row in rows:
        for r, g, b in row:
            key = (r >> 4, g >> 4, b >> 4)
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    return max(counts.values()) / total, len(counts)


def region_difference(a, b, box):
    """Mean absolute difference per channel (0 to 255) of two pictures of the
    same size inside box = (left, top, right, bottom), clipped to them."""
    left, top, right, bottom = box
    top, left = max(0, top), max(0, left)
    bottom, right = min(len(a), bottom), min(len(a[0]), right)
    total, count = 0, 0
    for y in range(top, bottom):
        for x in range(left, right):
            total += sum(abs(p - q) for p, q in zip(a[y][x], b[y][x]))
            count += 3
    return total / count if count else 0.0
