"""The boat and the character for every skin (the character with idle and walk frames and a head icon), the three
stations, the customers, and the scenery: sky, sun, clouds, waves, depth marks, sea walls per area, lightning,
light rays, bubbles, the darkness hole and the lamp glow."""
from __future__ import annotations

import math
import random
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
SKIN = ["#FFD7B5", "#F1C27D", "#C68642", "#8D5524"]
ROLE_COUNT, SHIP_COUNT = 10, 8
WALK_FRAMES = 4
AREA_WATER = [("#4DE3E0", "#0E7C86"), ("#4FD1A5", "#0F5E4A"), ("#7F9CC0", "#243B58"), ("#3C3A8C", "#07071A")]
# Where each area's deep water ends up at the bottom of the sea: the water's own deep colour fades into it, and the
# game scene clears to it below the last sprite.
AREA_ABYSS = ["#06222E", "#05201A", "#0B1422", "#030310"]
AREA_ROCK = ["#E9C98B", "#4E7A66", "#5E6B7A", "#2E2A52"]


def carve(svg: K.Svg, cx: float, cy: float, size: float):
    """A gold-inlaid spiral carved into a rock of the dragon sea."""
    pts = []
    for i in range(40):
        t = i / 39 * 2.6 * math.pi
        r = size * (0.15 + 0.85 * t / (2.6 * math.pi))
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t) * 0.8))
    svg.path(K.poly_d(pts, close=False), "none", "#FFC83D", max(3.0, size * 0.22))


# ---------------------------------------------------------------- character
def ledge(a: int) -> str:
    """A rock shelf reaching out from the left wall, drawn edge to edge so any part of it reads on screen: a
    dark core with a ragged outlined edge, a row of outlined boulders along the top and bottom, and a rounded
    open end on the right (mirror it for a shelf from the right wall). Wherever the core shows between the
    boulders it has the outline, never a straight cut edge."""
    rng = random.Random(f"ledge-{a}")
    w, h = 1024, 160
    svg = K.Svg(w, h)
    rock = AREA_ROCK[a]
    core = K.darken(rock, 0.35)
    end_x, end_r = w - 70, h / 2 - 16
    top = [(x, 30 + rng.uniform(-7, 7)) for x in range(-20, int(end_x), 48)]
    cap = [(end_x + end_r * math.cos(t), h / 2 + end_r * math.sin(t))
           for t in [-math.pi / 2 + k * math.pi / 6 for k in range(7)]]
    bottom = [(x, h - 30 + rng.uniform(-7, 7)) for x in range(int(end_x) - 48, -21, -48)]
    outline = top + cap + bottom
    svg.poly(outline, core, OL, 6, smooth=True)
    for row_y, rmin, rmax in ((h * 0.33, 34, 52), (h * 0.7, 28, 44)):
        x = -10.0
        while x < w - 40:
            r = rng.uniform(rmin, rmax)
            cy = row_y + rng.uniform(-8, 8)
            pts = [(x + r * math.cos(t) * rng.uniform(0.85, 1.1), cy + r * 0.75 * math.sin(t) * rng.uniform(0.85, 1.1))
                   for t in [k * math.pi / 4 for k in range(8)]]
            svg.poly(pts, rock, OL, 6, smooth=True)
            svg.poly(K.scale_poly(pts, 0.6, 0.4, dy=-r * 0.25), K.lighten(rock, 0.35), smooth=True)
            if a == 1:
                carve(svg, x, cy, r * 0.4)
            x += r * 1.45
    for k in range(int(w / 90)):
        x = 30 + k * 90 + rng.uniform(-20, 20)
        if a == 0 and rng.random() < 0.5:
            svg.path(f"M{K.f(x)},{K.f(26)} l-10,-20 M{K.f(x)},{K.f(26)} l8,-22 M{K.f(x)},{K.f(26)} l20,-12",
                     "none", "#FF6F91", 7)
        elif a == 1 and rng.random() < 0.3:
            svg.rect(x - 10, 6, 20, 24, "#EF476F", 6, OL, 4)
        elif a == 3 and rng.random() < 0.4:
            svg.circle(x, 20, 7, "#4DFFF3", OL, 3)
    return str(svg)


# Each character's look follows its name (role_<id> in names.tsv): hat, shirt, trousers and hat colour.
ROLE_LOOKS = {
    0: ("cap", "#3FA7D6", "#2B4C7E", "#3F88C5"),      # Deckhand
    1: ("straw", "#F7B32B", "#6B8F71", None),         # Sunhat Angler
    2: ("helmet", "#FF8C42", "#2E4057", None),        # Diver Dana, in a wetsuit
    3: ("captain", "#1B3A6B", "#22304A", None),       # Bay Captain
    4: ("bucket", "#3BB273", "#1F5E4A", "#7BD389"),   # Jade Fisher
    5: ("bandana", "#EF476F", "#FFC83D", None),       # Festival Dancer
    6: ("hood", "#FFD23F", "#5E6B7A", "#FFD23F"),     # Storm Chaser, in a raincoat
    7: ("beanie", "#3C3A8C", "#1B1B3A", "#4DFFF3"),   # Abyss Explorer
    8: ("crown", "#C0392B", "#8D5A3B", None),         # Dragon Rider
    9: ("pirate", "#2B2D42", "#8D99AE", None),        # Code Breaker
}


