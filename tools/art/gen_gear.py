"""Gear of every tier (hooks with their ray point, knives, rods, hook materials, sinkers, lights), the line, and the
item icons (money, diamond, bait, meat, one egg per kind)."""
from __future__ import annotations

import json
import math
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
# Tier metals, 1..10. The icons carry no tier mark: the tier's name goes with the icon wherever the tier matters (the
# shop, the scraper chooser), and a mark drawn into the picture read as a stray spot on the hub's buttons.
TIERS = ["#9AA5B1", "#C8793F", "#D9E2EC", "#FFC93C", "#3FB68B", "#FF6F61", "#3A86FF", "#9D4EDD", "#2EC4B6", "#FF3D3D"]
MAX_TIER = 10


def tier_colour(i: int) -> str:
    return TIERS[(i - 1) % len(TIERS)]


def glow(svg: K.Svg, cx, cy, r, colour, a=0.55):
    svg.circle(cx, cy, r, svg.radial([(0, colour, a), (1, colour, 0)]))


def hook_shape(svg: K.Svg, c: str, sw: float, ox=0.0, oy=0.0, s=1.0):
    """A J hook in a 128 x 192 box: eye at the top, point up on the left."""
    def P(x, y):
        return f"{K.f(ox + x * s)},{K.f(oy + y * s)}"
    path = f"M{P(64, 34)} L{P(64, 120)} C{P(64, 168)} {P(16, 168)} {P(18, 124)} L{P(10, 120)} L{P(24, 96)} L{P(34, 124)} L{P(30, 124)} C{P(30, 150)} {P(52, 150)} {P(52, 120)} L{P(52, 34)} Z"
    svg.path(path, c, OL, sw)
    svg.path(f"M{P(58, 40)} L{P(58, 112)}", "none", K.lighten(c, 0.6), sw * 0.9)
    svg.circle(ox + 58 * s, oy + 24 * s, 16 * s, "none", OL, sw * 3.2)
    svg.circle(ox + 58 * s, oy + 24 * s, 16 * s, "none", c, sw * 1.6)


def gen_hooks(out: Path) -> int:
    n = 0
    for i in range(1, MAX_TIER + 1):
        c = tier_colour(i)
        svg = K.Svg(128, 192)
        if i >= 6:
            glow(svg, 40, 120, 64, c, 0.45)
        hook_shape(svg, c, 4)
        write(out / "sprites" / "hook" / f"hook_{i}.svg", str(svg))
        meta = {"size": [128, 192], "origin": [58, 24], "rayPoint": [40, 180], "radius": 36,
                "about": "SVG units: origin is where the line ties on (the object's pivot); rayPoint is the wall look-ahead point below the hook; radius is the strike circle around (40, 124)."}
        write(out / "sprites" / "hook" / f"hook_{i}.json", json.dumps(meta) + "\n")
        icon = K.Svg(256, 256)
        glow(icon, 128, 120, 120, c, 0.5)
        hook_shape(icon, c, 6, 40, 6, 1.2)
        write(out / "Image" / "hook" / f"yugou_{i}.svg", str(icon))
        n += 3
    line = K.Svg(16, 256)
    line.rect(5, 0, 6, 256, "#F1FAEE", 3, OL, 2)
    write(out / "sprites" / "hook" / "line.svg", str(line))
    return n + 1


def gen_knives(out: Path) -> int:
    n = 0
    for i in range(1, MAX_TIER + 1):
        c = tier_colour(i)
        for big in (False, True):
            svg = K.Svg(256, 256)
            sw = 8 if big else 6
            if not big:
                glow(svg, 128, 120, 120, c, 0.45)
            # blade: a wide scraper edge pointing up-right, handle down-left
            svg.path("M96,150 L150,40 C190,24 232,40 230,70 L140,176 Z", c, OL, sw)
            svg.path("M104,146 L154,50 C176,40 200,42 212,52 L150,70 L118,146 Z", K.lighten(c, 0.6), opacity=0.9)
            svg.path("M140,176 L230,70 L222,96 L148,180 Z", K.darken(c, 0.3))
            svg.path("M96,150 L150,40 C190,24 232,40 230,70 L140,176 Z", "none", OL, sw)
            svg.rect(84, 140, 68, 22, "#FFC93C", 8, OL, sw)
            svg.path("M96,162 L40,226 C32,236 20,226 28,216 L86,156 Z", "#8D5A3B", OL, sw)
            svg.path("M60,200 L72,188 M48,212 L60,200", "none", "#C08B63", sw * 0.8)
            where = out / "sprites" / "knife" / f"knife_{i}.svg" if big else out / "Image" / "knife" / f"dao_{i}.svg"
            write(where, str(svg))
            n += 1
    return n


