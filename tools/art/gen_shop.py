"""The equipment shop's own pictures: the tab faces (normal and selected), one glyph per gear kind for the tab bar,
the five progress pips (empty and filled), the max-level ribbon, the sinker switch in its two states and the
glowing stand of the special knife. The gear pictures per tier are gen_gear's."""
from __future__ import annotations

from pathlib import Path

import svgkit as K
from fishgen import write
from gen_gear import hook_shape

OL = K.OUTLINE
GOLD = "#FFD23F"


def tab(selected: bool, w=160, h=168) -> str:
    """A rounded tab; the selected one is warm gold and taller-looking with a bright rim."""
    svg = K.Svg(w, h)
    face = "#FFC93C" if selected else "#7FB8CF"
    shade = K.darken(face, 0.35)
    svg.rect(6, 12, w - 12, h - 16, shade, 32, OL, 6)
    svg.rect(6, 6, w - 12, h - 20, svg.linear([(0, K.lighten(face, 0.35)), (1, face)]), 32, OL, 6)
    svg.rect(24, 16, w - 48, 14, "#FFFFFF", 7, opacity=0.7 if selected else 0.45)
    if selected:
        svg.rect(14, 14, w - 28, h - 36, "none", 24, "#FFF3C4", 4)
    return str(svg)


def glyph(kind: str) -> str:
    """A bold one-colour-plus-outline picture of each gear kind, readable at 80 px."""
    svg = K.Svg(128, 128)
    sw = 6
    if kind == "knife":
        svg.path("M40,84 L78,18 C100,10 120,22 116,40 L64,100 Z", "#D9E2EC", OL, sw)
        svg.path("M48,80 L80,26 C92,22 104,24 108,32 L76,44 L58,80 Z", "#FFFFFF", opacity=0.8)
        svg.path("M44,96 L16,120 C10,124 4,118 8,112 L34,86 Z", "#8D5A3B", OL, sw)
        svg.rect(30, 78, 40, 14, GOLD, 6, OL, 4)
    elif kind == "rod":
        svg.path("M18,116 L112,14", "none", OL, 14)
        svg.path("M18,116 L112,14", "none", "#C8793F", 7)
        svg.path("M112,14 C124,40 124,72 102,96", "none", "#F1FAEE", 3)
        svg.circle(46, 92, 16, "#D9E2EC", OL, 5)
        svg.circle(46, 92, 6, "#5C6B7A", OL, 3)
    elif kind == "hook":
        hook_shape(svg, "#D9E2EC", 5, 8, -4, 0.72)
    elif kind == "hookMat":
        svg.rect(22, 18, 84, 20, "#2E7D6B", 8, OL, sw)
        svg.rect(22, 90, 84, 20, "#2E7D6B", 8, OL, sw)
        svg.rect(32, 36, 64, 56, "#3FB68B", 4, OL, sw)
        for y in (48, 60, 72, 84):
            svg.path(f"M36,{y} L92,{y}", "none", "#A8E6CF", 4)
    elif kind == "sinker":
        svg.circle(64, 20, 10, "none", OL, 10)
        svg.circle(64, 20, 10, "none", "#C5CCD6", 4)
        svg.path("M64,30 C96,54 110,84 106,100 C102,118 86,124 64,124 C42,124 26,118 22,100 C18,84 32,54 64,30 Z",
                 "#6C7A89", OL, sw)
        svg.path("M46,66 C50,56 56,48 62,44 C58,58 54,72 52,86 C46,82 44,74 46,66 Z", "#C5CCD6")
    elif kind == "light":
        svg.circle(64, 68, 56, svg.radial([(0, "#FFE27A", 0.8), (1, "#FFE27A", 0)]))
        svg.path("M44,18 C44,6 84,6 84,18", "none", OL, 6)
        svg.rect(36, 18, 56, 14, "#3A86FF", 6, OL, 5)
        svg.path("M40,32 L88,32 L96,100 L32,100 Z", "#FFE27A", OL, 5)
        svg.ellipse(64, 66, 14, 20, "#FFFFFF", opacity=0.9)
        svg.rect(28, 100, 72, 16, "#3A86FF", 6, OL, 5)
    return str(svg)


def pip(filled: bool, size=64) -> str:
    svg = K.Svg(size, size)
    c = size / 2
    if filled:
        svg.circle(c, c + 2, c - 6, K.darken(GOLD, 0.35), OL, 5)
        svg.circle(c, c, c - 8, svg.radial([(0, "#FFF3C4"), (1, GOLD)], cx="40%", cy="35%"), OL, 5)
        svg.ellipse(c - 7, c - 8, 8, 5, "#FFFFFF", opacity=0.8)
    else:
        svg.circle(c, c + 2, c - 6, "#24445C", OL, 5)
        svg.circle(c, c + 4, c - 14, "#17324A")
    return str(svg)


def max_ribbon(w=420, h=140) -> str:
    """A gold ribbon with a star at each end; the caption is a label laid over its middle."""
    svg = K.Svg(w, h)
    svg.poly([(6, 40), (70, 40), (70, 120), (6, 120), (30, 80)], K.darken(GOLD, 0.4), OL, 5)
    svg.poly([(w - 6, 40), (w - 70, 40), (w - 70, 120), (w - 6, 120), (w - 30, 80)], K.darken(GOLD, 0.4), OL, 5)
    svg.rect(44, 22, w - 88, 96, svg.linear([(0, "#FFE58A"), (1, "#F0A500")]), 22, OL, 6)
    svg.rect(60, 32, w - 120, 14, "#FFFFFF", 7, opacity=0.6)
    svg.poly(K.star_points(44, 30, 26, 11), "#FFFFFF", OL, 4)
    svg.poly(K.star_points(w - 44, 30, 26, 11), "#FFFFFF", OL, 4)
    return str(svg)


def switch(on: bool, w=200, h=96) -> str:
    """A pill toggle: green with the knob right when on, grey with the knob left when off."""
    svg = K.Svg(w, h)
    track = "#4CC46A" if on else "#AEB8C4"
    svg.rect(6, 10, w - 12, h - 16, K.darken(track, 0.35), (h - 16) / 2, OL, 5)
    svg.rect(6, 6, w - 12, h - 20, track, (h - 20) / 2, OL, 5)
    knob_x = w - h / 2 - 4 if on else h / 2 + 4
    svg.circle(knob_x, h / 2 - 2, h / 2 - 14, "#FFFFFF", OL, 5)
    svg.ellipse(knob_x - 6, h / 2 - 12, 10, 5, "#E8F8FB")
    return str(svg)


def special_stand(size=256) -> str:
    """The burst behind the special knife: gold rays and a soft glow."""
    svg = K.Svg(size, size)
    c = size / 2
    svg.circle(c, c, c - 4, svg.radial([(0, "#FFF3C4", 0.95), (0.6, GOLD, 0.45), (1, GOLD, 0)]))
    svg.poly(K.star_points(c, c, c - 10, c * 0.45, n=12), GOLD, OL, 4, opacity=0.55)
    return str(svg)


KINDS = ["knife", "rod", "hook", "hookMat", "sinker", "light"]


def generate(src: Path, out: Path) -> int:
    shop = out / "ui" / "shop"
    files = {"tab_normal": tab(False), "tab_selected": tab(True), "pip_empty": pip(False), "pip_full": pip(True),
             "max_ribbon": max_ribbon(), "switch_on": switch(True), "switch_off": switch(False),
             "knife_special": special_stand()}
    for kind in KINDS:
        files[f"tab_{kind}"] = glyph(kind)
    for name, text in files.items():
        write(shop / f"{name}.svg", text)
    return len(files)
