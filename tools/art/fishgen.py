#!/usr/bin/env python3
"""Parametric fish generator.

A fish is a body outline made of two profile curves (back and belly) running from the tail root to the nose, a tail,
a back fin, belly fins, a side fin, a big eye and a pattern (plain, stripes, spots or gradient). Every parameter is
drawn from a random generator seeded with the fish's sea area and table id, so a fish always looks the same; a
parameter file can pin any of them per fish.

For each fish it writes the swimming sprite (nose at +x), a dark silhouette of it, the square album icon and its
silhouette, and the scraping model: the body without scales, one neutral scale tile, and a mask telling which cells of
a grid over the body carry a scale (with the colour each scale is tinted to)."""
from __future__ import annotations

import argparse
import copy
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import svgkit as K  # noqa: E402

SWIM_W = 512          # swimming sprite width in SVG units; height follows the fish
SWIM_STROKE = 8.0     # outline: about 3 px when the sprite is drawn 190 px wide
ICON = 256            # album icon is ICON x ICON
ICON_STROKE = 6.0
SILHOUETTE = "#24344D"

AREA_PALETTES = {
    0: {"base": ["#FFD23F", "#FF7F50", "#2EC4B6", "#FF6F91", "#9BE564", "#FF9F1C", "#4CC9F0", "#F15BB5"],
        "accent": ["#FFFFFF", "#1B4E8C", "#FF4D6D", "#FFE66D", "#3A86FF"]},
    1: {"base": ["#3FB68B", "#F2C14E", "#E63946", "#2A9D8F", "#F4A259", "#FF5A36", "#6CC551"],
        "accent": ["#FFE8A3", "#B5151F", "#1D4D3A", "#FFD700", "#FFFFFF"]},
    2: {"base": ["#5B7DB1", "#8DA9C4", "#B8C5D6", "#3D5A80", "#80CBC4", "#9A8CBF", "#6D8299"],
        "accent": ["#F9C74F", "#E0FBFC", "#293241", "#EE6C4D", "#FFFFFF"]},
    3: {"base": ["#4B3F8C", "#7B2CBF", "#1D6A72", "#2B2D42", "#B5179E", "#3A0CA3", "#264653"],
        "accent": ["#4DFFF3", "#B8FF5C", "#FF7BF0", "#FFE156", "#7DF9FF"]},
}
TAILS = ["fork", "round", "lunate", "square", "fork", "round", "fan"]
DORSALS = ["sail", "tri", "spiky", "long", "tri", "none"]
PATTERNS = ["stripes", "spots", "gradient", "plain", "stripes", "spots"]

# Rows used when no fish table exists yet, so the pipeline still produces a full set.
FALLBACK = [(a, 1000 * (a + 1) + i, 1 if i < 10 else 2, i % 5 if i < 10 else 0) for a in range(4) for i in range(1, 13)]


# ---------------------------------------------------------------- parameters
def deep_merge(base: dict, over: dict) -> dict:
    out = copy.deepcopy(base)
    for k, v in over.items():
        if isinstance(v, dict) and isinstance(out.get(k), dict):
            out[k] = deep_merge(out[k], v)
        else:
            out[k] = copy.deepcopy(v)
    return out


def tuning_for(row: dict, tuning: dict) -> dict:
    """The parameter file's settings for one table row: keyword presets by name, then the fish's own entry."""
    over = copy.deepcopy(tuning.get("defaults", {}))
    name = (row.get("name") or "").lower()
    for word, preset in tuning.get("keywords", {}).items():
        if word.lower() in name:
            over = deep_merge(over, preset)
    return deep_merge(over, tuning.get("fish", {}).get(f"{row['area']}/{row['id']}", {}))


