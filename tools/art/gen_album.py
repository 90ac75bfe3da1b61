"""The album's and the reward exchange's art: star boxes (closed, opened, out of reach in grey), the star bar's
track and fill, the page tabs and their sea-food and perfect-scrape icons; the exchange's gift, code field and the
glow behind a granted skin."""
from __future__ import annotations

from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
GOLD = "#FFC93C"


def grey(c: str) -> str:
    r, g, b = K.rgb(c)
    y = 0.299 * r + 0.587 * g + 0.114 * b
    return K.hexof((y * 0.9 + 0.08, y * 0.9 + 0.08, y * 0.9 + 0.1))


def star_box(state: str, size=160) -> str:
    """A wooden chest with gold bands and a star on its lock. closed, open (lid up, a glow and sparkles over an
    empty tray) or grey (closed, drained of colour: its stars are not reached yet)."""
    svg = K.Svg(size, size)
    paint = grey if state == "grey" else (lambda c: c)
    wood, dark, band, star = paint("#C98A4B"), paint("#7A4A26"), paint(GOLD), paint("#FFE066")
    if state == "open":
        svg.circle(80, 70, 66, svg.radial([(0, "#FFF6B0"), (0.6, "#FFE680", 0.6), (1, "#FFE680", 0)]))
        for (x, y, r) in ((30, 34, 9), (128, 30, 11), (80, 14, 8), (112, 62, 6), (46, 62, 6)):
            svg.poly(K.star_points(x, y, r, r * 0.42, 4), "#FFFFFF", OL, 2)
        # the lid tipped back
        svg.path("M26,76 L34,34 C36,26 124,26 126,34 L134,76 Z", dark, OL, 5)
        svg.path("M40,70 L44,40 L116,40 L120,70 Z", K.darken(wood, 0.2))
        svg.rect(20, 78, 120, 62, wood, 12, OL, 5)
        svg.rect(30, 80, 100, 14, "#5A3217", 6)
    else:
        svg.rect(20, 72, 120, 68, wood, 12, OL, 5)
        svg.path("M20,76 L20,56 C20,30 140,30 140,56 L140,76 Z", K.lighten(wood, 0.12), OL, 5)
        svg.path("M30,46 C50,36 110,36 130,46", "none", K.lighten(wood, 0.4), 5)
    svg.rect(20, 100, 120, 10, band, 0, OL, 3)
    for x in (40, 112):
        svg.rect(x - 6, 72 if state != "open" else 78, 12, 68 if state != "open" else 62, band, 3, OL, 3)
    svg.rect(64, 84, 32, 34, band, 8, OL, 4)
    svg.poly(K.star_points(80, 101, 13, 6), star, OL, 3)
    svg.path("M30,132 L130,132", "none", dark, 5, opacity=0.6)
    return str(svg)


def bar_track(w=200, h=48) -> str:
    svg = K.Svg(w, h)
    svg.rect(3, 3, w - 6, h - 6, "#12304A", 20, OL, 5)
    svg.rect(9, 9, w - 18, h - 18, "none", 14, "#7FD1E6", 2)
    return str(svg)


def bar_fill(w=200, h=36) -> str:
    svg = K.Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#FFE680"), (1, "#F2A31B")]), 16)
    svg.rect(10, 5, w - 20, 7, "#FFF6C8", 4, opacity=0.85)
    return str(svg)


def tab(selected: bool, w=240, h=112) -> str:
    """A page tab: sea-glass blue, the open page's in warm gold and lifted a little."""
    svg = K.Svg(w, h)
    c = "#FFB347" if selected else "#3E7CB1"
    lift = 0 if selected else 6
    svg.rect(6, 12, w - 12, h - 16, K.darken(c, 0.35), 34, OL, 5)
    svg.rect(6, 4 + lift, w - 12, h - 18 - lift, c, 34, OL, 5)
    svg.rect(26, 14 + lift, w - 52, 14, K.lighten(c, 0.5), 7, opacity=0.8)
    return str(svg)


