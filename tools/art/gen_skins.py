"""The skins screen's own pieces: the tab plates and their icons (sailor, boat, scraper), the stage the character
stands on, the strip of sea the boats ride, the head slot with its gold selection ring, the knife frame, the
in-use badge and the carousel's position dot. Character heads, models and boats are gen_world's; knife pictures
gen_gear's."""
from __future__ import annotations

from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
GOLD = "#FFC83D"
SEA_GLASS = "#5CC8D8"


def tab(on: bool) -> str:
    """A 300 x 130 tab plate: sea-glass blue, or warm gold when it is the open tab."""
    w, h = 300, 130
    svg = K.Svg(w, h)
    c = GOLD if on else "#3F88C5"
    svg.rect(6, 14, w - 12, h - 20, K.darken(c, 0.35), 36, OL, 6)
    svg.rect(6, 6, w - 12, h - 22, svg.linear([(0, K.lighten(c, 0.25)), (1, c)]), 36, OL, 6)
    svg.rect(26, 16, w - 52, 16, K.lighten(c, 0.6), 8, opacity=0.8)
    if on:
        svg.poly([(w / 2 - 18, h - 8), (w / 2 + 18, h - 8), (w / 2, h + 6)], K.darken(c, 0.35))
    return str(svg)


def tab_icon(kind: str) -> str:
    svg = K.Svg(128, 128)
    sw = 5
    if kind == "role":  # a sailor's head in a cap
        svg.circle(64, 70, 34, "#FFD7B5", OL, sw)
        svg.path("M30,62 C30,24 98,24 98,62 Z", "#EF476F", OL, sw)
        svg.path("M70,60 L112,64 L92,50 Z", "#C9304F", OL, 4)
        for x in (52, 76):
            svg.circle(x, 76, 5, OL)
        svg.path("M54,90 Q64,98 74,90", "none", OL, 4)
    elif kind == "ship":  # a small boat with a sail
        svg.path("M64,18 L64,84", "none", OL, 10)
        svg.path("M64,18 L64,84", "none", "#8D5A3B", 5)
        svg.path("M70,24 C100,40 104,70 98,80 L70,80 Z", "#FFFFFF", OL, sw)
        svg.path("M14,84 L114,84 C106,106 92,114 80,114 L44,114 C30,114 20,104 14,84 Z", "#EF476F", OL, sw)
        svg.path("M10,118 Q30,108 50,118 T90,118 T128,118", "none", "#BDE7F5", 6)
    else:  # a scraper: a rounded blade on a wooden grip
        svg.path("M22,96 L70,48 L92,70 L44,118 Z", "#8D5A3B", OL, sw)
        svg.path("M64,54 C70,22 96,10 116,12 C118,32 106,58 74,64 Z", "#D9E6F2", OL, sw)
        svg.path("M80,40 C90,28 102,22 110,20", "none", "#FFFFFF", 5)
    return str(svg)


def stage(h: int) -> str:
    """A 900 x h backdrop: a warm spotlit cabin wall over a round wooden podium."""
    w = 900
    svg = K.Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, svg.radial([(0, "#FFF2CC"), (0.6, "#8FD3E0"), (1, "#3F88C5")], cy="40%", r="70%"),
             40, OL, 6)
    for x in range(60, w - 40, 110):  # porthole rivets along the top
        svg.circle(x, 34, 8, "#E9F6FA", OL, 3)
    svg.path(f"M{w / 2 - 170},40 L{w / 2 - 230},{h - 80} L{w / 2 + 230},{h - 80} L{w / 2 + 170},40 Z",
             "#FFFFFF", opacity=0.16)
    svg.ellipse(w / 2, h - 70, 260, 48, "#8D5A3B", OL, 6)
    svg.ellipse(w / 2, h - 80, 240, 36, "#C68642", OL, 4)
    svg.ellipse(w / 2 - 60, h - 88, 90, 10, "#E3A868", opacity=0.8)
    return str(svg)