def make_params(area: int, fish_id: int, rarity: int = 0, overrides: dict | None = None) -> dict:
    """All shape and colour choices of one fish. Seeded by (area, id): the same fish always gets the same look."""
    rng = random.Random(f"kelpline-fish-{area}-{fish_id}")
    pal = AREA_PALETTES.get(area, AREA_PALETTES[0])
    base = rng.choice(pal["base"])
    accent = rng.choice([c for c in pal["accent"] if c != base])
    long_body = rng.random() < 0.15
    p = {
        "body": {
            "aspect": rng.uniform(0.27, 0.34) if long_body else rng.uniform(0.42, 0.78),
            "topA": rng.uniform(0.8, 1.5), "topB": rng.uniform(0.5, 0.8),
            "botA": rng.uniform(0.9, 1.6), "botB": rng.uniform(0.5, 0.75),
            "peduncle": rng.uniform(0.16, 0.26), "noseDrop": rng.uniform(0.0, 0.14),
            "belly": rng.uniform(1.0, 1.25),
        },
        "tail": {"type": "point" if long_body and rng.random() < 0.5 else rng.choice(TAILS),
                 "length": rng.uniform(0.22, 0.32), "spread": rng.uniform(0.45, 0.66)},
        "dorsal": {"type": "long" if long_body else rng.choice(DORSALS),
                   "start": rng.uniform(0.08, 0.15) if long_body else rng.uniform(0.25, 0.4),
                   "end": rng.uniform(0.6, 0.75), "height": rng.uniform(0.18, 0.35)},
        "pelvic": rng.random() < 0.8,
        "anal": rng.random() < 0.7,
        "eye": {"size": rng.uniform(0.15, 0.21)},
        "palette": {"base": base, "accent": accent,
                    "fin": K.mix(base, accent, rng.uniform(0.25, 0.6)),
                    "belly": K.lighten(base, 0.55)},
        "pattern": {"type": rng.choice(PATTERNS), "count": rng.randint(2, 4),
                    "width": rng.uniform(0.05, 0.09), "slant": rng.uniform(-0.25, 0.25), "seed": rng.randint(0, 1 << 30)},
        "glow": area == 3,
        "lure": area == 3 and (rarity >= 2 or rng.random() < 0.3),
        "blush": area == 0 and rng.random() < 0.6,
        "rarity": max(0, min(4, rarity)),
    }
    if long_body:
        p["eye"]["size"] = 0.34
        p["tail"]["spread"] = 1.1
    if overrides:
        p = deep_merge(p, overrides)
    if p["rarity"] >= 2:
        # Rare fish carry their rarity colour in the fins, so the rarity reads before the name does.
        p["palette"]["fin"] = K.mix(p["palette"]["fin"], K.RARITY[p["rarity"]], 0.35)
    return p


# ---------------------------------------------------------------- geometry (units: body length 1, y down)
def _profile(t, a, b, ped):
    s = t ** a
    fade = 1 - min(1.0, t / 0.35) ** 2
    return max(math.sin(math.pi * s), 0.0) ** b * (1 - ped * fade) + ped * fade