def character(svg: K.Svg, rid: int, frame: int, walking: bool, ox=0.0, oy=0.0):
    """A chunky sailor in a 160 x 240 box, feet at the bottom; skins differ in hat, clothes and build."""
    rng = random.Random(f"role-{rid}")
    skin = SKIN[rid % len(SKIN)]
    shirt = K.hsv(rng.random(), 0.65, 0.9)
    pants = K.hsv(rng.random(), 0.5, 0.55)
    hat = ["cap", "bucket", "captain", "beanie", "straw", "pirate", "helmet", "crown", "bandana", "hood"][rid % 10]
    look = ROLE_LOOKS.get(rid)
    if look:
        hat, shirt, pants = look[0], look[1], look[2]
    wide = 1.0 + 0.12 * (rid % 3 == 2)
    sw = 5
    phase = frame / WALK_FRAMES * 2 * math.pi
    swing = math.sin(phase) * 16 if walking else 0
    bob = abs(math.sin(phase)) * -5 if walking else 0

    def X(x):
        return ox + 80 + (x - 80) * wide

    def Y(y):
        return oy + y + bob

    # legs and arms as outlined strokes
    for s in (-1, 1):
        svg.path(f"M{K.f(X(80 + 16 * s))},{K.f(Y(170))} L{K.f(X(80 + 16 * s + swing * s))},{K.f(oy + 226)}", "none", OL, 26)
        svg.path(f"M{K.f(X(80 + 16 * s))},{K.f(Y(170))} L{K.f(X(80 + 16 * s + swing * s))},{K.f(oy + 226)}", "none", pants, 15)
        svg.ellipse(X(80 + 18 * s + swing * s), oy + 230, 18, 9, "#3A3F4B", OL, 4)
    for s in (-1, 1):
        svg.path(f"M{K.f(X(80 + 36 * s))},{K.f(Y(120))} L{K.f(X(80 + 44 * s - swing * s * 0.7))},{K.f(Y(170))}", "none", OL, 22)
        svg.path(f"M{K.f(X(80 + 36 * s))},{K.f(Y(120))} L{K.f(X(80 + 44 * s - swing * s * 0.7))},{K.f(Y(170))}", "none", shirt, 12)
        svg.circle(X(80 + 44 * s - swing * s * 0.7), Y(174), 9, skin, OL, 4)
    # body
    svg.path(f"M{K.f(X(42))},{K.f(Y(180))} C{K.f(X(36))},{K.f(Y(130))} {K.f(X(50))},{K.f(Y(106))} {K.f(X(80))},{K.f(Y(106))} "
             f"C{K.f(X(110))},{K.f(Y(106))} {K.f(X(124))},{K.f(Y(130))} {K.f(X(118))},{K.f(Y(180))} Z", shirt, OL, sw)
    svg.path(f"M{K.f(X(48))},{K.f(Y(162))} C{K.f(X(70))},{K.f(Y(172))} {K.f(X(96))},{K.f(Y(172))} {K.f(X(114))},{K.f(Y(160))} L{K.f(X(118))},{K.f(Y(180))} L{K.f(X(42))},{K.f(Y(180))} Z", K.darken(shirt, 0.25))
    if rid % 2 == 0:
        for y in (128, 146):
            svg.path(f"M{K.f(X(46))},{K.f(Y(y))} L{K.f(X(116))},{K.f(Y(y))}", "none", "#FFFFFF", 6)
    # head
    cx, cy = X(80), Y(70)
    svg.circle(cx, cy, 42, skin, OL, sw)
    svg.ellipse(cx - 14, cy - 22, 14, 7, K.lighten(skin, 0.5), opacity=0.8)
    for s in (-1, 1):
        svg.ellipse(cx + 16 * s, cy + 2, 9, 11, "#FFFFFF", OL, 4)
        svg.circle(cx + 16 * s + 2, cy + 4, 5, OL)
        svg.circle(cx + 16 * s, cy, 2, "#FFFFFF")
        svg.ellipse(cx + 28 * s, cy + 18, 7, 4, "#FF8FA3", opacity=0.7)
    svg.path(f"M{K.f(cx - 10)},{K.f(cy + 20)} Q{K.f(cx)},{K.f(cy + 30)} {K.f(cx + 10)},{K.f(cy + 20)}", "none", OL, 4)
    hc = K.hsv(rng.random(), 0.7, 0.85)
    if look and look[3]:
        hc = look[3]
    if hat == "cap":
        svg.path(f"M{K.f(cx - 40)},{K.f(cy - 14)} C{K.f(cx - 40)},{K.f(cy - 56)} {K.f(cx + 40)},{K.f(cy - 56)} {K.f(cx + 40)},{K.f(cy - 14)} Z", hc, OL, sw)
        svg.path(f"M{K.f(cx + 10)},{K.f(cy - 16)} L{K.f(cx + 62)},{K.f(cy - 12)} L{K.f(cx + 36)},{K.f(cy - 24)} Z", K.darken(hc, 0.2), OL, 4)
    elif hat == "bucket":
        svg.path(f"M{K.f(cx - 54)},{K.f(cy - 14)} L{K.f(cx - 34)},{K.f(cy - 50)} L{K.f(cx + 34)},{K.f(cy - 50)} L{K.f(cx + 54)},{K.f(cy - 14)} Z", hc, OL, sw)
    elif hat == "captain":
        svg.path(f"M{K.f(cx - 46)},{K.f(cy - 24)} L{K.f(cx - 38)},{K.f(cy - 54)} L{K.f(cx + 38)},{K.f(cy - 54)} L{K.f(cx + 46)},{K.f(cy - 24)} Z", "#FFFFFF", OL, sw)
        svg.rect(cx - 44, cy - 30, 88, 12, "#1B3A6B", 4, OL, 4)
        svg.circle(cx, cy - 40, 7, "#FFC93C", OL, 3)
    elif hat == "beanie":
        svg.path(f"M{K.f(cx - 42)},{K.f(cy - 16)} C{K.f(cx - 42)},{K.f(cy - 66)} {K.f(cx + 42)},{K.f(cy - 66)} {K.f(cx + 42)},{K.f(cy - 16)} Z", hc, OL, sw)
        svg.circle(cx, cy - 60, 11, "#FFFFFF", OL, 4)
    elif hat == "straw":
        svg.ellipse(cx, cy - 26, 64, 14, "#F4D58D", OL, sw)
        svg.path(f"M{K.f(cx - 30)},{K.f(cy - 28)} C{K.f(cx - 30)},{K.f(cy - 62)} {K.f(cx + 30)},{K.f(cy - 62)} {K.f(cx + 30)},{K.f(cy - 28)} Z", "#F4D58D", OL, sw)
        svg.rect(cx - 30, cy - 38, 60, 8, "#EF476F")
    elif hat == "pirate":
        svg.path(f"M{K.f(cx - 60)},{K.f(cy - 22)} C{K.f(cx - 30)},{K.f(cy - 80)} {K.f(cx + 30)},{K.f(cy - 80)} {K.f(cx + 60)},{K.f(cy - 22)} C{K.f(cx + 20)},{K.f(cy - 34)} {K.f(cx - 20)},{K.f(cy - 34)} {K.f(cx - 60)},{K.f(cy - 22)} Z", "#2B2D42", OL, sw)
        svg.circle(cx, cy - 44, 8, "#FFFFFF", OL, 3)
    elif hat == "helmet":
        svg.circle(cx, cy, 52, "#BDE7F5", OL, sw, opacity=0.45)
        svg.path(f"M{K.f(cx - 30)},{K.f(cy - 36)} C{K.f(cx - 20)},{K.f(cy - 46)} {K.f(cx)},{K.f(cy - 48)} {K.f(cx + 10)},{K.f(cy - 46)}", "none", "#FFFFFF", 6)
    elif hat == "crown":
        svg.path(f"M{K.f(cx - 34)},{K.f(cy - 30)} L{K.f(cx - 38)},{K.f(cy - 66)} L{K.f(cx - 16)},{K.f(cy - 48)} L{K.f(cx)},{K.f(cy - 72)} L{K.f(cx + 16)},{K.f(cy - 48)} L{K.f(cx + 38)},{K.f(cy - 66)} L{K.f(cx + 34)},{K.f(cy - 30)} Z", "#FFC93C", OL, sw)
        svg.circle(cx, cy - 42, 6, "#EF476F", OL, 3)
    elif hat == "bandana":
        svg.path(f"M{K.f(cx - 42)},{K.f(cy - 14)} C{K.f(cx - 42)},{K.f(cy - 58)} {K.f(cx + 42)},{K.f(cy - 58)} {K.f(cx + 42)},{K.f(cy - 14)} Z", "#EF476F", OL, sw)
        svg.path(f"M{K.f(cx - 42)},{K.f(cy - 20)} L{K.f(cx - 66)},{K.f(cy - 6)} L{K.f(cx - 56)},{K.f(cy - 30)} Z", "#EF476F", OL, 4)
    else:  # hood
        svg.path(f"M{K.f(cx - 50)},{K.f(cy + 10)} C{K.f(cx - 56)},{K.f(cy - 70)} {K.f(cx + 56)},{K.f(cy - 70)} {K.f(cx + 50)},{K.f(cy + 10)} C{K.f(cx + 36)},{K.f(cy - 40)} {K.f(cx - 36)},{K.f(cy - 40)} {K.f(cx - 50)},{K.f(cy + 10)} Z", hc, OL, sw)