def sea_stage() -> str:
    """A 900 x 640 window on the sea for the boats: sky, a far island, waves the boats ride on."""
    w, h = 900, 640
    svg = K.Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, svg.linear([(0, "#BFEFFF"), (0.55, "#7FD7F0"), (1, "#2E9CCA")]), 40, OL, 6)
    svg.circle(720, 110, 54, "#FFE08A", "#FFFFFF", 4)
    svg.path("M60,400 C120,340 200,330 260,400 Z", "#5DBB63", OL, 4)
    svg.ellipse(300, 120, 70, 22, "#FFFFFF", opacity=0.9)
    svg.ellipse(360, 110, 50, 18, "#FFFFFF", opacity=0.9)
    svg.path(f"M4,400 L{w - 4},400 L{w - 4},{h - 44} Q{w - 4},{h - 4} {w - 44},{h - 4} L44,{h - 4} Q4,{h - 4} 4,{h - 44} Z",
             svg.linear([(0, "#36B5D8"), (1, "#0E7C86")]), OL, 6)
    for y, c in ((420, "#E9FBFF"), (490, "#9FE3F2"), (560, "#6CCBE0")):
        d = f"M20,{y}" + "".join(f" q30,-14 60,0 t60,0" for _ in range(7))
        svg.path(d, "none", c, 6, opacity=0.8)
    return str(svg)


def head_slot() -> str:
    svg = K.Svg(170, 170)
    svg.circle(85, 85, 78, svg.radial([(0, "#FFFFFF"), (1, "#BDE7F5")]), OL, 6)
    svg.circle(85, 85, 66, "none", "#FFFFFF", 4, opacity=0.7)
    return str(svg)


def select_ring() -> str:
    svg = K.Svg(194, 194)
    svg.circle(97, 97, 88, "none", OL, 16)
    svg.circle(97, 97, 88, "none", GOLD, 10)
    svg.circle(97, 97, 88, "none", "#FFF2B3", 3)
    for x, y in ((97, 9), (185, 97), (97, 185), (9, 97)):
        svg.poly(K.star_points(x, y, 14, 6), GOLD, OL, 3)
    return str(svg)


def knife_frame() -> str:
    svg = K.Svg(200, 200)
    svg.rect(8, 8, 184, 184, svg.radial([(0, "#FFFFFF"), (1, "#D4ECF5")]), 34, OL, 6)
    svg.rect(20, 20, 160, 160, "none", 26, SEA_GLASS, 5)
    return str(svg)


def in_use() -> str:
    """A 420 x 130 green plate with a white tick on the left; the game writes "In use" on it."""
    w, h = 420, 130
    svg = K.Svg(w, h)
    svg.rect(6, 6, w - 12, h - 12, svg.linear([(0, "#7FD36E"), (1, "#3E9B4F")]), 40, OL, 6)
    svg.circle(70, h / 2, 40, "#FFFFFF", OL, 5)
    svg.path(f"M50,{h / 2} L64,{h / 2 + 16} L92,{h / 2 - 16}", "none", "#3E9B4F", 10)
    return str(svg)


def dot() -> str:
    svg = K.Svg(40, 40)
    svg.circle(20, 20, 15, "#FFFFFF", OL, 4)
    return str(svg)


def generate(src: Path, out: Path) -> int:
    ui = out / "ui" / "skin"
    files = {
        "tab": tab(False), "tab_on": tab(True),
        "tab_role": tab_icon("role"), "tab_ship": tab_icon("ship"), "tab_knife": tab_icon("knife"),
        "stage": stage(520), "stage_tall": stage(640), "sea_stage": sea_stage(), "head_slot": head_slot(), "select_ring": select_ring(),
        "knife_frame": knife_frame(), "in_use": in_use(), "dot": dot(),
    }
    for name, text in files.items():
        write(ui / f"{name}.svg", text)
    return len(files)