def build(p: dict) -> dict:
    b = p["body"]
    H = b["aspect"]
    ny = b["noseDrop"] * H
    n = 36
    top, bot = [], []
    for i in range(n + 1):
        t = i / n
        x = -0.5 + t
        yt = -H / 2 * _profile(t, b["topA"], b["topB"], b["peduncle"])
        yb = H / 2 * b["belly"] * _profile(t, b["botA"], b["botB"], b["peduncle"] / b["belly"])
        # the nose sits a little low, bending both curves toward the mouth
        lift = ny * (t ** 3)
        top.append((x, yt + lift))
        bot.append((x, yb + lift))
    body = top + list(reversed(bot[1:-1]))
    geo = {"H": H, "top": top, "bot": bot, "body": body, "shapes_behind": [], "fins_front": []}

    def top_at(t):
        i = min(n, max(0, round(t * n)))
        return top[i]

    def bot_at(t):
        i = min(n, max(0, round(t * n)))
        return bot[i]

    # tail
    tl = p["tail"]["length"]
    th = max(H * p["tail"]["spread"], 0.16)
    ph = H / 2 * b["peduncle"]
    rx = -0.5 + 0.06
    tx = -0.5 - tl
    kind = p["tail"]["type"]
    if kind == "fork":
        tail = [(rx, -ph * 1.3), (-0.5 - tl * 0.5, -th * 0.85), (tx, -th), (tx + tl * 0.1, -th * 0.62),
                (-0.5 - tl * 0.5, 0), (tx + tl * 0.1, th * 0.62), (tx, th), (-0.5 - tl * 0.5, th * 0.85),
                (rx, ph * 1.3)]
    elif kind == "lunate":
        tail = [(rx, -ph), (-0.5 - tl * 0.5, -th * 0.55), (tx - 0.02, -th * 1.1), (-0.5 - tl * 0.55, -th * 0.3),
                (-0.5 - tl * 0.45, 0), (-0.5 - tl * 0.55, th * 0.3), (tx - 0.02, th * 1.1),
                (-0.5 - tl * 0.5, th * 0.55), (rx, ph)]
    elif kind == "round":
        tail = [(rx, -ph)] + [(-0.5 - tl * 0.25 + math.cos(a) * -tl * 0.8, math.sin(a) * th * 0.85)
                              for a in [math.radians(d) for d in range(-80, 81, 20)]] + [(rx, ph)]
        tail[1:-1] = sorted(tail[1:-1], key=lambda q: q[1])
    elif kind == "fan":  # a wide, frilly tail
        tail = [(rx, -ph * 1.2), (tx + tl * 0.3, -th * 1.05), (tx - 0.02, -th * 0.55), (tx + tl * 0.15, -th * 0.15),
                (tx - 0.03, th * 0.2), (tx + tl * 0.05, th * 0.7), (tx + tl * 0.35, th * 1.05), (rx, ph * 1.2)]
    elif kind == "square":
        tail = [(rx, -ph), (tx, -th * 0.9), (tx + tl * 0.12, 0), (tx, th * 0.9), (rx, ph)]
    else:  # point: a tapering, fin-wrapped tail for eel-like fish
        tail = [(rx, -ph * 1.4), (-0.5 - tl * 0.5, -th * 0.8), (tx, -th * 0.25), (tx - 0.04, 0),
                (tx, th * 0.25), (-0.5 - tl * 0.5, th * 0.8), (rx, ph * 1.4)]
    geo["tail"] = tail

    # back fin: its base follows the back, pushed into the body so the body covers the join
    d = p["dorsal"]
    if d["type"] != "none":
        t0, t1 = d["start"], d["end"]
        base_pts = [top_at(t0 + (t1 - t0) * k / 6) for k in range(7)]
        base_pts = [(x, y + 0.04) for x, y in base_pts]
        hgt = d["height"] * (0.55 if d["type"] == "long" else 1.0)
        x0, y0 = top_at(t0)
        x1, y1 = top_at(t1)
        if d["type"] == "sail":
            apex = [(x0 + (x1 - x0) * 0.85, y1 - hgt * 0.5), (x0 + (x1 - x0) * 0.45, min(y0, y1) - hgt),
                    (x0 - 0.05, y0 - hgt * 0.6)]
        elif d["type"] == "tri":
            apex = [(x0 + (x1 - x0) * 0.2 - 0.06, min(y0, y1) - hgt)]
        elif d["type"] == "spiky":
            apex = []
            spikes = 4
            for k in range(spikes, 0, -1):
                fx = x0 + (x1 - x0) * (k - 0.5) / spikes
                fy = min(y0, y1) - hgt * (0.65 + 0.35 * k / spikes)
                apex += [(fx - 0.03, fy), (fx - 0.06, fy + hgt * 0.45)]
            apex = apex[:-1]
        else:  # long and low, following the back
            apex = [(x - 0.015, y - hgt * math.sin(math.pi * (0.15 + 0.7 * k / 6)) - 0.02)
                    for k, (x, y) in reversed(list(enumerate(base_pts)))]
        geo["dorsal"] = [base_pts[-1]] + apex + [base_pts[0]] + base_pts[1:-1]
    # belly fins
    fins = []
    if p["anal"]:
        x, y = bot_at(0.3)
        fins.append([(x + 0.08, y - 0.03), (x - 0.06, y + H * 0.22), (x - 0.1, y - 0.01)])
    if p["pelvic"]:
        x, y = bot_at(0.62)
        fins.append([(x + 0.05, y - 0.03), (x - 0.07, y + H * 0.2), (x - 0.08, y - 0.02)])
    geo["belly_fins"] = fins

    # eye, gill, side fin, mouth
    er = max(0.05, min(0.11, p["eye"]["size"] * H * 0.8 + 0.03))
    et = 0.82 if H > 0.35 else 0.86
    ex = -0.5 + et
    ty = top_at(et)[1]
    by = bot_at(et)[1]
    ey = max(ty + er * 1.25, (ty + by) / 2 - (by - ty) * 0.12)
    ey = min(ey, by - er * 1.3)
    geo["eye"] = (ex, ey, er)
    gt = et - 0.14
    gx = -0.5 + gt
    gy0, gy1 = top_at(gt)[1], bot_at(gt)[1]
    geo["gill"] = [(gx + 0.02, gy0 + (gy1 - gy0) * 0.22), (gx - 0.025, (gy0 + gy1) / 2), (gx + 0.02, gy1 - (gy1 - gy0) * 0.2)]
    px, py = gx - 0.05, (gy0 + gy1) / 2 + (gy1 - gy0) * 0.12
    fl = 0.1 + H * 0.08
    geo["pectoral"] = [(px + 0.025, py - 0.025), (px - fl * 0.75, py - fl * 0.05), (px - fl, py + fl * 0.45),
                       (px - fl * 0.55, py + fl * 0.62), (px + 0.02, py + 0.02)]
    nx, nyy = top[-1]
    mouth_y = nyy + H * 0.04
    geo["mouth"] = [(nx - 0.07, mouth_y - 0.005), (nx - 0.04, mouth_y + 0.018), (nx - 0.012, mouth_y)]
    if p.get("lure"):
        fx, fy = top_at(0.9)
        geo["lure"] = [(fx, fy + 0.02), (fx + 0.06, fy - 0.16), (nx + 0.1, fy - 0.16), (nx + 0.14, fy - 0.05)]
    return geo