def head_icon(rid: int) -> str:
    svg = K.Svg(200, 200)
    svg.circle(100, 100, 92, "#A7E3F0", OL, 6)
    inner = K.Svg(160, 240)
    character(inner, rid, 0, False)
    svg.add('<g transform="translate(14 38) scale(1.075)">' + "".join(inner.body) + "</g>")
    return str(svg)


# ---------------------------------------------------------------- boats
# Each boat's look follows its name (ship_<id> in names.tsv): what stands on deck, hull and trim colours.
SHIP_LOOKS = {
    0: ("rowing", "#C68642", "#F4E3B1"),   # Rowing Boat
    1: ("sail", "#3FA7D6", "#FFFFFF"),     # Bay Skiff
    2: ("steamer", "#D64045", "#F4E3B1"),  # Red Trawler
    3: ("dragon", "#EF476F", "#FFC83D"),   # Dragon Boat
    4: ("junk", "#2E8B57", "#D64045"),     # Jade Junk
    5: ("cutter", "#5E6B7A", "#FF8C42"),   # Storm Cutter
    6: ("sub", "#FFC83D", "#3C3A8C"),      # Deep Sub
    7: ("galleon", "#E0A526", "#8D1B3D"),  # Golden Galleon
}


def boat(svg: K.Svg, sid: int, ox=0.0, oy=0.0):
    """A 480 x 260 boat, deck line at y = 150; skins differ in what stands on deck, hull and colours."""
    rng = random.Random(f"ship-{sid}")
    hull = K.hsv(rng.random(), 0.65, 0.85)
    trim = K.hsv(rng.random(), 0.35, 1.0)
    kinds = ["cabin", "sail", "steamer", "dragon"]
    kind = kinds[sid % 4]
    if sid in SHIP_LOOKS:
        kind, hull, trim = SHIP_LOOKS[sid]
    P = lambda x, y: f"{K.f(ox + x)},{K.f(oy + y)}"
    bow = 40 + 20 * (sid % 3)
    svg.path(f"M{P(10, 150)} L{P(470, 150)} C{P(470 - bow * 0.2, 200)} {P(430, 246)} {P(380, 250)} L{P(90, 250)} C{P(50, 246)} {P(20, 210)} {P(10, 150)} Z", hull, OL, 7)
    svg.path(f"M{P(30, 210)} C{P(60, 240)} {P(400, 244)} {P(450, 206)} C{P(430, 240)} {P(400, 250)} {P(380, 250)} L{P(90, 250)} C{P(60, 248)} {P(40, 232)} {P(30, 210)} Z", K.darken(hull, 0.3))
    svg.path(f"M{P(12, 150)} L{P(468, 150)} L{P(462, 170)} L{P(18, 170)} Z", trim, OL, 6)
    for x in range(70, 420, 70):
        svg.circle(ox + x, oy + 196, 11, "#BDE7F5", OL, 5)
    wood = "#8D5A3B"

    def mast(x, top):
        svg.path(f"M{P(x, 150)} L{P(x, top)}", "none", OL, 14)
        svg.path(f"M{P(x, 150)} L{P(x, top)}", "none", wood, 7)

    if kind == "cabin":  # small cabin
        svg.rect(ox + 260, oy + 80, 120, 72, "#FFFFFF", 10, OL, 6)
        svg.rect(ox + 280, oy + 96, 34, 30, "#7FD1E8", 6, OL, 4)
        svg.path(f"M{P(250, 84)} L{P(320, 50)} L{P(390, 84)} Z", hull, OL, 6)
    elif kind == "rowing":  # a pair of oars resting across the gunwale and a bench
        for x0, x1 in ((150, 60), (330, 420)):
            svg.path(f"M{P(x0, 120)} L{P(x1, 200)}", "none", OL, 14)
            svg.path(f"M{P(x0, 120)} L{P(x1, 200)}", "none", "#E3A868", 7)
            svg.ellipse(ox + x1, oy + 204, 16, 8, "#E3A868", OL, 4)
        svg.rect(ox + 190, oy + 128, 100, 22, trim, 6, OL, 5)
    elif kind == "sail":  # mast and sail
        mast(240, 10)
        svg.path(f"M{P(250, 20)} C{P(330, 50)} {P(350, 110)} {P(330, 136)} L{P(250, 136)} Z", trim, OL, 6)
        svg.path(f"M{P(244, 12)} L{P(206, 24)} L{P(244, 36)} Z", "#EF476F", OL, 4)
    elif kind == "steamer":  # wheelhouse, funnel and a net boom
        svg.rect(ox + 200, oy + 90, 160, 62, trim, 10, OL, 6)
        svg.rect(ox + 220, oy + 102, 40, 28, "#7FD1E8", 6, OL, 4)
        svg.rect(ox + 300, oy + 30, 34, 62, hull, 6, OL, 6)
        svg.rect(ox + 300, oy + 40, 34, 10, "#FFFFFF")
        svg.circle(ox + 330, oy + 16, 14, "#FFFFFF", OL, 4, opacity=0.8)
        svg.path(f"M{P(400, 150)} L{P(440, 60)}", "none", OL, 10)
        svg.path(f"M{P(440, 60)} L{P(450, 140)}", "none", OL, 3)
    elif kind == "dragon":  # dragon-prow festival boat
        svg.path(f"M{P(440, 150)} C{P(470, 110)} {P(470, 70)} {P(440, 60)} C{P(470, 50)} {P(478, 90)} {P(470, 150)} Z", trim, OL, 6)
        svg.circle(ox + 452, oy + 80, 6, OL)
        svg.rect(ox + 150, oy + 110, 140, 40, "#EF476F", 10, OL, 6)
        for x in range(170, 290, 30):
            svg.circle(ox + x, oy + 130, 7, trim, OL, 3)
    elif kind == "junk":  # battened red sails on two masts
        for x, top, w in ((200, 20, 110), (330, 50, 80)):
            mast(x, top)
            pts = [(x + 6, top + 6), (x + w, top + 16), (x + w + 10, 136), (x + 6, 136)]
            svg.poly([(ox + a, oy + b) for a, b in pts], trim, OL, 6)
            for k in range(1, 4):
                y = top + 6 + (130 - top) * k / 4
                svg.path(f"M{P(x + 6, y)} L{P(x + w + 6, y + 4)}", "none", K.darken(trim, 0.35), 4)
    elif kind == "cutter":  # a low raked cabin with a radar mast
        svg.path(f"M{P(170, 150)} L{P(200, 92)} L{P(340, 92)} L{P(390, 150)} Z", "#FFFFFF", OL, 6)
        svg.path(f"M{P(214, 102)} L{P(330, 102)} L{P(352, 128)} L{P(204, 128)} Z", "#7FD1E8", OL, 4)
        mast(270, 40)
        svg.rect(ox + 244, oy + 40, 52, 10, trim, 4, OL, 3)
        svg.path(f"M{P(30, 176)} L{P(460, 176)}", "none", trim, 8)
    elif kind == "sub":  # a conning tower with a periscope and a propeller at the stern
        svg.rect(ox + 200, oy + 70, 110, 82, hull, 20, OL, 6)
        svg.path(f"M{P(280, 70)} L{P(280, 30)} L{P(310, 30)}", "none", OL, 10)
        svg.path(f"M{P(280, 70)} L{P(280, 30)} L{P(310, 30)}", "none", "#9AA5B1", 5)
        svg.circle(ox + 236, oy + 104, 14, "#7FD1E8", OL, 4)
        svg.ellipse(ox + 22, oy + 196, 10, 30, trim, OL, 4)
    else:  # galleon: three masts, square sails and a raised stern castle
        svg.rect(ox + 20, oy + 96, 110, 56, trim, 8, OL, 6)
        for x in (60, 100):
            svg.rect(ox + x - 10, oy + 108, 20, 22, "#FFC83D", 4, OL, 3)
        for x, top in ((190, 20), (290, 4), (390, 40)):
            mast(x, top)
            svg.path(f"M{P(x - 44, top + 20)} Q{P(x, top + 34)} {P(x + 44, top + 20)} L{P(x + 40, top + 90)} Q{P(x, top + 104)} {P(x - 40, top + 90)} Z", "#FFF6E0", OL, 5)
            svg.path(f"M{P(x + 2, top)} L{P(x + 30, top + 8)} L{P(x + 2, top + 16)} Z", trim, OL, 3)
    if kind not in ("sub", "galleon", "rowing"):
        svg.path(f"M{P(40, 150)} L{P(40, 118)} L{P(180, 118)} L{P(180, 150)}", "none", wood, 6)
        svg.rect(ox + 60, oy + 120, 8, 30, wood)
        svg.rect(ox + 140, oy + 120, 8, 30, wood)


