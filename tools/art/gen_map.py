"""The sea map and the unlock announcements: the chart with its dotted route, one island marker per sea (in colour
and in grey for a locked sea), the selection ring, the ship, drifting clouds, the padlock, the exclamation marker and
the pointing hand; the five unlock badges (lamp, sinker, sea map, aquarium, missions) with the glow they rise into;
the notice button's icon and the notice board picture."""
from __future__ import annotations

import math
import random
import re
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
W = "#FFFFFF"
SAND, SAND_DEEP = "#F6D98B", "#D9A94E"
LEAF, LEAF_DEEP = "#4CC46A", "#2E8A4A"
GOLD, GOLD_DEEP = "#FFC83D", "#D9931A"

# Marker spots on the chart in SVG units (the chart is 900 × 1130; the game places the markers at the same spots).
CHART_W, CHART_H = 900, 1130
SPOTS = [(-220, -330), (200, -110), (-190, 140), (190, 350)]


def spot(i):
    x, y = SPOTS[i]
    return CHART_W / 2 + x, CHART_H / 2 - y


def grey(svg_text: str) -> str:
    """The same drawing in soft greys (a locked sea): every colour goes to its luma, lifted toward a pale slate."""
    def repl(m):
        r, g, b = (int(m.group(1)[i:i + 2], 16) / 255 for i in (0, 2, 4))
        y = 0.299 * r + 0.587 * g + 0.114 * b
        if m.group(1).upper() == OL[1:]:
            return m.group(0)
        v = 0.35 + 0.5 * y
        return K.hexof((v * 0.96, v * 0.98, v * 1.02))
    return re.sub(r"#([0-9A-Fa-f]{6})", repl, svg_text)