# ---------------------------------------------------------------- patterns
def pattern_shapes(p: dict, geo: dict) -> list[tuple[list, str]]:
    """(polygon, colour) pieces of the pattern, already cut to the body."""
    pat = p["pattern"]
    body = geo["body"]
    H = geo["H"]
    acc = p["palette"]["accent"]
    out = []
    if pat["type"] == "stripes":
        k = pat["count"]
        for i in range(k):
            cx = -0.3 + 0.52 * (i + 0.5) / k
            band = K.band_poly(cx, pat["width"] * (1.3 if H > 0.5 else 1.0), pat["slant"], -H, H)
            piece = K.clip_polygon(body, band)
            if len(piece) >= 3:
                out.append((piece, acc))
    elif pat["type"] == "spots":
        rng = random.Random(pat["seed"])
        x0, y0, x1, y1 = K.bbox(body)
        tries = 0
        placed = []
        want = pat["count"] * 2 + 2
        while len(placed) < want and tries < 400:
            tries += 1
            r = rng.uniform(0.018, 0.04) * (1 + H)
            cx = rng.uniform(x0 + 0.08, geo["eye"][0] - geo["eye"][2] - r - 0.04)
            cy = rng.uniform(y0, y1)
            ring = [(cx + r * 1.3 * math.cos(a), cy + r * 1.3 * math.sin(a)) for a in (0, 1.6, 3.1, 4.7)]
            if not all(K.point_in_polygon(q, body) for q in ring + [(cx, cy)]):
                continue
            if any(math.hypot(cx - qx, cy - qy) < r + qr + 0.02 for qx, qy, qr in placed):
                continue
            placed.append((cx, cy, r))
        for cx, cy, r in placed:
            out.append(([(cx + r * math.cos(a * math.pi / 8), cy + r * math.sin(a * math.pi / 8)) for a in range(16)], acc))
    return out


# ---------------------------------------------------------------- drawing
class Fit:
    """Maps unit geometry into SVG coordinates."""

    def __init__(self, s, ox, oy):
        self.s, self.ox, self.oy = s, ox, oy

    def pt(self, q):
        return (q[0] * self.s + self.ox, q[1] * self.s + self.oy)

    def pts(self, qs):
        return [self.pt(q) for q in qs]


def extent(geo: dict):
    pts = list(geo["body"]) + list(geo["tail"]) + list(geo.get("dorsal", [])) + list(geo.get("lure", []))
    for fin in geo["belly_fins"]:
        pts += fin
    return K.bbox(pts)


def fit_box(geo, w, h, margin):
    x0, y0, x1, y1 = extent(geo)
    s = min((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0))
    ox = w / 2 - (x0 + x1) / 2 * s
    oy = h / 2 - (y0 + y1) / 2 * s
    return Fit(s, ox, oy)