# ---------------------------------------------------------------- stations
def station(kind: str) -> str:
    svg = K.Svg(200, 200)
    if kind == "rod":
        svg.rect(70, 150, 60, 40, "#8D5A3B", 8, OL, 6)
        svg.path("M100,160 L170,20", "none", OL, 16)
        svg.path("M100,160 L170,20", "none", "#3A9BDC", 8)
        svg.circle(112, 136, 18, "#FFC93C", OL, 5)
        svg.path("M170,20 C186,60 190,100 188,140", "none", "#F1FAEE", 3)
    elif kind == "bench":
        svg.rect(20, 90, 160, 30, "#C98A4B", 8, OL, 6)
        svg.rect(32, 118, 18, 70, "#8D5A3B", 4, OL, 5)
        svg.rect(150, 118, 18, 70, "#8D5A3B", 4, OL, 5)
        svg.path("M40,86 L80,40 L100,52 L66,92 Z", "#D9E2EC", OL, 5)
        svg.path("M110,88 C120,66 150,62 168,80 L180,70 L178,96 L168,88 C150,100 124,100 110,88 Z", "#FF9F1C", OL, 4)
    else:  # feeding spot: a bucket of meat
        svg.path("M40,80 L160,80 L148,186 L52,186 Z", "#3A9BDC", OL, 6)
        svg.path("M44,110 L156,110", "none", "#2A78B0", 8)
        svg.ellipse(100, 80, 62, 16, "#FF8C7A", OL, 6)
        svg.path("M60,80 C60,30 140,30 140,80", "none", OL, 8)
    return str(svg)


