"""UI kit: chunky rounded panels (wood with rope, sea glass), buttons in several colours (normal and pressed),
rarity frames, and the icon set. Panels and buttons are nine-slice friendly; their margins go to ui/slices.json."""
from __future__ import annotations

import json
from pathlib import Path

import svgkit as K
from fishgen import write
from gen_gear import coin, diamond, meat, bait

OL = K.OUTLINE
BUTTONS = {"green": "#4CC46A", "blue": "#3A9BDC", "orange": "#FF9F1C", "red": "#EF476F", "yellow": "#FFD23F",
           "purple": "#9D4EDD", "grey": "#AEB8C4"}


def panel_wood(w=240, h=240) -> str:
    svg = K.Svg(w, h)
    svg.rect(6, 10, w - 12, h - 12, "#7A4A26", 34, OL, 6)
    svg.rect(6, 4, w - 12, h - 14, "#C98A4B", 34, OL, 6)
    for y in range(40, h - 30, 36):
        svg.path(f"M28,{y} L{w - 28},{y}", "none", "#B5763A", 4)
    svg.rect(20, 16, w - 40, 18, "#E3AE72", 9, opacity=0.9)
    # rope trim just inside the edge
    svg.rect(16, 14, w - 32, h - 34, "none", 24, "#F2D6A2", 5)
    svg.rect(16, 14, w - 32, h - 34, "none", 24, "#8A5A2B", 2)
    return str(svg)


def panel_board(w=240, h=240) -> str:
    """The popup board: panel_wood's wood and rope with a plain middle. A tall board stretches its middle, which
    would turn grain lines into bars, so the popup draws its grain at a fixed pitch over it instead."""
    svg = K.Svg(w, h)
    svg.rect(6, 10, w - 12, h - 12, "#7A4A26", 34, OL, 6)
    svg.rect(6, 4, w - 12, h - 14, "#C98A4B", 34, OL, 6)
    svg.rect(20, 16, w - 40, 18, "#E3AE72", 9, opacity=0.9)
    svg.rect(16, 14, w - 32, h - 34, "none", 24, "#F2D6A2", 5)
    svg.rect(16, 14, w - 32, h - 34, "none", 24, "#8A5A2B", 2)
    return str(svg)


def panel_inset(w=160, h=160) -> str:
    """A recessed well in the board for lists: darker wood, a shadow under its top edge, a lit lip at the bottom.
    Everything that is not flat sits in the 40-unit border, so the well stretches to any size."""
    svg = K.Svg(w, h)
    svg.rect(2, 4, w - 4, h - 6, "#E9B77C", 30)
    svg.rect(2, 2, w - 4, h - 10, "#93592D", 30, "#5A3217", 4)
    svg.rect(14, 8, w - 28, 14, "#6E3F1C", 7, opacity=0.6)
    return str(svg)


def gauge_track(w=64, h=256) -> str:
    """The depth gauge's groove: dark navy with a light rim, so it reads on bright shallows and in the dark deep."""
    svg = K.Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, "#12304A", 26, OL, 6)
    svg.rect(10, 10, w - 20, h - 20, "none", 20, "#7FD1E6", 3)
    return str(svg)


def gauge_fill(w=32, h=256) -> str:
    """The gauge's fill: gold with a highlight and a shadow running along it (it only ever stretches lengthwise)."""
    svg = K.Svg(w, h)
    svg.rect(0, 0, w, h, "#FFC93C")
    svg.rect(4, 0, 8, h, "#FFF0A8")
    svg.rect(w - 8, 0, 8, h, "#E8961E")
    return str(svg)


def plate_dark(w=96, h=64) -> str:
    """A small navy backing plate for labels over the sea, with a light rim."""
    svg = K.Svg(w, h)
    svg.rect(3, 3, w - 6, h - 6, "#1B2A41", 26, "#7FD1E6", 3)
    return str(svg)


def tag(w=96, h=64) -> str:
    """A white rounded tag with the navy outline, tinted in the game (the red "new" tag on a catch)."""
    svg = K.Svg(w, h)
    svg.rect(3, 3, w - 6, h - 6, "#FFFFFF", 24, OL, 5)
    return str(svg)


def focus_ring(w=160, h=160) -> str:
    """The keyboard focus ring: a thick gold band with the navy outline inside and out and a light inner line, so
    it reads on wood, glass and every button colour. Clear in the middle; all of it sits in the 44-unit border."""
    svg = K.Svg(w, h)
    svg.rect(9, 9, w - 18, h - 18, "none", 38, OL, 14)
    svg.rect(9, 9, w - 18, h - 18, "none", 38, "#FFC93C", 8)
    svg.rect(8, 8, w - 16, h - 16, "none", 39, "#FFF0A8", 2)
    return str(svg)


