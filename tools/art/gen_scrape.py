"""The scraping games' own pictures: the cutting board the fish lies on, the deck planks of the cleaning screen,
the flakes and sparkle of a popped scale, the sea urchin (shell and spike), the perfect-scrape ribbon and the
swipe hint."""
from __future__ import annotations

import math
import random
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE


def planks(svg: K.Svg, w: float, h: float, colours, pitch: float, seed: int):
    rng = random.Random(seed)
    y, i = 0.0, 0
    while y < h:
        c = colours[i % len(colours)]
        svg.rect(0, y, w, pitch, c)
        svg.rect(0, y, w, 3, K.lighten(c, 0.25), opacity=0.7)
        svg.rect(0, y + pitch - 4, w, 4, K.darken(c, 0.35))
        for _ in range(3):
            gy = y + rng.uniform(12, pitch - 12)
            x0 = rng.uniform(0, w * 0.6)
            svg.path(f"M{K.f(x0)},{K.f(gy)} C{K.f(x0 + 60)},{K.f(gy - 5)} {K.f(x0 + 120)},{K.f(gy + 5)} "
                     f"{K.f(x0 + 190)},{K.f(gy)}", "none", K.darken(c, 0.18), 2.5)
        y += pitch
        i += 1


def board() -> str:
    """400 x 800 (10 units of SVG per world unit): bench planks with a cutting board in the middle."""
    svg = K.Svg(400, 800)
    planks(svg, 400, 800, ["#8A5A3C", "#7C4F34", "#93623F"], 64, 3)
    svg.rect(0, 0, 400, 800, svg.radial([(0, "#000000", 0), (1, "#0B1A26", 0.45)]))
    # The cutting board: light wood with a groove round the edge and a handle hole.
    svg.rect(138, 352, 130, 100, "#0B1A26", 22, opacity=0.3)
    svg.rect(134, 346, 132, 100, svg.linear([(0, "#F3D9A4"), (1, "#D9B27A")]), 22, OL, 3)
    svg.rect(142, 354, 116, 84, "none", 16, "#C39A62", 2)
    svg.circle(252, 360, 5, "#8A5A3C", OL, 1.5)
    for x, y, r in ((150, 430, 3), (238, 436, 2.2), (170, 360, 2.5), (222, 352, 1.8)):
        svg.circle(x, y, r, "#FFFFFF", opacity=0.55)
    return str(svg)


def deck() -> str:
    svg = K.Svg(400, 800)
    planks(svg, 400, 800, ["#B98A5A", "#A97B4E", "#C39463"], 56, 5)
    svg.rect(0, 0, 400, 800, svg.radial([(0, "#000000", 0), (1, "#0B1A26", 0.35)]))
    return str(svg)


def scale_tile() -> str:
    """64 x 64: a white scale with grey shading, tinted per cell (the hand-drawn creatures' scales)."""
    svg = K.Svg(64, 64)
    body = "M 6 6 L 58 6 L 58 30 C 58 50 46 60 32 60 C 18 60 6 50 6 30Z"
    svg.path(body, "#FFFFFF")
    svg.path("M 12 34 C 16 50 26 55 32 55 C 40 55 50 48 53 34 C 47 44 40 48 32 48 C 24 48 17 44 12 34Z", "#C6CAD0")
    svg.path("M 14 13 L 30 13 C 26 18 22 24 20 31 C 16 27 13 20 14 13Z", "#FFFFFF", opacity=0.9)
    svg.path(body, "none", OL, 4)
    return str(svg)


def flake() -> str:
    svg = K.Svg(32, 32)
    svg.path("M6,8 C12,2 24,3 27,10 C30,18 22,28 14,27 C7,26 2,16 6,8 Z", "#F4F7FA", OL, 2.5)
    svg.path("M10,10 C14,7 19,7 22,10", "none", "#FFFFFF", 2.5)
    return str(svg)


def sparkle() -> str:
    svg = K.Svg(64, 64)
    svg.circle(32, 32, 30, svg.radial([(0, "#FFFFFF", 0.9), (0.5, "#FFF3B0", 0.45), (1, "#FFF3B0", 0)]))
    svg.poly(K.star_points(32, 32, 28, 6, 4, -90), "#FFFFFF")
    return str(svg)