# ---------------------------------------------------------------- customers
BIRDS = ("pelican", "gull", "crane", "heron", "petrel", "albatross", "penguin", "thunderbird")
BEASTS = ("seal", "otter", "walrus", "sealion", "dolphin", "turtle", "tortoise", "whale", "beast", "kraken", "koi",
          "octopus", "leviathan", "jelly", "vent")


def customer(name: str, cid: int, eating: bool = False, barnacles: bool = True) -> str:
    """A 240 x 280 customer: bird, sea beast or sailor by its name; help customers wear barnacles (unless
    barnacles is off: the clean body under a cleaning model's barnacle tiles). The eating frame has happy shut
    eyes and an open, munching mouth."""
    rng = random.Random(f"customer-{cid}-{name}")
    svg = K.Svg(240, 280)
    n = name.lower()
    col = K.hsv(rng.random(), 0.55, 0.9)
    kind = "bird" if any(w in n for w in BIRDS) else "beast" if any(w in n for w in BEASTS) else "person"
    if kind == "bird":
        svg.ellipse(120, 190, 80, 72, col, OL, 6)
        svg.ellipse(120, 214, 50, 40, K.lighten(col, 0.6))
        svg.path("M48,170 C20,190 24,230 60,236 Z", K.darken(col, 0.25), OL, 5)
        svg.circle(120, 96, 56, col, OL, 6)
        svg.path("M150,100 L224,118 L150,132 Z", "#FFB300", OL, 5)
        eyes = [(104, 86), (140, 86)]
    elif kind == "beast":
        svg.path("M30,270 C20,170 60,110 120,110 C180,110 220,170 210,270 Z", col, OL, 6)
        svg.path("M70,270 C70,200 90,170 120,170 C150,170 170,200 170,270 Z", K.lighten(col, 0.55))
        svg.circle(120, 110, 64, col, OL, 6)
        svg.ellipse(120, 136, 30, 20, K.lighten(col, 0.6), OL, 4)
        svg.circle(120, 124, 8, OL)
        for s in (-1, 1):
            svg.path(f"M{120 + 24 * s},140 L{120 + 60 * s},134 M{120 + 24 * s},146 L{120 + 58 * s},150", "none", OL, 3)
        eyes = [(98, 96), (142, 96)]
    else:
        skin = SKIN[cid % len(SKIN)]
        svg.path("M40,276 C36,200 70,170 120,170 C170,170 204,200 200,276 Z", col, OL, 6)
        svg.path("M100,172 L120,210 L140,172 Z", "#FFFFFF", OL, 4)
        svg.circle(120, 110, 62, skin, OL, 6)
        svg.path("M62,130 C70,176 170,176 178,130 C160,160 80,160 62,130 Z", "#8D5A3B", opacity=0.9) if cid % 3 == 0 else None
        eyes = [(98, 102), (142, 102)]
        svg.path("M104,142 Q120,154 136,142", "none", OL, 5)
    for (x, y) in eyes:
        if eating:
            svg.path(f"M{x - 13},{y + 2} Q{x},{y - 14} {x + 13},{y + 2}", "none", OL, 6)
            continue
        svg.circle(x, y, 15, "#FFFFFF", OL, 5)
        svg.circle(x + 3, y + 2, 7, OL)
        svg.circle(x, y - 3, 3, "#FFFFFF")
    if eating:
        mx, my = {"bird": (176, 118), "beast": (120, 156), "person": (120, 146)}[kind]
        svg.ellipse(mx, my, 22, 16, "#7A2E3A", OL, 5)
        svg.ellipse(mx, my + 7, 12, 6, "#FF8C9A")
        for dx in (-30, 30):  # blushing with delight
            svg.circle(mx + dx, my - 6, 6, "#FFB3A7", opacity=0.8)
    if any(w in n for w in ("king", "lord", "queen")):
        svg.path("M80,64 L74,20 L100,42 L120,10 L140,42 L166,20 L160,64 Z", "#FFC93C", OL, 6)
    elif any(w in n for w in ("sailor", "admiral", "general", "captain")):
        svg.path("M64,62 L74,30 L166,30 L176,62 Z", "#FFFFFF", OL, 6)
        svg.rect(62, 56, 116, 14, "#1B3A6B", 4, OL, 4)
    elif any(w in n for w in ("pirate", "ghost")):
        svg.path("M50,64 C80,0 160,0 190,64 C150,52 90,52 50,64 Z", "#2B2D42", OL, 6)
    elif "witch" in n:
        svg.path("M60,62 L130,0 L176,62 Z", "#6A4C93", OL, 6)
    elif any(w in n for w in ("diver", "astronaut", "submarine")):
        svg.circle(120, 108, 76, "#BDE7F5", OL, 6, opacity=0.45)
    elif any(w in n for w in ("monk", "chef", "merchant")):
        svg.ellipse(120, 52, 50, 22, "#FFFFFF", OL, 6)
    if "lantern" in n or "angler" in n:
        svg.path("M150,60 C170,20 200,20 210,40", "none", OL, 5)
        svg.circle(212, 48, 24, svg.radial([(0, "#FFE27A", 0.9), (1, "#FFE27A", 0)]))
        svg.circle(212, 48, 9, "#FFE27A", OL, 4)
    if "barnacle" in n and barnacles:
        # help customers are visibly crusted over
        for _ in range(11):
            x, y = rng.uniform(50, 190), rng.uniform(60, 260)
            r = rng.uniform(9, 16)
            svg.circle(x, y, r, "#D8CFC0", OL, 4)
            svg.circle(x, y, r * 0.45, "#8C7F6A", OL, 3)
    return str(svg)