def gen_rods(out: Path) -> int:
    for i in range(1, MAX_TIER + 1):
        c = tier_colour(i)
        svg = K.Svg(256, 256)
        glow(svg, 128, 120, 120, c, 0.45)
        svg.path("M40,220 L214,30", "none", OL, 18)
        svg.path("M40,220 L214,30", "none", c, 9)
        svg.path("M214,30 C236,60 236,120 200,170", "none", "#F1FAEE", 3)
        svg.path("M36,224 L78,178", "none", OL, 28)
        svg.path("M36,224 L78,178", "none", "#8D5A3B", 18)
        svg.circle(96, 170, 26, K.lighten(c, 0.2), OL, 6)
        svg.circle(96, 170, 10, K.darken(c, 0.3), OL, 4)
        svg.path("M96,170 L120,190", "none", OL, 6)
        for t in (0.45, 0.65, 0.85):
            x, y = 40 + 174 * t, 220 - 190 * t
            svg.circle(x, y, 7, "#FFC93C", OL, 3)
        write(out / "Image" / "rod" / f"yugan_{i}.svg", str(svg))
    return MAX_TIER


def gen_hookmats(out: Path) -> int:
    for i in range(1, MAX_TIER + 1):
        c = tier_colour(i)
        svg = K.Svg(256, 256)
        glow(svg, 128, 120, 120, c, 0.45)
        # a spool of line in the tier colour with a metal ingot in front
        svg.rect(54, 44, 148, 30, K.darken(c, 0.2), 10, OL, 6)
        svg.rect(54, 150, 148, 30, K.darken(c, 0.2), 10, OL, 6)
        svg.rect(70, 72, 116, 80, c, 6, OL, 6)
        for y in (88, 104, 120, 136):
            svg.path(f"M74,{y} L182,{y}", "none", K.lighten(c, 0.5), 4)
        svg.path("M80,220 L100,186 L196,186 L216,220 Z", "#FFC93C", OL, 6)
        svg.path("M104,192 L150,192 L144,202 L100,202 Z", "#FFF3C4")
        write(out / "Image" / "hookMat" / f"cailiao_{i}.svg", str(svg))
    return MAX_TIER


def gen_sinkers(out: Path) -> int:
    for i in range(1, MAX_TIER + 1):
        c = tier_colour(i)
        svg = K.Svg(256, 256)
        glow(svg, 128, 120, 120, c, 0.45)
        svg.circle(128, 36, 16, "none", OL, 14)
        svg.circle(128, 36, 16, "none", "#C5CCD6", 6)
        svg.path("M128,50 C176,90 200,140 196,170 C192,206 164,222 128,222 C92,222 64,206 60,170 C56,140 80,90 128,50 Z", c, OL, 7)
        svg.path("M70,176 C84,210 172,210 186,176 C180,206 160,218 128,218 C96,218 76,206 70,176 Z", K.darken(c, 0.3))
        svg.path("M96,110 C104,92 114,80 124,72 C116,94 110,118 106,140 C98,134 94,122 96,110 Z", K.lighten(c, 0.6))
        write(out / "Image" / "sinker" / f"yuzhui_{i}.svg", str(svg))
    return MAX_TIER


def gen_lights(out: Path) -> int:
    for i in range(1, MAX_TIER + 1):
        c = tier_colour(i)
        svg = K.Svg(256, 256)
        glow(svg, 128, 130, 126, "#FFE27A", 0.5 + 0.04 * i)
        svg.path("M92,40 C92,20 164,20 164,40", "none", OL, 8)
        svg.rect(80, 40, 96, 22, c, 8, OL, 6)
        svg.path("M88,62 L168,62 L180,180 L76,180 Z", "#FFE27A", OL, 6)
        svg.path("M100,70 L112,70 L106,170 L92,170 Z", "#FFFFFF", opacity=0.8)
        svg.ellipse(128, 126, 24, 34, "#FFFFFF", opacity=0.9)
        svg.path("M124,70 L132,70 L136,180 L120,180 Z", c, opacity=0.6)
        svg.rect(68, 180, 120, 26, c, 8, OL, 6)
        write(out / "Image" / "light" / f"zhaomin_{i}.svg", str(svg))
    return MAX_TIER


def coin(svg: K.Svg, cx, cy, r, sw):
    svg.circle(cx, cy + r * 0.12, r, "#D98E04", OL, sw)
    svg.circle(cx, cy, r, "#FFC93C", OL, sw)
    svg.circle(cx, cy, r * 0.68, "#FFD95A", "#D98E04", sw * 0.8)
    svg.path(f"M{K.f(cx - r * 0.5)},{K.f(cy - r * 0.45)} C{K.f(cx - r * 0.3)},{K.f(cy - r * 0.75)} "
             f"{K.f(cx + r * 0.1)},{K.f(cy - r * 0.8)} {K.f(cx + r * 0.3)},{K.f(cy - r * 0.72)}", "none", "#FFF3C4", sw)
    svg.poly(K.star_points(cx, cy, r * 0.4, r * 0.18), "#D98E04")