def draw_fish(svg: K.Svg, p: dict, geo: dict, fit: Fit, sw: float, mode: str = "swim"):
    """mode: "swim" (full colour), "silhouette" (one dark tone) or "skin" (the body under its scales)."""
    pal = p["palette"]
    sil = mode == "silhouette"
    ol = K.OUTLINE
    fin = SILHOUETTE if sil else pal["fin"]
    base = SILHOUETTE if sil else (K.mix("#FFD6C9", pal["base"], 0.25) if mode == "skin" else pal["base"])
    body = fit.pts(geo["body"])
    s = fit.s

    def fin_shape(poly):
        pts = fit.pts(poly)
        svg.poly(pts, fin, smooth=True)
        if not sil:
            # shadow tone: the half of the fin nearest the body
            svg.poly(K.scale_poly(pts, 0.55, 0.55), K.darken(fin, 0.18), smooth=True, opacity=0.7)
        svg.poly(pts, "none", ol, sw, smooth=True)

    if p.get("lure") and not sil:
        lp = fit.pts(geo["lure"])
        svg.path(f"M{K.f(lp[0][0])},{K.f(lp[0][1])} C{K.f(lp[1][0])},{K.f(lp[1][1])} {K.f(lp[2][0])},{K.f(lp[2][1])} "
                 f"{K.f(lp[3][0])},{K.f(lp[3][1])}", "none", ol, sw * 0.8)
    fin_shape(geo["tail"])
    if "dorsal" in geo:
        fin_shape(geo["dorsal"])
    for bf in geo["belly_fins"]:
        fin_shape(bf)

    if sil:
        svg.poly(body, SILHOUETTE, ol, sw, smooth=True)
        return

    # body base
    if p["pattern"]["type"] == "gradient" and mode == "swim":
        fill = svg.linear([(0, K.darken(pal["accent"], 0.1) if p["glow"] else K.mix(pal["base"], pal["accent"], 0.6)),
                           (0.55, pal["base"]), (1, pal["belly"])])
    else:
        fill = base
    svg.poly(body, fill, smooth=True)
    if mode == "swim":
        for piece, colour in pattern_shapes(p, geo):
            svg.poly(fit.pts(piece), colour)
            if p["glow"]:
                cx = sum(q[0] for q in piece) / len(piece)
                cy = sum(q[1] for q in piece) / len(piece)
                r = (K.bbox(piece)[2] - K.bbox(piece)[0]) / 2
                if r < 0.06:
                    c = fit.pt((cx, cy))
                    svg.circle(c[0], c[1], r * s * 2.4, svg.radial([(0, colour, 0.7), (1, colour, 0)]))
                    svg.circle(c[0], c[1], r * s * 0.45, "#FFFFFF", opacity=0.9)
    # shadow tone along the belly, highlight along the back
    H = geo["H"]
    low = K.clip_polygon(geo["body"], K.rect_poly(-1, H * 0.16, 1, 2))
    if len(low) >= 3:
        svg.poly(fit.pts(low), K.darken(base, 0.28), opacity=0.55)
    top = K.clip_polygon(geo["body"], K.rect_poly(-0.28, -2, 0.28, -H * 0.26))
    if len(top) >= 3:
        svg.poly(K.scale_poly(fit.pts(top), 0.85, 0.45, dy=H * s * 0.06), K.lighten(base, 0.6), smooth=True, opacity=0.8)
    svg.poly(body, "none", ol, sw, smooth=True)

    # gill, side fin
    g = fit.pts(geo["gill"])
    svg.path(f"M{K.f(g[0][0])},{K.f(g[0][1])} Q{K.f(g[1][0])},{K.f(g[1][1])} {K.f(g[2][0])},{K.f(g[2][1])}",
             "none", ol, sw * 0.7)
    fin_shape(geo["pectoral"])

    # eye
    ex, ey, er = geo["eye"]
    cx, cy = fit.pt((ex, ey))
    r = er * s
    if p.get("blush") and mode == "swim":
        svg.ellipse(cx - r * 0.1, cy + r * 1.45, r * 0.55, r * 0.28, "#FF6F91", opacity=0.55)
    svg.circle(cx, cy, r, "#FFFFFF", ol, sw * 0.85)
    svg.circle(cx + r * 0.22, cy + r * 0.05, r * 0.6, ol)
    svg.circle(cx + r * 0.05, cy - r * 0.18, r * 0.24, "#FFFFFF")
    svg.circle(cx + r * 0.42, cy + r * 0.3, r * 0.1, "#FFFFFF")
    m = fit.pts(geo["mouth"])
    svg.path(f"M{K.f(m[0][0])},{K.f(m[0][1])} Q{K.f(m[1][0])},{K.f(m[1][1])} {K.f(m[2][0])},{K.f(m[2][1])}",
             "none", ol, sw * 0.7)
    if p.get("lure"):
        lp = fit.pt(geo["lure"][3])
        glow = p["palette"]["accent"]
        svg.circle(lp[0], lp[1], 0.09 * s, svg.radial([(0, glow, 0.8), (1, glow, 0)]))
        svg.circle(lp[0], lp[1], 0.035 * s, K.lighten(glow, 0.5), ol, sw * 0.6)