def barnacle(broken: bool) -> str:
    svg = K.Svg(64, 64)
    if broken:
        svg.path("M8,50 L20,30 L30,42 L40,24 L56,50 Z", "#A89E8E", OL, 4)
    else:
        svg.circle(32, 34, 24, "#D8CFC0", OL, 4)
        svg.circle(32, 32, 10, "#8C7F6A", OL, 3)
        svg.path("M16,26 C20,18 26,14 32,14", "none", "#FFFFFF", 4)
    return str(svg)


# ---------------------------------------------------------------- scenery
def scenery(out: Path) -> int:
    env = out / "sprites" / "env"
    n = 0
    sky = K.Svg(64, 256)
    sky.rect(0, 0, 64, 256, sky.linear([(0, "#4FB3FF"), (0.7, "#A8E1FF"), (1, "#E6F7FF")]))
    write(env / "sky.svg", str(sky)); n += 1
    sun = K.Svg(256, 256)
    sun.circle(128, 128, 124, sun.radial([(0, "#FFF3B0", 0.9), (1, "#FFE27A", 0)]))
    sun.circle(128, 128, 60, "#FFD23F", "#F2A50C", 6)
    sun.circle(108, 108, 18, "#FFF3C4", opacity=0.9)
    write(env / "sun.svg", str(sun)); n += 1
    for i in range(3):
        c = K.Svg(320, 160)
        rng = random.Random(f"cloud-{i}")
        puffs = [(60 + k * 50 + rng.uniform(-10, 10), 100 - rng.uniform(0, 40), rng.uniform(36, 56)) for k in range(5)]
        for x, y, r in puffs:
            c.circle(x, y, r + 5, OL)
        c.rect(40, 100, 240, 50, OL, 25)
        for x, y, r in puffs:
            c.circle(x, y, r, "#FFFFFF")
        c.rect(44, 100, 232, 45, "#FFFFFF", 22)
        c.rect(50, 122, 220, 20, "#DDEBF7", 10)
        write(env / f"cloud_{i}.svg", str(c)); n += 1
    for a, (top, deep) in enumerate(AREA_WATER):
        w = K.Svg(512, 96)
        d = "M0,40 " + " ".join(f"Q{k * 64 + 32},{16} {k * 64 + 64},40" for k in range(8)) + " L512,96 L0,96 Z"
        w.path(d, top)
        w.path("M0,58 " + " ".join(f"Q{k * 64 + 32},{40} {k * 64 + 64},58" for k in range(8)) + " L512,96 L0,96 Z", K.darken(top, 0.15))
        w.path("M0,40 " + " ".join(f"Q{k * 64 + 32},{16} {k * 64 + 64},40" for k in range(8)), "none", "#FFFFFF", 6)
        write(env / f"wave_{a}.svg", str(w)); n += 1
        water = K.Svg(64, 512)
        water.rect(0, 0, 64, 512, water.linear([(0, top), (1, deep)]))
        write(env / f"water_{a}.svg", str(water)); n += 1
        # the deep under it: the water's deep colour, darkening smoothly to the area's abyss
        deep_water = K.Svg(16, 512)
        deep_water.rect(0, 0, 16, 512, deep_water.linear([(0, deep), (0.35, K.mix(deep, AREA_ABYSS[a], 0.6)),
                                                          (1, AREA_ABYSS[a])]))
        write(env / f"deep_{a}.svg", str(deep_water)); n += 1
        # sea wall: a ragged column of rocks, drawn for the left side (mirror it for the right)
        rng = random.Random(f"wall-{a}")
        wall = K.Svg(200, 512)
        rock = AREA_ROCK[a]
        wall.rect(0, 0, 90, 512, K.darken(rock, 0.35))
        y = 0
        while y < 512:
            r = rng.uniform(40, 70)
            x = rng.uniform(60, 110)
            pts = [(x + r * math.cos(t) * rng.uniform(0.8, 1.1), y + r * 0.8 * math.sin(t) * rng.uniform(0.8, 1.1))
                   for t in [k * math.pi / 4 for k in range(8)]]
            wall.poly(pts, rock, OL, 6, smooth=True)
            wall.poly(K.scale_poly(pts, 0.6, 0.4, dy=-r * 0.25), K.lighten(rock, 0.35), smooth=True)
            if a == 0 and rng.random() < 0.4:
                wall.path(f"M{K.f(x + r * 0.6)},{K.f(y)} l18,-20 l4,14 l14,-10", "none", "#FF6F91", 6)
            if a == 1:
                carve(wall, x, y, r * 0.45)
                if rng.random() < 0.3:
                    wall.rect(x - 10, y - 10, 20, 26, "#EF476F", 6, OL, 4)
            y += r * 1.2
        write(env / f"wall_{a}.svg", str(wall)); n += 1
        write(env / f"ledge_{a}.svg", ledge(a)); n += 1
    # A depth mark: a faint dashed rule across the sea (its depth is written beside it in the game).
    mark = K.Svg(1024, 16)
    for x in range(0, 1024, 32):
        mark.rect(x + 4, 5, 20, 6, "#FFFFFF", 3)
    write(env / "depth_line.svg", str(mark)); n += 1
    bolt = K.Svg(160, 512)
    bolt.path("M96,0 L40,220 L90,220 L30,512 L140,180 L88,180 L140,0 Z", "#FFF6A8", OL, 6)
    bolt.path("M104,20 L60,200 L80,200 Z", "#FFFFFF")
    write(env / "lightning.svg", str(bolt)); n += 1
    # A tile of slanted streaks that repeats seamlessly both ways: each streak lies inside the tile.
    rain = K.Svg(256, 512)
    rng = random.Random("rain")
    for k in range(22):
        x = 16 + (k * 53) % 232
        y = 8 + rng.random() * 440
        length = 34 + rng.random() * 26
        rain.path(f"M{x:.0f},{y:.0f} l-{length * 0.22:.0f},{length:.0f}", "none", "#D6E4F0", 4)
    write(env / "rain.svg", str(rain)); n += 1
    ray = K.Svg(128, 512)
    ray.path("M40,0 L88,0 L128,512 L0,512 Z", ray.linear([(0, "#FFF6C8", 0.55), (1, "#FFF6C8", 0)]))
    write(env / "light_ray.svg", str(ray)); n += 1
    # the round badge behind a world-space icon (the feeding spot's meat or help sign)
    badge = K.Svg(160, 180)
    badge.path("M62,140 L80,176 L98,140 Z", "#FFFFFF", OL, 6)
    badge.circle(80, 80, 70, "#FFFFFF", OL, 6)
    badge.path("M66,145 L80,170 L94,145 Z", "#FFFFFF")
    badge.circle(80, 80, 58, "#FFF3DC")
    badge.ellipse(56, 40, 20, 10, "#FFFFFF", rot=-30)
    write(env / "icon_badge.svg", str(badge)); n += 1
    bub = K.Svg(64, 64)
    bub.circle(32, 32, 26, "#BDE7F5", "#FFFFFF", 4, opacity=0.55)
    bub.ellipse(24, 22, 8, 5, "#FFFFFF", rot=-30)
    write(env / "bubble.svg", str(bub)); n += 1
    # darkness: an inverted radial hole (clear centre, dark rim) to draw with four dark rectangles around it,
    # and a white-to-clear glow for an additive light map
    hole = K.Svg(256, 256)
    hole.rect(0, 0, 256, 256, hole.radial([(0, "#050816", 0), (0.55, "#050816", 0.15), (1, "#050816", 1)], r="50%"))
    write(env / "darkness_hole.svg", str(hole)); n += 1
    lamp = K.Svg(256, 256)
    lamp.circle(128, 128, 128, lamp.radial([(0, "#FFFFFF", 1), (0.5, "#FFFFFF", 0.6), (1, "#FFFFFF", 0)]))
    write(env / "lamp_glow.svg", str(lamp)); n += 1
    return n