def panel_glass(w=240, h=240) -> str:
    svg = K.Svg(w, h)
    svg.rect(6, 10, w - 12, h - 12, "#2F6E8E", 34, OL, 6)
    svg.rect(6, 4, w - 12, h - 14, svg.linear([(0, "#A7E3F0"), (1, "#6CC3DB")]), 34, OL, 6)
    svg.rect(22, 16, w - 44, 16, "#FFFFFF", 8, opacity=0.6)
    svg.rect(18, 40, w - 36, h - 72, "#E8F8FB", 20, "#5AAFC8", 4)
    return str(svg)


def button(colour: str, pressed: bool, w=240, h=120) -> str:
    svg = K.Svg(w, h)
    lift = 0 if pressed else 10
    svg.rect(6, 14, w - 12, h - 20, K.darken(colour, 0.35), 40, OL, 6)
    top = 4 + (10 - lift)
    svg.rect(6, top, w - 12, h - 20 - (10 - lift) + (0 if pressed else 0), colour, 40, OL, 6)
    svg.rect(26, top + 10, w - 52, 18, K.lighten(colour, 0.55), 9, opacity=0.85)
    return str(svg)


def rarity_frame(r: int, size=200) -> str:
    """Item frame in a rarity colour; the number of corner gems (0..4) also tells the rarity."""
    svg = K.Svg(size, size)
    c = K.RARITY[r]
    svg.rect(8, 8, size - 16, size - 16, svg.radial([(0, "#FFFFFF"), (1, K.mix(c, "#FFFFFF", 0.55))]), 28, OL, 6)
    svg.rect(18, 18, size - 36, size - 36, "none", 20, c, 8)
    svg.rect(18, 18, size - 36, size - 36, "none", 20, OL, 2)
    corners = [(22, 22), (size - 22, 22), (size - 22, size - 22), (22, size - 22)]
    for (x, y) in corners[:r]:
        svg.poly(K.star_points(x, y, 16, 7), K.lighten(c, 0.2), OL, 3)
    return str(svg)