# ---------------------------------------------------------------- outputs
def swim_svg(p, geo=None, silhouette=False) -> str:
    geo = geo or build(p)
    x0, y0, x1, y1 = extent(geo)
    margin = SWIM_STROKE
    s = (SWIM_W - 2 * margin) / (x1 - x0)
    h = math.ceil(((y1 - y0) * s + 2 * margin) / 8) * 8
    svg = K.Svg(SWIM_W, h)
    fit = Fit(s, margin - x0 * s, h / 2 - (y0 + y1) / 2 * s)
    draw_fish(svg, p, geo, fit, SWIM_STROKE, "silhouette" if silhouette else "swim")
    return str(svg)


def icon_svg(p, geo=None, silhouette=False) -> str:
    geo = geo or build(p)
    svg = K.Svg(ICON, ICON)
    r = p["rarity"]
    if r >= 1 and not silhouette:
        svg.circle(ICON / 2, ICON / 2, ICON * 0.48, svg.radial([(0, K.RARITY[r], 0.55), (0.6, K.RARITY[r], 0.25),
                                                                 (1, K.RARITY[r], 0)]))
    fit = fit_box(geo, ICON, ICON, 22)
    draw_fish(svg, p, geo, fit, ICON_STROKE, "silhouette" if silhouette else "swim")
    if r >= 3 and not silhouette:
        for (cx, cy, rr) in ((34, 40, 16), (222, 214, 12), (212, 36, 10)):
            svg.poly(K.star_points(cx, cy, rr, rr * 0.38, 4, -90), K.lighten(K.RARITY[r], 0.3), K.OUTLINE, 3)
    return str(svg)


def scale_tile(svg: K.Svg, x=0.0, y=0.0, size=64.0, colour="#FFFFFF"):
    """One scale in the square (x, y, size): a rounded shield with a shadow tone low and a highlight high."""
    k = size / 64

    def d(path):
        out, num = [], ""
        nums = path.replace(",", " ").split()
        toggle = 0
        for tok in nums:
            if tok[0].isalpha():
                out.append(tok[0])
                tok = tok[1:]
                if not tok:
                    continue
            v = float(tok)
            out.append(K.f(x + v * k) if toggle == 0 else K.f(y + v * k))
            toggle ^= 1
        return " ".join(out).replace(" Z", "Z")

    shape = "M 6 6 L 58 6 L 58 30 C 58 50 46 60 32 60 C 18 60 6 50 6 30 Z"
    svg.path(d(shape), colour)
    svg.path(d("M 12 34 C 16 50 26 55 32 55 C 40 55 50 48 53 34 C 47 44 40 48 32 48 C 24 48 17 44 12 34 Z"),
             K.darken(colour, 0.25))
    svg.path(d("M 14 13 L 30 13 C 26 18 22 24 20 31 C 16 27 13 20 14 13 Z"), K.lighten(colour, 0.7), opacity=0.9)
    svg.path(d(shape), "none", K.OUTLINE, max(1.5, 4 * k))


def scale_tile_svg() -> str:
    """The tile art: white with grey shading, so the cell tint from the mask gives each scale the fish's colour."""
    svg = K.Svg(64, 64)
    scale_tile(svg)
    return str(svg)


def draw_scales(svg: K.Svg, mask: dict):
    """Every scale of the mask, tinted, over an already drawn body: what the scraping screen shows at the start."""
    cell = mask["cell"]
    ox, oy = mask["origin"]
    for r, row in enumerate(mask["cells"]):
        for c, ch in enumerate(row):
            if ch == "#":
                # tiles overlap a little, as scales do
                scale_tile(svg, ox + c * cell - cell * 0.1, oy + r * cell - cell * 0.1, cell * 1.2, mask["tint"][r][c])