def generate(src: Path, out: Path) -> int:
    n = 0
    for rid in range(ROLE_COUNT):
        for f in range(WALK_FRAMES + 1):
            svg = K.Svg(160, 240)
            character(svg, rid, max(0, f - 1), f > 0)
            name = "idle" if f == 0 else f"walk_{f - 1}"
            write(out / "sprites" / "skin" / f"skin_{rid}" / f"{name}.svg", str(svg))
            n += 1
        write(out / "Image" / "head" / f"head_{rid}.svg", head_icon(rid))
        prev = K.Svg(160, 240)
        character(prev, rid, 0, False)
        write(out / "sprites" / "skinUI" / f"skinUI_{rid}.svg", str(prev))
        n += 2
    for sid in range(SHIP_COUNT):
        svg = K.Svg(480, 260)
        boat(svg, sid)
        write(out / "sprites" / "ship" / f"ship_{sid}.svg", str(svg))
        write(out / "sprites" / "shipUI" / f"shipUI_{sid}.svg", str(svg))
        n += 2
    for kind in ("rod", "bench", "feed"):
        write(out / "sprites" / "station" / f"{kind}.svg", station(kind))
        n += 1
    import fishgen
    csv_root = src / "csv"
    for table in sorted(csv_root.glob("*/CustomerConfig_*")) if csv_root.is_dir() else []:
        area = table.parent.name
        text = table.read_text(encoding="utf-8-sig", errors="replace")
        for line in text.replace("\r\n", "\n").split("\n")[1:]:
            cells = line.split(",")
            if len(cells) > 3 and cells[0].strip().isdigit():
                write(out / "sprites" / "customer" / area / f"{cells[0].strip()}.svg", customer(cells[3], int(cells[0])))
                n += 1
    write(out / "sprites" / "scrape" / "barnacle.svg", barnacle(False))
    write(out / "sprites" / "scrape" / "barnacle_broken.svg", barnacle(True))
    return n + 2 + scenery(out)