def diamond(svg: K.Svg, cx, cy, r, sw):
    pts = [(cx - r, cy - r * 0.35), (cx - r * 0.55, cy - r * 0.8), (cx + r * 0.55, cy - r * 0.8), (cx + r, cy - r * 0.35), (cx, cy + r)]
    svg.poly(pts, "#5BD3FF", OL, sw)
    svg.poly([(cx - r, cy - r * 0.35), (cx + r, cy - r * 0.35), (cx, cy + r)], "#2FA8E0")
    svg.poly([(cx - r * 0.55, cy - r * 0.8), (cx - r * 0.1, cy - r * 0.35), (cx - r, cy - r * 0.35)], "#C6F1FF")
    svg.poly([(cx - r * 0.3, cy - r * 0.35), (cx + r * 0.3, cy - r * 0.35), (cx, cy + r)], "#8FE3FF")
    svg.poly(pts, "none", OL, sw)


def meat(svg: K.Svg, cx, cy, r, sw):
    """A chunk of meat on a bone: a bone end sticks out to the lower left, the red meat with its pale fat rim and
    one highlight fills the rest, so it reads at icon size."""
    bx, by = cx - r * 0.55, cy + r * 0.55  # where the bone leaves the meat
    ex, ey = cx - r * 0.8, cy + r * 0.8  # the bone's knobbed end
    svg.path(f"M{K.f(bx)},{K.f(by)} L{K.f(ex)},{K.f(ey)}", "none", OL, r * 0.42 + sw * 2)
    svg.circle(ex - r * 0.12, ey - r * 0.08, r * 0.15 + sw, OL)
    svg.circle(ex + r * 0.08, ey + r * 0.12, r * 0.15 + sw, OL)
    svg.path(f"M{K.f(bx)},{K.f(by)} L{K.f(ex)},{K.f(ey)}", "none", "#FFF6E8", r * 0.42)
    svg.circle(ex - r * 0.12, ey - r * 0.08, r * 0.15, "#FFF6E8")
    svg.circle(ex + r * 0.08, ey + r * 0.12, r * 0.15, "#FFF6E8")
    body = (f"M{K.f(cx - r * 0.75)},{K.f(cy + r * 0.35)} "
            f"C{K.f(cx - r * 1.0)},{K.f(cy - r * 0.45)} {K.f(cx - r * 0.2)},{K.f(cy - r * 1.0)} {K.f(cx + r * 0.45)},{K.f(cy - r * 0.75)} "
            f"C{K.f(cx + r * 1.05)},{K.f(cy - r * 0.5)} {K.f(cx + r * 1.0)},{K.f(cy + r * 0.35)} {K.f(cx + r * 0.45)},{K.f(cy + r * 0.6)} "
            f"C{K.f(cx)},{K.f(cy + r * 0.8)} {K.f(cx - r * 0.45)},{K.f(cy + r * 0.75)} {K.f(cx - r * 0.75)},{K.f(cy + r * 0.35)} Z")
    svg.path(body, "#FFD9C2", OL, sw)
    inner = (f"M{K.f(cx - r * 0.55)},{K.f(cy + r * 0.22)} "
             f"C{K.f(cx - r * 0.75)},{K.f(cy - r * 0.35)} {K.f(cx - r * 0.15)},{K.f(cy - r * 0.8)} {K.f(cx + r * 0.4)},{K.f(cy - r * 0.58)} "
             f"C{K.f(cx + r * 0.85)},{K.f(cy - r * 0.38)} {K.f(cx + r * 0.8)},{K.f(cy + r * 0.25)} {K.f(cx + r * 0.38)},{K.f(cy + r * 0.42)} "
             f"C{K.f(cx)},{K.f(cy + r * 0.58)} {K.f(cx - r * 0.35)},{K.f(cy + r * 0.55)} {K.f(cx - r * 0.55)},{K.f(cy + r * 0.22)} Z")
    svg.path(inner, "#D9453A")
    svg.path(f"M{K.f(cx + r * 0.45)},{K.f(cy + r * 0.35)} C{K.f(cx + r * 0.8)},{K.f(cy + r * 0.1)} {K.f(cx + r * 0.8)},{K.f(cy - r * 0.3)} "
             f"{K.f(cx + r * 0.6)},{K.f(cy - r * 0.45)}", "none", "#A8322B", sw * 1.4)
    svg.ellipse(cx - r * 0.1, cy - r * 0.45, r * 0.3, r * 0.13, "#FF9A8C", rot=-20)
    svg.path(f"M{K.f(cx - r * 0.3)},{K.f(cy + r * 0.05)} C{K.f(cx - r * 0.1)},{K.f(cy - r * 0.15)} {K.f(cx + r * 0.15)},{K.f(cy - r * 0.1)} "
             f"{K.f(cx + r * 0.35)},{K.f(cy)}", "none", "#FFD9C2", sw)


