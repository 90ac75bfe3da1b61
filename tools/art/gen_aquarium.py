"""The aquarium: the tank backdrop (water, sand, rocks, a little castle), its swaying plants, light shafts and bubble
columns; every aquarium species (the fish generator, seeded with the species' egg kind and id, so a species always
looks the same) as a swimming sprite and a square icon; the two halves of each egg kind's shell for the hatching;
the burst of light behind a new fish or egg, the pointing hand on a waiting egg and the clock of the earning time."""
from __future__ import annotations

import csv
import math
import random
from pathlib import Path

import fishgen
import gen_gear
import svgkit as K
from fishgen import write

OL = K.OUTLINE
SAND, SAND_DEEP = "#F3D9A4", "#D9B574"


def species_rows(src: Path) -> list[dict]:
    path = src / "csv" / "def" / "AquariumFishConfig.csv"
    if not path.exists():
        return []
    rows = []
    with path.open(encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            try:
                rows.append({"id": int(row["id"]), "egg": int(row["egg"]), "rarity": int(row["rarity"]),
                             "name": row.get("name", "")})
            except (KeyError, ValueError):
                continue
    return rows


def species_params(row: dict) -> dict:
    """A pet fish: rounder and brighter than the wild ones, with big eyes; the rarer the fancier its fins."""
    over = {"body": {"aspect": 0.5 + 0.05 * (row["id"] % 5)}, "eye": {"size": 0.22},
            "dorsal": {"height": 0.26 + 0.04 * row["rarity"]}}
    return fishgen.make_params(row["egg"], 5000 + row["id"], row["rarity"], over)


def backdrop() -> str:
    w, h = 540, 960
    s = K.Svg(w, h)
    s.rect(0, 0, w, h, s.linear([(0, "#5FD3E6"), (0.45, "#239CC0"), (1, "#0E5A84")]))
    # far rocks, soft and pale in the water
    rng = random.Random("aquarium-backdrop")
    for i in range(5):
        x = 40 + i * 115 + rng.uniform(-20, 20)
        s.ellipse(x, 800, 90, 130, "#1C7FA4", opacity=0.45)
    # a little castle at the back
    cx, base = 392, 826
    s.rect(cx - 62, base - 150, 124, 150, "#C9B99A", 6, OL, 4)
    for dx in (-62, 32):
        s.rect(cx + dx, base - 210, 30, 70, "#BBAA88", 4, OL, 4)
        s.poly([(cx + dx - 6, base - 210), (cx + dx + 15, base - 250), (cx + dx + 36, base - 210)], "#E8705A", OL, 4)
    s.path(f"M{cx - 24},{base} L{cx - 24},{base - 58} Q{cx},{base - 86} {cx + 24},{base - 58} L{cx + 24},{base} Z",
           "#4A3A2E", OL, 4)
    for dy in (-120, -90):
        s.rect(cx - 40, base + dy, 16, 18, "#4A3A2E", 3)
        s.rect(cx + 24, base + dy, 16, 18, "#4A3A2E", 3)
    # sand with ripples and pebbles
    s.path(f"M0,{h - 150} Q{w * 0.25},{h - 185} {w * 0.5},{h - 160} T{w},{h - 150} L{w},{h} L0,{h} Z",
           s.linear([(0, SAND), (1, SAND_DEEP)]), OL, 4)
    for i in range(6):
        y = h - 120 + i * 20
        s.path(f"M{20 + i * 13},{y} Q{w / 2},{y - 12} {w - 20 - i * 9},{y}", "none", "#E3C58C", 3)
    for _ in range(26):
        x, y = rng.uniform(10, w - 10), rng.uniform(h - 130, h - 12)
        s.ellipse(x, y, rng.uniform(5, 11), rng.uniform(3, 7), rng.choice(["#B8A78A", "#E2D2B0", "#9C8B70"]), OL, 1.5)
    # a shell and a starfish on the sand
    s.poly(K.star_points(110, h - 70, 30, 13, 5, -90), "#FF8A5C", OL, 4)
    s.circle(110, h - 70, 6, "#FFD0B0")
    s.path(f"M430,{h - 40} Q455,{h - 95} 480,{h - 40} Z", "#FFE4D6", OL, 4)
    for t in (-14, 0, 14):
        s.path(f"M455,{h - 42} L{455 + t},{h - 82}", "none", "#E8B9A4", 3)
    return str(s)


def plants() -> str:
    """Kelp and sea grass along the sand, drawn to sway as one strip."""
    w, h = 540, 270
    s = K.Svg(w, h)
    rng = random.Random("aquarium-plants")
    for x in (24, 70, 150, 205, 300, 350, 470, 515):
        tall = rng.uniform(130, 250)
        lean = rng.uniform(-30, 30)
        col = rng.choice(["#3FBF6E", "#2E9E5B", "#6BD88F", "#54B948"])
        d = (f"M{x - 9},{h} C{x - 20},{h - tall * 0.4} {x + lean - 16},{h - tall * 0.7} {x + lean},{h - tall} "
             f"C{x + lean + 16},{h - tall * 0.7} {x + 20},{h - tall * 0.4} {x + 9},{h} Z")
        s.path(d, col, OL, 4)
        s.path(f"M{x},{h - 8} Q{x + lean * 0.5},{h - tall * 0.5} {x + lean},{h - tall + 14}", "none",
               K.lighten(col, 0.35), 3)
    for x, r in ((110, 34), (260, 40), (420, 30)):
        s.circle(x, h - 10, r, "#9A7BB5", OL, 4)
        for a in range(0, 180, 36):
            px, py = x + math.cos(math.radians(180 + a)) * r * 0.9, h - 10 + math.sin(math.radians(180 + a)) * r * 0.9
            s.circle(px, py, r * 0.28, "#C7A6E0", OL, 2.5)
    return str(s)


def rays() -> str:
    s = K.Svg(540, 480)
    for x, wdt in ((60, 60), (190, 90), (330, 70), (450, 50)):
        s.poly([(x, 0), (x + wdt, 0), (x + wdt * 2.2, 480), (x + wdt * 0.4, 480)],
               s.linear([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]))
    return str(s)


def bubbles() -> str:
    s = K.Svg(90, 240)
    rng = random.Random("aquarium-bubbles")
    y = 230
    while y > 10:
        r = rng.uniform(6, 14)
        x = 45 + rng.uniform(-22, 22)
        s.circle(x, y, r, "#DDF8FF", "#FFFFFF", 2.5, opacity=0.7)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#FFFFFF")
        y -= r * 2 + rng.uniform(8, 24)
    return str(s)


def hand() -> str:
    """A cartoon hand pointing up-left at what to tap."""
    s = K.Svg(160, 160)
    skin, shade = "#FFE0C2", "#F2B98E"
    s.path("M46,30 C46,18 66,18 66,30 L66,78 L112,86 C132,90 138,104 134,122 L126,146 L62,146 L34,104 "
           "C28,94 40,84 50,92 L46,88 Z", skin, OL, 6)
    for x in (74, 92, 110):
        s.path(f"M{x},84 L{x + 2},104", "none", shade, 4)
    s.rect(58, 140, 72, 16, "#3A86FF", 5, OL, 5)
    s.ellipse(54, 34, 5, 8, "#FFFFFF", opacity=0.8)
    return str(s)


def burst() -> str:
    s = K.Svg(256, 256)
    s.circle(128, 128, 126, s.radial([(0, "#FFF6C8", 0.9), (0.5, "#FFE07A", 0.45), (1, "#FFE07A", 0)]))
    for i in range(12):
        a = math.radians(i * 30)
        a2 = math.radians(i * 30 + 8)
        s.poly([(128, 128), (128 + math.cos(a) * 124, 128 + math.sin(a) * 124),
                (128 + math.cos(a2) * 124, 128 + math.sin(a2) * 124)], "#FFFFFF", opacity=0.35)
    return str(s)


def clock() -> str:
    s = K.Svg(160, 160)
    s.circle(80, 84, 64, "#FFFFFF", OL, 7)
    s.circle(80, 84, 52, "#E8F7FF")
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(80 + math.cos(a) * 44, 84 + math.sin(a) * 44, 3.5, OL)
    s.path("M80,84 L80,50", "none", OL, 7)
    s.path("M80,84 L104,96", "none", "#E8413C", 6)
    s.circle(80, 84, 6, OL)
    s.rect(66, 8, 28, 16, "#FFC83D", 5, OL, 5)
    return str(s)


def shell_halves(kind: int) -> tuple[str, str]:
    """The egg of `kind` cracked along a zigzag: the top half and the bottom half, each in the full 256 box."""
    base, spot = gen_gear.EGG_COLOURS[kind % len(gen_gear.EGG_COLOURS)]
    cx, cy, r = 128, 140, 84
    egg_poly = [(cx + r * 0.97 * math.sin(t), cy - r * (1.2 if math.cos(t) > 0 else 1.0) * math.cos(t))
                for t in [i * math.pi / 24 for i in range(48)]]
    zig = [(30 + i * 24.5, 138 + (-14 if i % 2 else 12)) for i in range(9)]

    def zig_y(x):
        for (x0, y0), (x1, y1) in zip(zig, zig[1:]):
            if x0 <= x <= x1:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return zig[0][1]

    def half(top: bool) -> str:
        s = K.Svg(256, 256)
        for (x0, y0), (x1, y1) in zip(zig, zig[1:]):
            strip = [(x0, 0), (x1, 0), (x1, y1), (x0, y0)] if top else [(x0, y0), (x1, y1), (x1, 256), (x0, 256)]
            piece = K.clip_polygon(egg_poly, strip)
            if len(piece) >= 3:
                s.poly(piece, base, base, 1.5)
        shade_y = cy + r * 0.55
        if not top:
            s.ellipse(cx + r * 0.2, shade_y, r * 0.6, r * 0.28, K.darken(base, 0.2))
        for dx, dy, rr in ((-0.35, -0.4, 0.18), (0.3, -0.1, 0.22), (-0.2, 0.3, 0.15), (0.45, 0.5, 0.12)):
            px, py = cx + dx * r, cy + dy * r
            if (py < zig_y(px) - rr * r) == top and (top or py > zig_y(px) + rr * r):
                s.circle(px, py, rr * r, spot)
        # The egg's outline on this side: one run of the ordered outline, started just after a point of the other
        # side so it never wraps, and closed onto the crack at both ends.
        on = [(q[1] <= zig_y(q[0])) == top for q in egg_poly]
        first_off = on.index(False)
        order = egg_poly[first_off:] + egg_poly[:first_off]
        rim = [q for q, keep in zip(order, on[first_off:] + on[:first_off]) if keep]
        inside = [q for q in zig if K.point_in_polygon(q, egg_poly)]
        if math.dist(rim[-1], inside[0]) > math.dist(rim[-1], inside[-1]):
            inside.reverse()
        s.path(K.poly_d(rim + inside, close=True), "none", OL, 7)
        if top:
            s.ellipse(cx - r * 0.4, cy - r * 0.6, r * 0.16, r * 0.3, "#FFFFFF", opacity=0.85, rot=20)
        return str(s)

    return half(True), half(False)


def generate(src: Path, out: Path) -> int:
    aq = out / "sprites" / "aquarium"
    files = {"backdrop.svg": backdrop(), "plants.svg": plants(), "rays.svg": rays(), "bubbles.svg": bubbles(),
             "hand.svg": hand(), "burst.svg": burst(), "clock.svg": clock()}
    for kind in range(len(gen_gear.EGG_COLOURS)):
        top, bottom = shell_halves(kind)
        files[f"shell_top_{kind}.svg"] = top
        files[f"shell_bottom_{kind}.svg"] = bottom
    for name, text in files.items():
        write(aq / name, text)
    n = len(files)
    for row in species_rows(src):
        p = species_params(row)
        geo = fishgen.build(p)
        write(aq / f"fish_am_{row['id']}.svg", fishgen.swim_svg(p, geo))
        write(out / "Image" / "aquarium" / f"fish_am_{row['id']}.svg", fishgen.icon_svg(p, geo))
        n += 2
    return n
