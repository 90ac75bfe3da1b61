"""What gives each sea its own deck scenery: the dragon sea's jade-and-gold dusk sky, its carved rock pillars and
red lanterns, the abyss's night sky with its moon and stars, and the storm's sky flash."""
from __future__ import annotations

import math
import random
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
GOLD, GOLD_DEEP = "#FFC83D", "#D9931A"
JADE, JADE_DEEP = "#3FBF9B", "#1F6F5C"
LANTERN_RED = "#E8413C"


def sky(stops) -> str:
    s = K.Svg(64, 256)
    s.rect(0, 0, 64, 256, s.linear(stops))
    return str(s)


def moon() -> str:
    s = K.Svg(256, 256)
    s.circle(128, 128, 126, s.radial([(0, "#FFF6D8", 0.55), (1, "#FFF6D8", 0)]))
    s.circle(128, 128, 62, "#FFF3C9", OL, 6)
    for cx, cy, r in ((106, 110, 12), (150, 140, 16), (120, 160, 8)):
        s.circle(cx, cy, r, "#E9DDAF")
    s.ellipse(104, 92, 16, 9, "#FFFFFF", rot=-30)
    return str(s)


def stars() -> str:
    """A field of small stars and sparkles, for a night sky (drawn over the sky, under the clouds)."""
    rng = random.Random("stars")
    s = K.Svg(512, 256)
    for _ in range(46):
        x, y = rng.uniform(6, 506), rng.uniform(6, 250)
        r = rng.choice((2.5, 3, 3.5, 4.5))
        s.circle(x, y, r, "#FFFFFF", opacity=rng.uniform(0.55, 1.0))
    for _ in range(7):
        x, y = rng.uniform(20, 492), rng.uniform(20, 236)
        s.poly(K.star_points(x, y, 11, 3.2, n=4, rot=0), "#FFF6C8")
    return str(s)


def lantern() -> str:
    """A round red lantern with gold caps, a hanging cord and a tassel; its glow is drawn behind it."""
    s = K.Svg(160, 256)
    s.circle(80, 128, 78, s.radial([(0, "#FFB347", 0.55), (1, "#FF7A3D", 0)]))
    s.path("M80,0 L80,58", "none", OL, 5)
    s.rect(56, 52, 48, 18, GOLD, 6, OL, 5)
    s.ellipse(80, 128, 56, 62, LANTERN_RED, OL, 6)
    for dx in (-30, 0, 30):
        s.ellipse(80 + dx * 0.9, 128, abs(dx) * 0.35 + 6, 58, "none", K.darken(LANTERN_RED, 0.35), 3)
    s.ellipse(62, 104, 12, 20, "#FF8A80", opacity=0.85)
    s.rect(56, 184, 48, 18, GOLD, 6, OL, 5)
    s.path("M80,202 L80,222", "none", OL, 5)
    s.path("M70,222 L90,222 L96,252 L64,252 Z", GOLD_DEEP, OL, 4)
    return str(s)


def carved_pillar(seed: int) -> str:
    """A jade sea stack with gold-inlaid carvings (spirals and cloud scrolls) and a gold crown ring: the rock of the
    dragon sea, standing out of the water on the horizon."""
    rng = random.Random(f"pillar-{seed}")
    w, h = 220, 512
    s = K.Svg(w, h)
    # wider at the foot than at the crown, with a ragged outline
    left = [(14 + (h - y) * 0.05 + rng.uniform(-8, 8), y) for y in range(h, 60, -56)]
    right = [(206 - (h - y) * 0.05 + rng.uniform(-8, 8), y) for y in range(60, h + 1, 56)]
    top = [(46, 30), (80, 10), (130, 6), (170, 24)]
    body = left + top + right
    s.poly(body, s.linear([(0, "#5FD3B0"), (1, JADE_DEEP)], x2="100%", y2="0%"), OL, 6, smooth=True)
    s.poly(K.scale_poly(body, 0.35, 0.95, dy=0), "#7FE3C4", opacity=0.5, smooth=True)
    # gold inlay: a crown ring and carved spirals down the face
    s.rect(36, 64, 148, 20, GOLD, 8, OL, 4)
    for k in range(4):
        cy = 140 + k * 92
        cx = 110 + (18 if k % 2 else -18)
        pts = []
        for i in range(60):
            t = i / 59 * 3.2 * math.pi
            r = 6 + t * 5.2
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t) * 0.8))
        s.path(K.poly_d(pts, close=False), "none", GOLD, 7)
        s.path(K.poly_d(pts, close=False), "none", GOLD_DEEP, 2.5)
    # cloud scrolls at the foot
    for cx in (70, 150):
        s.path(f"M{cx - 28},{h - 40} q14,-30 28,0 q14,-30 28,0", "none", GOLD, 7)
    return str(s)


def sky_flash() -> str:
    """The white of a lightning flash lighting the whole sky, strongest up high."""
    s = K.Svg(64, 256)
    s.rect(0, 0, 64, 256, s.linear([(0, "#F4F8FF", 1), (0.7, "#E3ECFF", 0.7), (1, "#E3ECFF", 0)]))
    return str(s)


def generate(src: Path, out: Path) -> int:
    env = out / "sprites" / "env"
    files = {
        # the dragon sea: jade overhead, going to warm gold at the horizon
        "sky_1.svg": sky([(0, "#2FA88E"), (0.55, "#9CDDB0"), (1, "#FFE08A")]),
        # the abyss: a night sky, indigo to violet
        "sky_3.svg": sky([(0, "#0C0A2E"), (0.6, "#2A2468"), (1, "#5A4A9E")]),
        "moon.svg": moon(),
        "stars.svg": stars(),
        "lantern.svg": lantern(),
        "carved_pillar_0.svg": carved_pillar(0),
        "carved_pillar_1.svg": carved_pillar(1),
        "sky_flash.svg": sky_flash(),
    }
    for name, text in files.items():
        write(env / name, text)
    return len(files)