def icon_seafood(size=128) -> str:
    """A crab, the sea-food page."""
    svg = K.Svg(size, size)
    red, dark = "#EF476F", "#B8304F"
    for s in (-1, 1):
        cx = 64 + s * 44
        svg.path(f"M{64 + s * 22},70 C{64 + s * 36},60 {cx},58 {cx},44", "none", OL, 12)
        svg.path(f"M{64 + s * 22},70 C{64 + s * 36},60 {cx},58 {cx},44", "none", red, 6)
        svg.path(f"M{cx - 14},40 C{cx - 16},18 {cx + 16},18 {cx + 14},40 L{cx},32 Z", red, OL, 4)
        for k in range(3):
            y = 84 + k * 9
            svg.path(f"M{64 + s * 28},{y - 6} L{64 + s * 50},{y + 4}", "none", OL, 8)
            svg.path(f"M{64 + s * 28},{y - 6} L{64 + s * 50},{y + 4}", "none", dark, 4)
    svg.ellipse(64, 80, 36, 26, red, OL, 5)
    svg.ellipse(58, 72, 18, 8, K.lighten(red, 0.5), opacity=0.8)
    for x in (52, 76):
        svg.path(f"M{x},62 L{x},48", "none", OL, 4)
        svg.circle(x, 46, 8, "#FFFFFF", OL, 3)
        svg.circle(x + 1, 47, 4, OL)
    return str(svg)


def icon_perfect(size=128) -> str:
    """A gleaming scale with a sparkle, the perfect-scrape page."""
    svg = K.Svg(size, size)
    svg.path("M64,14 C98,30 110,58 104,84 C98,108 80,118 64,118 C48,118 30,108 24,84 C18,58 30,30 64,14 Z",
             svg.linear([(0, "#BFF5FF"), (1, "#3A9BDC")]), OL, 5)
    svg.path("M64,30 C86,44 92,64 88,84 C84,100 74,106 64,106", "none", "#FFFFFF", 6, opacity=0.7)
    svg.poly(K.star_points(96, 30, 22, 8, 4), "#FFE066", OL, 4)
    svg.poly(K.star_points(32, 96, 12, 5, 4), "#FFFFFF", OL, 3)
    return str(svg)


def gift(size=160) -> str:
    """A wrapped gift with a bow, the exchange's emblem."""
    svg = K.Svg(size, size)
    svg.rect(22, 66, 116, 80, "#EF476F", 12, OL, 5)
    svg.rect(14, 48, 132, 30, "#FF6B8B", 10, OL, 5)
    svg.rect(70, 48, 20, 98, GOLD, 0, OL, 4)
    svg.path("M80,48 C60,20 30,26 40,44 C46,54 66,50 80,48 Z", GOLD, OL, 4)
    svg.path("M80,48 C100,20 130,26 120,44 C114,54 94,50 80,48 Z", GOLD, OL, 4)
    svg.circle(80, 48, 9, K.darken(GOLD, 0.2), OL, 4)
    svg.rect(30, 84, 30, 8, "#FF9AB0", 4, opacity=0.8)
    return str(svg)


def code_field(w=240, h=120) -> str:
    """The code entry: a cream field sunk into the board."""
    svg = K.Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, "#FFF6E3", 28, OL, 5)
    svg.rect(14, 12, w - 28, 10, "#E6D5B5", 5, opacity=0.9)
    return str(svg)


def burst(size=256) -> str:
    """Soft rays behind a granted skin."""
    svg = K.Svg(size, size)
    c = size / 2
    svg.circle(c, c, c - 4, svg.radial([(0, "#FFF3B0", 0.9), (0.7, "#FFE680", 0.35), (1, "#FFE680", 0)]))
    for k in range(12):
        pts = K.star_points(c, c, c - 8, 18, 12, rot=-90 + k * 2.5)
        svg.poly(pts, "#FFE680", opacity=0.18)
    svg.circle(c, c, c * 0.42, "#FFFBE0", opacity=0.55)
    return str(svg)


def generate(src: Path, out: Path) -> int:
    n = 0
    ui = out / "ui"
    for state in ("closed", "open", "grey"):
        write(ui / "album" / f"box_{state}.svg", star_box(state))
        n += 1
    for name, text in (("bar_track", bar_track()), ("bar_fill", bar_fill()), ("tab", tab(False)),
                       ("tab_selected", tab(True)), ("icon_seafood", icon_seafood()),
                       ("icon_perfect", icon_perfect())):
        write(ui / "album" / f"{name}.svg", text)
        n += 1
    for name, text in (("gift", gift()), ("field", code_field()), ("burst", burst())):
        write(ui / "exchange" / f"{name}.svg", text)
        n += 1
    return n


if __name__ == "__main__":
    import sys
    print(generate(Path("."), Path(sys.argv[1] if len(sys.argv) > 1 else "build-art")))
