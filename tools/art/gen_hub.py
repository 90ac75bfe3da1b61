"""The hub's own popups: the bait popup's three reward stages (in colour and greyed), its progress bar and stage
pips, the bait countdown badge with its clock, the settings switches and row icons (music, sound, language,
battery saver), the diamond card's picture and the notice card's megaphone."""
from __future__ import annotations

import re
from pathlib import Path

import svgkit as K
from fishgen import write
from gen_gear import bait, diamond, glow

OL = K.OUTLINE
W = "#FFFFFF"


def greyed(text: str) -> str:
    """The same drawing in soft greys (luma, lifted toward white), for a stage not reached yet."""
    def grey(m):
        r, g, b = K.rgb(m.group(0))
        y = 0.3 * r + 0.59 * g + 0.11 * b
        y = 0.35 + 0.5 * y if m.group(0).upper() != OL.upper() else y
        return K.hexof((y, y, y))
    return re.sub(r"#[0-9A-Fa-f]{6}", grey, text)


def jar(svg: K.Svg, cx, cy, s, glass="#BDEBF5", lid="#C98A4B"):
    """A bait jar: a glass body with worms inside and a wooden lid."""
    svg.rect(cx - 44 * s, cy - 40 * s, 88 * s, 92 * s, glass, 24 * s, OL, 5)
    svg.rect(cx - 30 * s, cy - 28 * s, 16 * s, 60 * s, W, 8 * s, opacity=0.55)
    bait(svg, cx + 4 * s, cy + 14 * s, 30 * s, 4)
    svg.rect(cx - 50 * s, cy - 62 * s, 100 * s, 28 * s, lid, 10 * s, OL, 5)
    svg.rect(cx - 40 * s, cy - 56 * s, 80 * s, 8 * s, K.lighten(lid, 0.35), 4 * s)


def stage(n: int) -> str:
    svg = K.Svg(220, 220)
    if n == 1:
        glow(svg, 110, 118, 100, "#9ED8DB", 0.5)
        jar(svg, 110, 124, 1.0)
    elif n == 2:
        glow(svg, 110, 118, 104, "#7FD8A8", 0.55)
        jar(svg, 76, 134, 0.82, glass="#C8F2D6")
        jar(svg, 142, 118, 0.95, glass="#C8F2D6", lid="#B5763A")
    else:
        glow(svg, 110, 112, 108, "#FFD23F", 0.7)
        jar(svg, 110, 120, 1.1, glass="#FFE9A8", lid="#E3A126")
        # the ribbon of endless bait: an infinity loop over the jar
        loop = "M60,188 C40,168 40,150 62,150 C84,150 136,188 158,188 C180,188 180,150 158,150 C136,150 84,188 62,188"
        svg.path(loop, "none", OL, 22)
        svg.path(loop, "none", "#FFB300", 12)
        for (x, y, r) in ((40, 48, 14), (182, 40, 11), (190, 120, 9)):
            svg.poly(K.star_points(x, y, r, r * 0.4, 4), W, OL, 2)
    return str(svg)


def pip(done: bool) -> str:
    svg = K.Svg(96, 96)
    svg.circle(48, 48, 36, "#4CC46A" if done else "#AEB8C4", OL, 6)
    svg.path("M30,50 L44,64 L68,36", "none", W, 10)
    return str(svg)


def bar_track(w=256, h=64) -> str:
    svg = K.Svg(w, h)
    svg.rect(3, 3, w - 6, h - 6, "#1B2A41", 29, "#F2D6A2", 5)
    svg.rect(14, 14, w - 28, 10, "#2C4060", 5)
    return str(svg)


def bar_fill(w=256, h=40) -> str:
    svg = K.Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#FFE680"), (1, "#F2A81D")]), 20)
    svg.rect(10, 6, w - 20, 9, W, 4, opacity=0.6)
    return str(svg)


def clock(svg: K.Svg, cx, cy, r):
    svg.circle(cx, cy, r, "#FFF3DC", OL, 5)
    svg.path(f"M{K.f(cx)},{K.f(cy - r * 0.62)} L{K.f(cx)},{K.f(cy)} L{K.f(cx + r * 0.45)},{K.f(cy + r * 0.3)}",
             "none", OL, 6)
    svg.circle(cx, cy, 5, "#EF476F")


def badge() -> str:
    svg = K.Svg(240, 80)
    svg.rect(3, 3, 234, 74, "#1B2A41", 37, "#9ED8DB", 4)
    return str(svg)


