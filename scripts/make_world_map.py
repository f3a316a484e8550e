#!/usr/bin/env python3
"""Converts Natural Earth coastlines and country borders from the npm package world-atlas
(TopoJSON) into data/world_map.bin, the outline the maps of a contest are drawn on.

    mkdir /tmp/atlas && (cd /tmp/atlas && npm install world-atlas@2)
    scripts/make_world_map.py /tmp/atlas/node_modules/world-atlas/countries-50m.json data/world_map.bin

The file, little-endian throughout:
    "TVMAP1\\0\\0"          8 bytes
    uint32 line count
    per line: uint32 header (bit 31 set for a border, clear for a coast; bits 0-30 the point
              count), then per point int16 longitude, int16 latitude in hundredths of a degree.
Coast lines are the arcs of the land outline; borders are the other arcs of the countries.
"""

import json
import struct
import sys


def decode_arcs(topology):
    """Each arc as absolute (lon, lat) points in degrees: TopoJSON keeps quantised deltas."""
    scale_x, scale_y = topology["transform"]["scale"]
    shift_x, shift_y = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale_x + shift_x, y * scale_y + shift_y))
        arcs.append(points)
    return arcs


def arc_indexes(geometry):
    """The arcs a geometry uses; a negative index ~i is arc i reversed."""
    def walk(value):
        if isinstance(value, int):
            yield value if value >= 0 else ~value
        else:
            for item in value:
                yield from walk(item)

    for item in geometry.get("geometries", [geometry]):
        yield from walk(item.get("arcs", []))


def hundredths(points):
    """The points in hundredths of a degree, repeats left by the rounding dropped."""
    out = []
    for lon, lat in points:
        point = (round(lon * 100), round(lat * 100))
        if not out or out[-1] != point:
            out.append(point)
    return out


def main(source, target):
    with open(source, encoding="utf-8") as file:
        topology = json.load(file)
    arcs = decode_arcs(topology)
    coast = set(arc_indexes(topology["objects"]["land"]))
    borders = set(arc_indexes(topology["objects"]["countries"])) - coast
    lines = []
    for index in sorted(coast | borders):
        points = hundredths(arcs[index])
        if len(points) >= 2:
            lines.append((index in borders, points))
    with open(target, "wb") as out:
        out.write(b"TVMAP1\0\0")
        out.write(struct.pack("<I", len(lines)))
        for border, points in lines:
            out.write(struct.pack("<I", (0x80000000 if border else 0) | len(points)))
            out.write(b"".join(struct.pack("<hh", lon, lat) for lon, lat in points))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_world_map.py countries-50m.json world_map.bin")
    main(sys.argv[1], sys.argv[2])