def colour_at(p, geo, q) -> str:
    pal = p["palette"]
    H = geo["H"]
    for piece, col in pattern_shapes(p, geo):
        if K.point_in_polygon(q, piece):
            return col
    if p["pattern"]["type"] == "gradient":
        t = (q[1] + H / 2) / H
        return K.mix(K.mix(pal["base"], pal["accent"], 0.6), pal["belly"], max(0, min(1, t)))
    if q[1] > H * 0.16:
        return K.darken(pal["base"], 0.15)
    return pal["base"]


def scale_mask(p, geo, fit: Fit, target: int) -> dict:
    """Cells of a square grid over the body (tail and fins excluded) that carry a scale.

    A cell counts when at least 5 of 9 sample points lie inside the outline and it keeps clear of the eye; the
    cell size is searched so the count comes close to `target` (the table's scale count)."""
    body = geo["body"]
    x0, y0, x1, y1 = K.bbox(body)
    ex, ey, er = geo["eye"]

    def grid(cell):
        cols = max(1, math.ceil((x1 - x0) / cell))
        rows = max(1, math.ceil((y1 - y0) / cell))
        gx = (x0 + x1) / 2 - cols * cell / 2
        gy = (y0 + y1) / 2 - rows * cell / 2
        cells = []
        for r in range(rows):
            row = []
            for c in range(cols):
                hits = 0
                for i in range(3):
                    for j in range(3):
                        q = (gx + (c + (i + 0.5) / 3) * cell, gy + (r + (j + 0.5) / 3) * cell)
                        hits += K.point_in_polygon(q, body)
                cx, cy = gx + (c + 0.5) * cell, gy + (r + 0.5) * cell
                clear = math.hypot(cx - ex, cy - ey) > er + cell * 0.45
                row.append(hits >= 7 and clear)
            cells.append(row)
        return cells, gx, gy, cols, rows

    lo, hi = 0.01, 0.5
    best = None
    for _ in range(30):
        mid = (lo + hi) / 2
        cells, gx, gy, cols, rows = grid(mid)
        n = sum(sum(r) for r in cells)
        if best is None or abs(n - target) < abs(best[0] - target):
            best = (n, mid, cells, gx, gy, cols, rows)
        if n > target:
            lo = mid
        else:
            hi = mid
    n, cell, cells, gx, gy, cols, rows = best
    tint = [[colour_at(p, geo, (gx + (c + 0.5) * cell, gy + (r + 0.5) * cell)) if cells[r][c] else None
             for c in range(cols)] for r in range(rows)]
    ox, oy = fit.pt((gx, gy))
    return {"cols": cols, "rows": rows, "cell": round(cell * fit.s, 3), "origin": [round(ox, 3), round(oy, 3)],
            "count": n, "cells": ["".join("#" if v else "." for v in row) for row in cells], "tint": tint}


def scrape_parts(p, target: int):
    geo = build(p)
    x0, y0, x1, y1 = extent(geo)
    margin = SWIM_STROKE
    s = (SWIM_W - 2 * margin) / (x1 - x0)
    h = math.ceil(((y1 - y0) * s + 2 * margin) / 8) * 8
    fit = Fit(s, margin - x0 * s, h / 2 - (y0 + y1) / 2 * s)
    svg = K.Svg(SWIM_W, h)
    draw_fish(svg, p, geo, fit, SWIM_STROKE, "skin")
    mask = scale_mask(p, geo, fit, target)
    mask["viewBox"] = [0, 0, SWIM_W, h]
    preview = K.Svg(SWIM_W, h)
    draw_fish(preview, p, geo, fit, SWIM_STROKE, "skin")
    draw_scales(preview, mask)
    return str(svg), scale_tile_svg(), mask, str(preview)


# ---------------------------------------------------------------- tables and the build
def _int_cell(text: str) -> int:
    head = text.split("_", 1)[0].strip()
    try:
        return int(float(head))
    except ValueError:
        return 0