# ---------------------------------------------------------------- the chart
def chart() -> str:
    s = K.Svg(CHART_W, CHART_H)
    # Parchment frame around a sea that deepens toward the top (the abyss lies furthest out).
    s.rect(4, 4, CHART_W - 8, CHART_H - 8, "#E9D3A0", 36, OL, 6)
    s.rect(26, 26, CHART_W - 52, CHART_H - 52,
           s.linear([(0, "#1D3F73"), (0.35, "#2A6FA8"), (0.7, "#38A3C8"), (1, "#5ED0D6")]), 24, OL, 4)
    rng = random.Random("chart")
    # Wave ticks over the water.
    for _ in range(46):
        x, y = rng.uniform(60, CHART_W - 90), rng.uniform(60, CHART_H - 70)
        if any(math.hypot(x - spot(i)[0], y - spot(i)[1]) < 150 for i in range(4)):
            continue
        s.path(f"M{K.f(x)},{K.f(y)} q10,-9 20,0 q10,9 20,0", "none", "#FFFFFF", 4, opacity=0.35)
    # The dotted route from the bay up to the abyss.
    pts = [spot(i) for i in range(4)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = int(math.hypot(x1 - x0, y1 - y0) / 26)
        for k in range(1, n):
            t = k / n
            bend = math.sin(t * math.pi) * 40
            x = x0 + (x1 - x0) * t + bend
            y = y0 + (y1 - y0) * t
            s.circle(x, y, 6, "#FFF3DC", OL, 2)
    # A compass rose in the lower right corner and a sea serpent's coil for fun in the upper left.
    cx, cy = CHART_W - 120, CHART_H - 130
    s.circle(cx, cy, 62, "#F4E3B1", OL, 4)
    s.poly(K.star_points(cx, cy, 56, 14, 4, -90), "#EF476F", OL, 3)
    s.poly(K.star_points(cx, cy, 36, 10, 4, -45), "#FFD23F", OL, 3)
    s.circle(cx, cy, 8, OL)
    for dx in (0, 46, 92):
        s.path(f"M{96 + dx},{150} q23,-34 46,0", "none", "#3FBF9B", 16)
        s.path(f"M{96 + dx},{150} q23,-34 46,0", "none", OL, 3)
    s.circle(96, 150, 13, "#3FBF9B", OL, 3)
    s.circle(92, 146, 3, OL)
    return str(s)


# ---------------------------------------------------------------- the islands
def island(area: int) -> str:
    s = K.Svg(256, 256)
    # Shallow water ring around every island.
    s.ellipse(128, 176, 116, 58, "#9FE8F0", opacity=0.9)
    if area == 0:  # the bay: a sandy island with a palm tree
        s.ellipse(128, 176, 96, 44, SAND, OL, 5)
        s.ellipse(110, 166, 52, 16, K.lighten(SAND, 0.4))
        s.path("M132,168 C136,130 130,96 144,64", "none", OL, 14)
        s.path("M132,168 C136,130 130,96 144,64", "none", "#A8733C", 8)
        for ang in (-160, -110, -60, -20, 20):
            a = math.radians(ang)
            x, y = 144 + math.cos(a) * 62, 64 + math.sin(a) * 30 + 20
            s.path(f"M144,64 Q{K.f((144 + x) / 2)},{K.f(min(y, 64) - 22)} {K.f(x)},{K.f(y)}", "none", OL, 16)
            s.path(f"M144,64 Q{K.f((144 + x) / 2)},{K.f(min(y, 64) - 22)} {K.f(x)},{K.f(y)}", "none", LEAF, 10)
        s.circle(138, 74, 8, "#8B5A2B", OL, 3)
        s.circle(152, 76, 8, "#8B5A2B", OL, 3)
        s.path("M60,188 q8,-10 16,0", "none", "#EF476F", 6)
    elif area == 1:  # the dragon sea: jade rocks with a gold-roofed pagoda
        s.path("M40,190 C50,140 90,120 120,130 C150,110 200,130 216,190 Z", "#3FBF9B", OL, 5)
        s.path("M60,186 C70,160 96,150 116,156 C100,170 90,180 84,188 Z", "#7FE0C0")
        s.rect(104, 92, 48, 48, "#E8413C", 4, OL, 4)
        s.path("M88,98 L128,64 L168,98 Z", GOLD, OL, 4)
        s.path("M96,72 L128,40 L160,72 Z", GOLD, OL, 4)
        s.rect(120, 110, 16, 30, "#7A1E1B", 3)
        s.circle(128, 34, 6, GOLD, OL, 3)
    elif area == 2:  # the storm sea: slate crags under a thundercloud
        s.path("M44,192 L76,120 L104,150 L132,98 L168,156 L188,128 L214,192 Z", "#6B7F99", OL, 5)
        s.path("M76,120 L90,150 L104,150 Z M132,98 L140,140 L168,156 Z", "#95A8BF")
        s.path("M68,70 C60,44 96,30 110,46 C120,22 164,26 166,52 C196,48 204,84 178,90 L80,90 C58,92 52,74 68,70 Z",
               "#8594A8", OL, 5)
        s.path("M126,90 L110,124 L128,124 L116,156 L150,112 L132,112 L144,90 Z", "#FFD23F", OL, 3)
    else:  # the abyss: a dark trench ring with glowing lures
        s.ellipse(128, 176, 100, 48, "#1F2A5C", OL, 5)
        s.ellipse(128, 178, 70, 30, "#0B1030", OL, 3)
        for k, (x, y) in enumerate(((96, 120), (150, 100), (182, 140))):
            s.circle(x, y, 22, s.radial([(0, "#B6FFF5", 0.9), (1, "#3FE0D0", 0)]))
            s.circle(x, y, 8, "#B6FFF5", OL, 3)
            s.path(f"M{x},{y + 8} C{x - 6},{y + 30} {x + 8},{y + 40} {x},{y + 56}", "none", OL, 3)
        s.path("M96,178 q16,-14 32,0 q16,14 32,0", "none", "#3FE0D0", 4, opacity=0.8)
    return str(s)


def ring() -> str:
    s = K.Svg(256, 256)
    s.circle(128, 128, 120, s.radial([(0.55, "#FFE680", 0), (0.8, "#FFE680", 0.75), (1, "#FFE680", 0)]))
    s.circle(128, 128, 100, "none", "#FFD23F", 8, opacity=0.95)
    s.circle(128, 128, 100, "none", OL, 2)
    for k in range(8):
        a = math.radians(k * 45)
        s.poly(K.star_points(128 + math.cos(a) * 112, 128 + math.sin(a) * 112, 9, 3.5, 4, 0), "#FFF6C8")
    return str(s)


def ship() -> str:
    s = K.Svg(256, 212)
    s.path("M20,130 L236,130 L206,186 L52,186 Z", "#EF476F", OL, 6)
    s.path("M34,142 L222,142", "none", "#FFD23F", 6)
    s.rect(122, 26, 10, 106, "#8B5A2B", 3, OL, 4)
    s.path("M132,32 C186,50 196,96 196,120 L132,120 Z", W, OL, 5)
    s.path("M122,40 C84,58 76,96 76,120 L122,120 Z", "#F4E3B1", OL, 5)
    s.path("M132,14 L170,24 L132,34 Z", "#3A9BDC", OL, 3)
    s.circle(90, 160, 9, "#A7E3F0", OL, 3)
    s.circle(124, 160, 9, "#A7E3F0", OL, 3)
    s.circle(158, 160, 9, "#A7E3F0", OL, 3)
    s.path("M10,196 q20,-12 40,0 q20,12 40,0 q20,-12 40,0 q20,12 40,0 q20,-12 40,0", "none", W, 6, opacity=0.8)
    return str(s)


def cloud(kind: int) -> str:
    rng = random.Random(f"mapcloud{kind}")
    s = K.Svg(300, 170)
    puffs = [(80, 104, 52), (140, 80, 62), (204, 98, 50), (246, 118, 34), (44, 124, 32)]
    for (x, y, r) in puffs:
        r2 = r * rng.uniform(0.9, 1.1)
        s.circle(x, y, r2 + 5, OL)
    s.rect(40, 110, 220, 40, OL, 20)
    for (x, y, r) in puffs:
        s.circle(x, y, r * rng.uniform(0.9, 1.0), "#FFFFFF")
    s.rect(44, 112, 212, 34, "#FFFFFF", 17)
    s.ellipse(150, 138, 100, 12, "#D8E6F2")
    return str(s)


def padlock() -> str:
    s = K.Svg(128, 128)
    s.path("M38,60 L38,42 C38,10 90,10 90,42 L90,60", "none", OL, 20)
    s.path("M38,60 L38,42 C38,10 90,10 90,42 L90,60", "none", "#C7D2DE", 10)
    s.rect(22, 56, 84, 64, GOLD, 14, OL, 6)
    s.rect(30, 62, 68, 12, K.lighten(GOLD, 0.5), 6)
    s.circle(64, 84, 9, OL)
    s.rect(60, 86, 8, 20, OL, 3)
    return str(s)


def exclamation() -> str:
    s = K.Svg(96, 120)
    s.path("M48,4 C70,4 92,20 92,46 C92,74 66,88 56,116 L40,116 C30,88 4,74 4,46 C4,20 26,4 48,4 Z", "#FF3B30", OL, 5)
    s.rect(40, 20, 16, 50, W, 8)
    s.circle(48, 88, 9, W)
    return str(s)


def hand() -> str:
    """A cartoon glove pointing down: the index finger's tip at the bottom middle, the curled fingers and the thumb
    above it, a blue cuff on top."""
    s = K.Svg(130, 160)
    s.path("M54,154 C46,154 44,148 44,140 L44,84 L72,84 L72,140 C72,148 66,154 58,154 Z", W, OL, 5)
    s.path("M24,30 L104,30 L108,70 C110,92 96,104 74,104 L48,104 C28,104 18,92 20,72 Z", W, OL, 5)
    for x in (78, 94):
        s.path(f"M{x},96 C{x + 10},96 {x + 12},84 {x + 4},76", "none", OL, 4)
    s.path("M20,62 C6,66 4,84 18,90 L30,86", W, OL, 5)
    s.path("M52,124 L64,124", "none", "#C9D6E3", 4)
    s.rect(20, 6, 88, 30, "#3A9BDC", 10, OL, 5)
    s.rect(30, 12, 68, 8, "#8FD0FF", 4)
    return str(s)


# ---------------------------------------------------------------- the unlock badges
def badge(svg: K.Svg, ring_colour: str):
    svg.circle(128, 128, 118, svg.radial([(0, "#FFFFFF"), (1, ring_colour)]), OL, 6)
    svg.circle(128, 128, 98, "none", K.lighten(ring_colour, 0.5), 8)
    svg.ellipse(96, 72, 40, 18, "#FFFFFF", opacity=0.6, rot=-30)


def unlock_light() -> str:
    s = K.Svg(256, 256)
    badge(s, "#FFB300")
    s.circle(128, 120, 70, s.radial([(0, "#FFF6C8", 0.95), (1, "#FFE680", 0)]))
    s.rect(104, 60, 48, 18, "#8B5A2B", 6, OL, 4)
    s.path("M96,80 L160,80 L168,160 L88,160 Z", "#FFE680", OL, 5)
    s.path("M106,90 L150,90 L154,150 L102,150 Z", "#FFF6C8")
    s.rect(84, 160, 88, 22, "#8B5A2B", 6, OL, 4)
    s.path("M128,36 L128,60", "none", OL, 6)
    return str(s)


def unlock_sinker() -> str:
    s = K.Svg(256, 256)
    badge(s, "#3A9BDC")
    s.path("M128,34 L128,78", "none", OL, 5)
    s.circle(128, 80, 12, "none", OL, 6)
    s.path("M110,92 L146,92 L176,186 C178,198 170,204 160,204 L96,204 C86,204 78,198 80,186 Z", "#7D8CA3", OL, 6)
    s.path("M114,104 L126,104 L108,188 L96,188 Z", "#B8C4D6")
    return str(s)


def unlock_map() -> str:
    s = K.Svg(256, 256)
    badge(s, "#4CC46A")
    s.path("M52,78 L100,60 L156,78 L204,60 L204,184 L156,202 L100,184 L52,202 Z", "#F4E3B1", OL, 6)
    s.path("M100,60 L100,184 M156,78 L156,202", "none", "#C9A27A", 5)
    s.path("M72,170 C90,130 120,160 138,120 C148,100 166,104 172,92", "none", "#EF476F", 6)
    s.path("M162,82 L182,102 M182,82 L162,102", "none", OL, 7)
    return str(s)


def unlock_aquarium() -> str:
    s = K.Svg(256, 256)
    badge(s, "#00B4D8")
    s.rect(54, 80, 148, 110, "#A7E3F0", 20, OL, 6)
    s.path("M58,160 C90,146 120,170 198,154 L198,172 C198,182 192,186 184,186 L72,186 C64,186 58,182 58,172 Z", SAND)
    s.path("M92,124 C106,106 134,106 146,122 L158,112 L158,138 L146,128 C134,144 106,144 92,124 Z", "#FF9F1C", OL, 4)
    s.circle(104, 120, 5, OL)
    s.circle(172, 104, 7, W, OL, 3)
    s.circle(160, 92, 5, W, OL, 2)
    s.rect(54, 80, 148, 110, "none", 20, OL, 6)
    return str(s)


def unlock_missions() -> str:
    s = K.Svg(256, 256)
    badge(s, "#9D4EDD")
    s.rect(70, 56, 116, 150, "#F4E3B1", 14, OL, 6)
    s.rect(100, 44, 56, 24, "#C98A4B", 8, OL, 5)
    for y in (100, 136, 172):
        s.path(f"M88,{y} L98,{y + 10} L114,{y - 8}", "none", "#4CC46A", 8)
        s.path(f"M126,{y} L170,{y}", "none", "#A08060", 6)
    return str(s)


def burst() -> str:
    s = K.Svg(512, 512)
    s.circle(256, 256, 250, s.radial([(0, "#FFF6C8", 0.95), (0.45, "#FFD23F", 0.5), (1, "#FFD23F", 0)]))
    for k in range(12):
        a0 = math.radians(k * 30 - 6)
        a1 = math.radians(k * 30 + 6)
        pts = [(256, 256), (256 + math.cos(a0) * 250, 256 + math.sin(a0) * 250),
               (256 + math.cos(a1) * 250, 256 + math.sin(a1) * 250)]
        s.poly(pts, "#FFF3C4", opacity=0.35)
    return str(s)


# ---------------------------------------------------------------- the notice
def notice_icon() -> str:
    s = K.Svg(128, 128)
    s.path("M18,52 L78,22 L78,106 L18,76 Z", "#FFD23F", OL, 5)
    s.rect(8, 48, 22, 32, "#EF476F", 6, OL, 5)
    s.path("M34,80 L42,112 L58,112 L52,84", "#AEB8C4", OL, 4)
    s.path("M92,44 C104,54 104,74 92,84 M102,32 C122,50 122,78 102,96", "none", W, 7)
    s.path("M92,44 C104,54 104,74 92,84 M102,32 C122,50 122,78 102,96", "none", OL, 2)
    return str(s)


def notice_board() -> str:
    s = K.Svg(300, 240)
    s.rect(136, 120, 28, 116, "#8B5A2B", 6, OL, 5)
    s.rect(20, 16, 260, 150, "#C98A4B", 18, OL, 6)
    s.rect(36, 30, 228, 122, "#F4E3B1", 10, OL, 4)
    for y in (60, 86, 112):
        s.path(f"M60,{y} L240,{y}", "none", "#A08060", 6)
    s.circle(60, 38, 9, "#EF476F", OL, 3)
    s.circle(240, 38, 9, "#3A9BDC", OL, 3)
    return str(s)


UNLOCKS = {"light": unlock_light, "sinker": unlock_sinker, "map": unlock_map, "aquarium": unlock_aquarium,
           "missions": unlock_missions}


def generate(src: Path, out: Path) -> int:
    ui = out / "ui"
    files = {
        ui / "map" / "chart.svg": chart(),
        ui / "map" / "ring.svg": ring(),
        ui / "map" / "ship.svg": ship(),
        ui / "map" / "padlock.svg": padlock(),
        ui / "map" / "exclamation.svg": exclamation(),
        ui / "map" / "hand.svg": hand(),
        ui / "unlock" / "burst.svg": burst(),
        ui / "icons" / "notice.svg": notice_icon(),
        ui / "notice_board.svg": notice_board(),
    }
    for a in range(4):
        text = island(a)
        files[ui / "map" / f"island_{a}.svg"] = text
        files[ui / "map" / f"island_{a}_grey.svg"] = grey(text)
    for k in range(3):
        files[ui / "map" / f"cloud_{k}.svg"] = cloud(k)
    for name, fn in UNLOCKS.items():
        files[ui / "unlock" / f"{name}.svg"] = fn()
    for path, text in files.items():
        write(path, text)
    return len(files)