def switch(on: bool) -> str:
    svg = K.Svg(200, 104)
    track = "#4CC46A" if on else "#AEB8C4"
    svg.rect(4, 6, 192, 92, K.darken(track, 0.25), 46, OL, 6)
    svg.rect(4, 4, 192, 88, track, 44, OL, 6)
    svg.rect(24, 14, 152, 14, W, 7, opacity=0.35)
    x = 148 if on else 52
    svg.circle(x, 52, 38, "#5A6B7D", opacity=0.35)
    svg.circle(x, 48, 38, W, OL, 6)
    svg.circle(x - 10, 36, 10, "#FFFFFF", opacity=0.9)
    if on:
        svg.path("M44,48 L60,64 L86,34", "none", W, 10)
    else:
        svg.path("M130,34 L162,62 M162,34 L130,62", "none", "#FFFFFF", 9)
    return str(svg)


def row_icon(name: str) -> str:
    svg = K.Svg(128, 128)
    sw = 5
    if name == "music":
        svg.path("M48,92 L48,28 L104,16 L104,80", "none", OL, 12)
        svg.path("M48,40 L104,28", "none", OL, 14)
        svg.ellipse(36, 94, 18, 14, "#9D4EDD", OL, sw, rot=-20)
        svg.ellipse(92, 82, 18, 14, "#9D4EDD", OL, sw, rot=-20)
    elif name == "sound":
        svg.path("M18,48 L42,48 L72,22 L72,106 L42,80 L18,80 Z", "#3A9BDC", OL, sw)
        svg.path("M86,44 C98,54 98,74 86,84", "none", OL, 8)
        svg.path("M98,30 C120,48 120,80 98,98", "none", OL, 8)
    elif name == "language":
        svg.circle(64, 64, 50, "#5BC0EB", OL, sw)
        svg.path("M34,34 C48,44 44,60 30,66 C40,80 54,70 58,88 C60,100 50,108 48,112", "none", "#4CC46A", 14)
        svg.path("M84,22 C76,40 96,48 104,44 C112,58 96,70 86,72 C80,84 92,96 100,96", "none", "#4CC46A", 12)
        svg.ellipse(64, 64, 22, 50, "none", W, 3, opacity=0.8)
        svg.path("M14,64 L114,64", "none", W, 3, opacity=0.8)
        svg.circle(64, 64, 50, "none", OL, sw)
    elif name == "battery":
        svg.rect(14, 36, 90, 56, "#F4E3B1", 12, OL, sw)
        svg.rect(104, 52, 12, 24, OL, 4)
        svg.rect(24, 46, 34, 36, "#4CC46A", 6)
        svg.path("M74,40 L60,66 L74,66 L64,90", "none", "#FF9F1C", 8)
    elif name == "clock":
        clock(svg, 64, 64, 50)
    elif name == "attention":
        svg.path("M22,52 L58,40 L104,16 L104,112 L58,88 L22,76 Z", "#FF9F1C", OL, sw)
        svg.rect(14, 48, 22, 32, "#EF476F", 8, OL, sw)
        svg.path("M40,86 L52,114 L68,114 L60,92", "#AEB8C4", OL, sw)
    return str(svg)


def diamond_card() -> str:
    svg = K.Svg(420, 300)
    glow(svg, 210, 150, 150, "#5BD3FF", 0.6)
    diamond(svg, 210, 150, 110, 7)
    diamond(svg, 84, 210, 40, 5)
    diamond(svg, 342, 200, 48, 5)
    for (x, y, r) in ((96, 70, 18), (330, 76, 14), (270, 250, 10), (150, 262, 8)):
        svg.poly(K.star_points(x, y, r, r * 0.35, 4), W, OL, 2)
    return str(svg)


def generate(src: Path, out: Path) -> int:
    n = 0
    for i in (1, 2, 3):
        text = stage(i)
        write(out / "ui" / "bait" / f"stage_{i}.svg", text)
        write(out / "ui" / "bait" / f"stage_{i}_grey.svg", greyed(text))
        n += 2
    for name, text in (("pip", pip(True)), ("pip_grey", pip(False)), ("bar_track", bar_track()),
                       ("bar_fill", bar_fill()), ("badge", badge())):
        write(out / "ui" / "bait" / f"{name}.svg", text)
        n += 1
    for on in (True, False):
        write(out / "ui" / f"switch_{'on' if on else 'off'}.svg", switch(on))
        n += 1
    for name in ("music", "sound", "language", "battery", "clock", "attention"):
        write(out / "ui" / "icons" / f"{name}.svg", row_icon(name))
        n += 1
    write(out / "ui" / "desc" / "diamond.svg", diamond_card())
    return n + 1