def read_fish_tables(csv_root: Path) -> list[dict]:
    """Rows of every per-area fish table (csv/<area>/FishConfig_<area>, any extension)."""
    rows = []
    if not csv_root.is_dir():
        return rows
    for folder in sorted(csv_root.iterdir()):
        if not folder.is_dir() or not folder.name.isdigit():
            continue
        area = int(folder.name)
        for table in sorted(folder.glob(f"FishConfig_{area}*")):
            if table.stem != f"FishConfig_{area}":
                continue
            text = table.read_text(encoding="utf-8-sig", errors="replace")
            for line in text.split("\r\n")[1:] if "\r\n" in text else text.splitlines()[1:]:
                cells = line.split(",")
                if not line.strip() or not cells[0].strip():
                    continue
                get = (lambda i: cells[i].strip() if i < len(cells) else "")
                rid = _int_cell(get(0))
                if rid == 0:
                    print(f"art: skipped fish row without a numeric id in {table.name}: {line[:40]!r}", file=sys.stderr)
                    continue
                rows.append({"area": area, "id": rid, "type": _int_cell(get(1)), "name": get(2),
                             "rarity": _int_cell(get(3)), "scaleCount": _int_cell(get(6)), "icon": get(9) or str(rid)})
    return rows


def fallback_rows() -> list[dict]:
    return [{"area": a, "id": i, "type": t, "name": f"fish_{i}", "rarity": r, "scaleCount": 0, "icon": str(i)}
            for a, i, t, r in FALLBACK]


def safe_name(text: str) -> str | None:
    """Icon names come from a table: only plain file names become paths."""
    if not text or text in (".", "..") or any(ch in text for ch in "/\\:\0") or len(text) > 80:
        return None
    return text


def write(path: Path, text: str):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def generate_fish(row: dict, overrides: dict, out: Path, previews: Path | None = None) -> list[Path]:
    area, fid = row["area"], row["id"]
    p = make_params(area, fid, row.get("rarity", 0), tuning_for(row, overrides))
    geo = build(p)
    written = []
    sprites = out / "sprites" / "fish" / str(area)
    for name, text in ((f"{fid}.svg", swim_svg(p, geo)), (f"{fid}_silhouette.svg", swim_svg(p, geo, True))):
        write(sprites / name, text)
        written.append(sprites / name)
    icon = safe_name(row["icon"])
    if icon is None:
        print(f"art: fish {area}/{fid} has an unusable icon name {row['icon']!r}; using its id", file=sys.stderr)
        icon = str(fid)
    idir = out / "Image" / "fish" / str(area) / str(row["type"])
    write(idir / f"{icon}.svg", icon_svg(p, geo))
    write(idir / f"{icon}_silhouette.svg", icon_svg(p, geo, True))
    written += [idir / f"{icon}.svg", idir / f"{icon}_silhouette.svg"]
    # The table's scaleCount is a reward figure, not a tile count: the grid aims at a size that scrapes well.
    body, tile, mask, preview = scrape_parts(p, int(p.get("scales", 34 + 8 * p["rarity"])))
    if previews is not None:
        write(previews / f"scrape_{area}_{fid}.svg", preview)
    sdir = out / "sprites" / "scrape" / str(area) / str(fid)
    write(sdir / "body.svg", body)
    write(sdir / "scale.svg", tile)
    mask.update({"area": area, "id": fid})
    write(sdir / "mask.json", json.dumps(mask, separators=(",", ":")) + "\n")
    return written + [sdir / "body.svg", sdir / "scale.svg", sdir / "mask.json"]


def load_overrides(path: Path) -> dict:
    if not path.exists():
        return {}
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
        return data if isinstance(data, dict) else {}
    except json.JSONDecodeError as e:
        print(f"art: {path.name} is not valid JSON ({e}); generating every fish from its seed", file=sys.stderr)
        return {}


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--content", default=str(Path(__file__).resolve().parents[2] / "content"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--previews", help="also write each scraping model with its scales on, for review")
    args = ap.parse_args(argv)
    src = Path(args.content)
    rows = read_fish_tables(src / "csv") or fallback_rows()
    overrides = load_overrides(src / "art" / "fish_params.json")
    for row in rows:
        if row["type"] in (1, 2, 6):
            generate_fish(row, overrides, Path(args.out), Path(args.previews) if args.previews else None)
    print(f"art: {len(rows)} fish rows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