def bait(svg: K.Svg, cx, cy, r, sw):
    svg.path(f"M{K.f(cx - r * 0.8)},{K.f(cy + r * 0.5)} C{K.f(cx - r * 1.1)},{K.f(cy - r * 0.2)} {K.f(cx - r * 0.2)},{K.f(cy - r * 0.5)} "
             f"{K.f(cx)},{K.f(cy)} C{K.f(cx + r * 0.2)},{K.f(cy + r * 0.5)} {K.f(cx + r * 1.0)},{K.f(cy + r * 0.3)} {K.f(cx + r * 0.7)},{K.f(cy - r * 0.5)}",
             "none", OL, r * 0.55)
    svg.path(f"M{K.f(cx - r * 0.8)},{K.f(cy + r * 0.5)} C{K.f(cx - r * 1.1)},{K.f(cy - r * 0.2)} {K.f(cx - r * 0.2)},{K.f(cy - r * 0.5)} "
             f"{K.f(cx)},{K.f(cy)} C{K.f(cx + r * 0.2)},{K.f(cy + r * 0.5)} {K.f(cx + r * 1.0)},{K.f(cy + r * 0.3)} {K.f(cx + r * 0.7)},{K.f(cy - r * 0.5)}",
             "none", "#FF8FA3", r * 0.36)
    svg.circle(cx + r * 0.7, cy - r * 0.5, r * 0.24, "#FF8FA3", OL, sw * 0.8)
    svg.circle(cx + r * 0.74, cy - r * 0.56, r * 0.07, OL)


EGG_COLOURS = [("#FFE0A3", "#2EC4B6"), ("#C8F2D6", "#F2C14E"), ("#D6DEEA", "#3D5A80"), ("#D8C8FF", "#4DFFF3")]


def egg(svg: K.Svg, cx, cy, r, sw, kind: int):
    base, spot = EGG_COLOURS[kind % len(EGG_COLOURS)]
    d = (f"M{K.f(cx)},{K.f(cy - r * 1.2)} C{K.f(cx + r * 0.9)},{K.f(cy - r * 1.2)} {K.f(cx + r)},{K.f(cy + r * 0.2)} "
         f"{K.f(cx + r * 0.95)},{K.f(cy + r * 0.4)} C{K.f(cx + r * 0.9)},{K.f(cy + r * 1.05)} {K.f(cx - r * 0.9)},{K.f(cy + r * 1.05)} "
         f"{K.f(cx - r * 0.95)},{K.f(cy + r * 0.4)} C{K.f(cx - r)},{K.f(cy + r * 0.2)} {K.f(cx - r * 0.9)},{K.f(cy - r * 1.2)} {K.f(cx)},{K.f(cy - r * 1.2)} Z")
    if kind == 3:
        glow(svg, cx, cy, r * 1.7, spot, 0.5)
    svg.path(d, base)
    svg.ellipse(cx + r * 0.2, cy + r * 0.55, r * 0.7, r * 0.35, K.darken(base, 0.2))
    for (dx, dy, rr) in ((-0.35, -0.4, 0.18), (0.3, -0.1, 0.22), (-0.2, 0.3, 0.15), (0.45, 0.5, 0.12)):
        svg.circle(cx + dx * r, cy + dy * r, rr * r, spot)
    svg.ellipse(cx - r * 0.4, cy - r * 0.6, r * 0.16, r * 0.3, "#FFFFFF", opacity=0.85, rot=20)
    svg.path(d, "none", OL, sw)


def gen_props(out: Path) -> int:
    n = 0
    for name, fn in (("money", coin), ("diamond", diamond), ("meat", meat), ("bait", bait)):
        svg = K.Svg(256, 256)
        fn(svg, 128, 128, 96, 7)
        write(out / "Image" / "prop" / f"{name}.svg", str(svg))
        n += 1
    for kind in range(len(EGG_COLOURS)):
        svg = K.Svg(256, 256)
        egg(svg, 128, 140, 84, 7, kind)
        write(out / "Image" / "prop" / f"egg_{kind}.svg", str(svg))
        # the egg drifting at sea uses the same drawing
        write(out / "sprites" / "egg" / f"egg_{kind}.svg", str(svg))
        n += 2
    return n


def generate(src: Path, out: Path) -> int:
    return gen_hooks(out) + gen_knives(out) + gen_rods(out) + gen_hookmats(out) + gen_sinkers(out) + gen_lights(out) + gen_props(out)