def urchin_body() -> str:
    svg = K.Svg(256, 256)
    svg.circle(128, 132, 118, "#0B1A26", opacity=0.25)
    svg.circle(128, 128, 116, svg.radial([(0, "#B36BD6"), (0.7, "#7B3FA8"), (1, "#4E2470")], "40%", "35%"), OL, 6)
    rng = random.Random(11)
    for i in range(34):
        a = i * 137.5 * math.pi / 180
        d = 100 * math.sqrt((i + 0.5) / 34)
        svg.circle(128 + math.cos(a) * d, 128 + math.sin(a) * d, rng.uniform(5, 8), "#D9A3F0", OL, 2)
    svg.ellipse(92, 84, 30, 18, "#FFFFFF", opacity=0.25, rot=-30)
    return str(svg)


def urchin_spike() -> str:
    svg = K.Svg(32, 128)
    svg.path("M16,2 C20,40 26,90 26,122 L6,122 C6,90 12,40 16,2 Z",
             svg.linear([(0, "#FFB3E6"), (0.4, "#C77DDB"), (1, "#6A2E93")]), OL, 3)
    svg.path("M16,10 C17,40 19,80 19,116", "none", "#FFFFFF", 2.5, opacity=0.6)
    return str(svg)


def perfect_banner() -> str:
    """640 x 240: a gold ribbon with folded tails and three stars over it; the caption is drawn by the screen."""
    svg = K.Svg(640, 240)
    gold = svg.linear([(0, "#FFE27A"), (0.55, "#FFB300"), (1, "#E08A00")])
    for side in (1, -1):
        cx = 320 + side * 250
        tail = [(cx - side * 40, 120), (cx + side * 70, 116), (cx + side * 40, 152), (cx + side * 70, 190),
                (cx - side * 40, 186)]
        svg.poly(tail, "#C46A00", OL, 6)
    svg.path("M40,110 C200,84 440,84 600,110 L600,196 C440,170 200,170 40,196 Z", gold, OL, 7)
    svg.path("M60,120 C210,98 430,98 580,120", "none", "#FFF3B0", 6, opacity=0.8)
    for x, y, r in ((220, 62, 34), (320, 44, 46), (420, 62, 34)):
        svg.poly(K.star_points(x, y, r, r * 0.45), "#FFE27A", OL, 6)
        svg.poly(K.star_points(x - r * 0.12, y - r * 0.15, r * 0.35, r * 0.16), "#FFFFFF", opacity=0.7)
    return str(svg)


def swipe_hint() -> str:
    """160 x 96: an arrow sweeping to the right, for the how-to hint."""
    svg = K.Svg(160, 96)
    svg.path("M12,60 C50,30 100,30 134,48", "none", OL, 18)
    svg.path("M12,60 C50,30 100,30 134,48", "none", "#FFFFFF", 9)
    svg.poly([(150, 56), (116, 70), (126, 30)], "#FFFFFF", OL, 5)
    return str(svg)


def zoom_knob() -> str:
    """96 x 96: the zoom slider's knob, a magnifying glass on a round button."""
    svg = K.Svg(96, 96)
    svg.circle(48, 48, 44, svg.linear([(0, "#FFE27A"), (1, "#FFB300")]), OL, 5)
    svg.path("M56,56 L74,74", "none", OL, 12)
    svg.circle(42, 42, 18, "#DFF6FF", OL, 6)
    svg.path("M34,36 C36,31 40,29 45,29", "none", "#FFFFFF", 4)
    return str(svg)


def generate(src: Path, out: Path) -> int:
    scrape = out / "sprites" / "scrape"
    files = {
        scrape / "board.svg": board(),
        scrape / "deck.svg": deck(),
        scrape / "scale.svg": scale_tile(),
        scrape / "flake.svg": flake(),
        scrape / "sparkle.svg": sparkle(),
        scrape / "urchin" / "body.svg": urchin_body(),
        scrape / "urchin" / "spike.svg": urchin_spike(),
        out / "ui" / "perfect_banner.svg": perfect_banner(),
        out / "ui" / "icons" / "swipe.svg": swipe_hint(),
        out / "ui" / "icons" / "zoom.svg": zoom_knob(),
    }
    for path, text in files.items():
        write(path, text)
    return len(files)
