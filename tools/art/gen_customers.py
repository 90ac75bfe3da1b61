"""The customers' extra pictures: each customer's eating frame, the clean body and barnacle grid of every help
customer's cleaning model, the rock a customer stands on, the crumbs of a bite, the five food pieces, the hunger
bar's fill, the advertisement wait spinner and the cleaning screen's zoom icons.

A cleaning model is `sprites/barnacle/{area}/{id}/body` (the customer without its crust) and `mask.json` beside it
in the scale-mask format of the fish (`cells` rows of '#' where a barnacle sits, `kind` "barnacles"); the barnacles
sit on the body, seeded by the customer id, more of them for a tougher customer (`endurance`)."""
from __future__ import annotations

import json
import math
import random
from pathlib import Path

import gen_world
import svgkit as K
from fishgen import write

OL = K.OUTLINE
W, H = 240, 280
CELL = 30


def customer_rows(src: Path):
    """(area, id, name, type, endurance) of every customer table row."""
    root = src / "csv"
    for table in sorted(root.glob("*/CustomerConfig_*")) if root.is_dir() else []:
        text = table.read_text(encoding="utf-8-sig", errors="replace")
        for line in text.replace("\r\n", "\n").split("\n")[1:]:
            c = [x.strip() for x in line.split(",")]
            if len(c) > 9 and c[0].isdigit():
                yield table.parent.name, int(c[0]), c[3], c[2], int(c[9]) if c[9].isdigit() else 0


def on_body(x: float, y: float) -> bool:
    """Inside the shared customer silhouette: the head circle or the body below it, clear of the eyes."""
    head = (x - 120) ** 2 + (y - 110) ** 2 <= 58 ** 2
    body = ((x - 120) / 86) ** 2 + ((y - 200) / 78) ** 2 <= 1
    eyes = any((x - ex) ** 2 + (y - 98) ** 2 <= 26 ** 2 for ex in (98, 142))
    return (head or body) and not eyes


def barnacle_mask(cid: int, endurance: int) -> dict:
    rng = random.Random(f"barnacles-{cid}")
    cols, rows = W // CELL, H // CELL
    origin = ((W - cols * CELL) / 2, (H - rows * CELL) / 2)
    inside = [(c, r) for r in range(rows) for c in range(cols)
              if on_body(origin[0] + (c + 0.5) * CELL, origin[1] + (r + 0.5) * CELL)]
    want = min(len(inside), 12 + 2 * endurance)
    chosen = set(rng.sample(inside, want))
    cells = ["".join("#" if (c, r) in chosen else "." for c in range(cols)) for r in range(rows)]
    return {"viewBox": [0, 0, W, H], "cols": cols, "rows": rows, "cell": CELL, "origin": list(origin),
            "count": want, "cells": cells, "tint": [[None] * cols for _ in range(rows)], "kind": "barnacles"}


def rock() -> str:
    svg = K.Svg(220, 90)
    svg.path("M6,84 C10,40 50,14 110,12 C170,14 210,40 214,84 Z", "#8C8577", OL, 6)
    svg.path("M30,70 C40,42 80,28 120,28", "none", "#B5AE9E", 8)
    for x in (44, 168):
        svg.path(f"M{x},70 C{x - 14},40 {x + 12},30 {x - 4},6", "none", "#3FA34D", 7)
    return str(svg)


def crumbs() -> str:
    svg = K.Svg(90, 90)
    rng = random.Random("crumbs")
    for i in range(7):
        a = i / 7 * math.tau + rng.uniform(-0.3, 0.3)
        r = rng.uniform(22, 36)
        svg.circle(45 + r * math.cos(a), 45 + r * math.sin(a), rng.uniform(4, 7), "#FF9E80", OL, 2)
    for i in range(4):
        a = i / 4 * math.tau + 0.4
        svg.path(f"M{45 + 14 * math.cos(a):.1f},{45 + 14 * math.sin(a):.1f} L{45 + 24 * math.cos(a):.1f},"
                 f"{45 + 24 * math.sin(a):.1f}", "none", "#FFFFFF", 4)
    return str(svg)


FOOD = {  # meat colour, garnish colour, shape
    1: ("#FF8C7A", "#FFFFFF", "fillet"),
    2: ("#F0605A", "#FFD9C7", "steak"),
    3: ("#FF8C7A", "#6BCB77", "skewer"),
    4: ("#FF7A6B", "#FFD23F", "platter"),
    5: ("#FFC93C", "#FFF3B0", "golden"),
}