def icon(name: str) -> str:
    svg = K.Svg(128, 128)
    sw = 5
    W = "#FFFFFF"
    if name == "coin":
        coin(svg, 64, 62, 50, sw)
    elif name == "diamond":
        diamond(svg, 64, 64, 52, sw)
    elif name == "meat":
        meat(svg, 64, 66, 50, sw)
    elif name == "bait":
        bait(svg, 64, 70, 48, sw)
    elif name == "fish":
        svg.path("M14,64 C30,30 80,24 108,56 L124,40 L120,88 L108,74 C80,104 30,98 14,64 Z", "#FF9F1C", OL, sw)
        svg.path("M30,76 C50,92 84,92 104,72 C80,100 40,96 30,76 Z", "#D97706")
        svg.circle(40, 58, 10, W, OL, 4)
        svg.circle(42, 59, 5, OL)
    elif name == "shop":
        svg.path("M20,50 L108,50 L100,116 L28,116 Z", "#FFD23F", OL, sw)
        svg.path("M14,30 L114,30 L108,54 L20,54 Z", "#EF476F", OL, sw)
        svg.path("M40,30 L38,54 M64,30 L64,54 M88,30 L90,54", "none", W, 6)
        svg.rect(50, 72, 28, 44, "#3A9BDC", 6, OL, sw)
    elif name == "map":
        svg.path("M14,28 L46,16 L82,28 L114,16 L114,100 L82,112 L46,100 L14,112 Z", "#F4E3B1", OL, sw)
        svg.path("M46,16 L46,100 M82,28 L82,112", "none", "#C9A27A", 4)
        svg.path("M28,84 C40,60 60,80 72,56 C80,42 92,48 96,40", "none", "#EF476F", 5)
        svg.path("M88,36 L104,52 M104,36 L88,52", "none", OL, 6)
    elif name == "album":
        svg.rect(20, 14, 88, 104, "#3A9BDC", 10, OL, sw)
        svg.rect(30, 14, 10, 104, "#2A78B0")
        svg.rect(48, 34, 48, 40, W, 6, OL, 4)
        svg.path("M54,56 C62,44 80,44 88,54 L94,48 L94,64 L88,58 C80,68 62,68 54,56 Z", "#FF9F1C", OL, 3)
    elif name == "missions":
        svg.rect(22, 18, 84, 100, "#F4E3B1", 10, OL, sw)
        svg.rect(44, 10, 40, 18, "#C98A4B", 6, OL, sw)
        for y in (48, 72, 96):
            svg.path(f"M36,{y} L44,{y + 8} L56,{y - 6}", "none", "#4CC46A", 6)
            svg.path(f"M66,{y} L94,{y}", "none", "#A08060", 5)
    elif name == "aquarium":
        svg.rect(14, 30, 100, 80, "#A7E3F0", 16, OL, sw)
        svg.path("M18,84 C40,74 60,90 110,80 L110,96 C110,104 104,106 98,106 L30,106 C24,106 18,104 18,96 Z", "#F4D58D")
        svg.path("M40,60 C50,48 70,48 78,58 L86,52 L86,68 L78,62 C70,72 50,72 40,60 Z", "#FF9F1C", OL, 3)
        svg.circle(96, 48, 5, W, OL, 2)
        svg.rect(14, 30, 100, 80, "none", 16, OL, sw)
    elif name == "settings":
        svg.poly(K.star_points(64, 64, 54, 40, 8, -90), "#AEB8C4", OL, sw)
        svg.circle(64, 64, 18, "#5E748A", OL, sw)
    elif name == "skins":
        svg.path("M34,24 L52,16 C56,28 72,28 76,16 L94,24 L114,50 L96,62 L92,56 L92,112 L36,112 L36,56 L32,62 L14,50 Z", "#EF476F", OL, sw)
        svg.path("M44,40 L56,40 M44,70 L84,70", "none", "#FF9AB3", 5)
    elif name == "ads":
        svg.rect(12, 28, 104, 72, "#9D4EDD", 14, OL, sw)
        svg.path("M52,46 L84,64 L52,82 Z", W, OL, 4)
    elif name == "close":
        svg.circle(64, 64, 50, "#EF476F", OL, sw)
        svg.path("M44,44 L84,84 M84,44 L44,84", "none", W, 12)
    elif name in ("arrow_left", "arrow_right"):
        d = "M84,16 L36,64 L84,112 L84,84 L112,84 L112,44 L84,44 Z" if name == "arrow_left" else \
            "M44,16 L92,64 L44,112 L44,84 L16,84 L16,44 L44,44 Z"
        svg.path(d, "#FFD23F", OL, sw)
    elif name == "stop":
        svg.rect(18, 18, 92, 92, "#EF476F", 20, OL, sw)
        svg.rect(42, 42, 44, 44, W, 8)
    elif name == "lock":
        svg.path("M40,58 L40,40 C40,14 88,14 88,40 L88,58", "none", OL, 18)
        svg.path("M40,58 L40,40 C40,14 88,14 88,40 L88,58", "none", "#AEB8C4", 8)
        svg.rect(26, 56, 76, 60, "#FFC93C", 12, OL, sw)
        svg.circle(64, 80, 8, OL)
        svg.rect(60, 82, 8, 18, OL, 3)
    elif name == "star":
        svg.poly(K.star_points(64, 68, 56, 24), "#FFD23F", OL, sw)
        svg.poly(K.star_points(56, 56, 18, 8), "#FFF3C4")
    elif name == "red_dot":
        svg = K.Svg(48, 48)
        svg.circle(24, 24, 18, "#FF3B30", "#FFFFFF", 5)
    return str(svg)


ICONS = ["coin", "diamond", "bait", "meat", "fish", "shop", "map", "album", "missions", "aquarium", "settings",
         "skins", "ads", "close", "arrow_left", "arrow_right", "stop", "lock", "star", "red_dot"]


def generate(src: Path, out: Path) -> int:
    ui = out / "ui"
    n = 0
    slices = {"about": "Nine-slice margins in SVG units: left, top, right, bottom. Corners keep their size; edges stretch one way; the middle stretches both."}
    for name, text in (("panel_wood", panel_wood()), ("panel_glass", panel_glass()), ("panel_board", panel_board())):
        write(ui / f"{name}.svg", text)
        slices[name] = [48, 52, 48, 52]
        n += 1
    for name, text, margins in (("panel_inset", panel_inset(), [40, 40, 40, 40]),
                                ("gauge_track", gauge_track(), [30, 30, 30, 30]),
                                ("gauge_fill", gauge_fill(), [0, 0, 0, 0]),
                                ("plate_dark", plate_dark(), [30, 30, 30, 30]),
                                ("tag", tag(), [28, 28, 28, 28]),
                                ("focus_ring", focus_ring(), [44, 44, 44, 44])):
        write(ui / f"{name}.svg", text)
        slices[name] = margins
        n += 1
    for name, c in BUTTONS.items():
        for pressed in (False, True):
            key = f"button_{name}{'_pressed' if pressed else ''}"
            write(ui / f"{key}.svg", button(c, pressed))
            slices[key] = [48, 40, 48, 40]
            n += 1
    for r in range(5):
        write(ui / f"frame_rarity_{r}.svg", rarity_frame(r))
        slices[f"frame_rarity_{r}"] = [44, 44, 44, 44]
        n += 1
    for name in ICONS:
        write(ui / "icons" / f"{name}.svg", icon(name))
        n += 1
    write(ui / "slices.json", json.dumps(slices, indent=1) + "\n")
    return n + 1