def food(n: int) -> str:
    meat, garnish, shape = FOOD[n]
    svg = K.Svg(128, 128)
    if shape == "skewer":
        svg.path("M14,114 L114,14", "none", "#C8A165", 8)
        for i in range(3):
            cx = 38 + 26 * i
            svg.rect(cx - 16, 128 - cx - 16, 32, 32, meat if i != 1 else garnish, 8, OL, 5)
    elif shape == "platter":
        svg.ellipse(64, 84, 58, 26, "#E6EEF5", OL, 5)
        svg.path("M24,76 C30,40 98,40 104,76 Z", meat, OL, 5)
        svg.path("M40,62 C52,52 76,52 88,62", "none", K.lighten(meat, 0.4), 6)
        svg.circle(96, 44, 10, garnish, OL, 4)
    else:
        svg.path("M16,70 C16,34 60,22 96,30 C120,36 122,70 104,88 C84,108 30,106 16,70 Z", meat, OL, 6)
        for i in range(3):
            svg.path(f"M{40 + 18 * i},44 C{48 + 18 * i},60 {46 + 18 * i},80 {36 + 18 * i},94", "none",
                     K.lighten(meat, 0.45), 5)
        if shape == "steak":
            svg.circle(84, 56, 10, garnish, OL, 4)
        if shape == "golden":
            for (x, y, r) in ((100, 20, 9), (20, 34, 7), (108, 96, 6)):
                svg.path(f"M{x},{y - r} L{x + r * 0.3},{y - r * 0.3} L{x + r},{y} L{x + r * 0.3},{y + r * 0.3} "
                         f"L{x},{y + r} L{x - r * 0.3},{y + r * 0.3} L{x - r},{y} L{x - r * 0.3},{y - r * 0.3} Z",
                         garnish, OL, 2)
    return str(svg)


def hunger_fill() -> str:
    svg = K.Svg(256, 32)
    svg.rect(0, 0, 256, 32, svg.linear([(0, "#FF7A45"), (1, "#7FD35B")], x2="100%", y2="0%"))
    svg.rect(0, 4, 256, 8, "#FFFFFF", opacity=0.45)
    return str(svg)


def spinner() -> str:
    svg = K.Svg(200, 200)
    for i in range(10):
        a = i / 10 * math.tau
        x, y = 100 + 70 * math.cos(a), 100 + 70 * math.sin(a)
        svg.circle(x, y, 8 + i * 1.3, K.mix("#7FD1E6", "#FFFFFF", i / 9), OL, 3, opacity=0.35 + 0.065 * i)
    return str(svg)


def zoom_icon(plus: bool) -> str:
    """A magnifier with a plus (zoom in) or a minus (zoom out)."""
    svg = K.Svg(128, 128)
    svg.path("M78,78 L114,114", "none", OL, 22)
    svg.path("M80,80 L110,110", "none", "#C8A165", 12)
    svg.circle(54, 54, 40, "#BDE7F5", OL, 8)
    svg.path("M34,54 L74,54" + (" M54,34 L54,74" if plus else ""), "none", OL, 10)
    return str(svg)


def generate(src: Path, out: Path) -> int:
    n = 0
    for area, cid, name, kind, endurance in customer_rows(src):
        write(out / "sprites" / "customer" / area / f"{cid}_eat.svg", gen_world.customer(name, cid, eating=True))
        n += 1
        if kind.startswith("2"):
            folder = out / "sprites" / "barnacle" / area / str(cid)
            write(folder / "body.svg", gen_world.customer(name, cid, barnacles=False))
            (folder / "mask.json").write_text(json.dumps(barnacle_mask(cid, endurance)), encoding="utf-8")
            n += 2
    write(out / "sprites" / "customer" / "rock.svg", rock())
    write(out / "sprites" / "customer" / "crumbs.svg", crumbs())
    for i in FOOD:
        write(out / "sprites" / "food" / f"food_{i}.svg", food(i))
    write(out / "ui" / "hunger_fill.svg", hunger_fill())
    write(out / "ui" / "icons" / "spinner.svg", spinner())
    write(out / "ui" / "icons" / "zoom_in.svg", zoom_icon(True))
    write(out / "ui" / "icons" / "zoom_out.svg", zoom_icon(False))
    return n + 6 + len(FOOD)
