"""The two festivals' pictures. The Dragon Boat festival: its three materials (the sea's own drawings of rope,
leaves and rice), the red character cards of the collection with their emblems, the diamond card a festival fish
hides under its scales, and the hub icon (a zongzi). The Dragon Gate: the dragon scale, its four reward pictures
(720 x 720, cut into the gate's grid by the game), the hub icon (the gate) and the pointing hand of both screens.
Characters themselves are labels the game lays over the cards, so every language reads its own."""
from __future__ import annotations

import math
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
RED, RED_DARK, GOLD, GOLD_DARK, JADE, JADE_DARK = "#D62839", "#8E1B2B", "#F5C542", "#B8861B", "#2BB58A", "#13644F"


# ---------------------------------------------------------------- Dragon Boat festival
def emblem(i: int, svg: K.Svg, cx: float, cy: float, s: float):
    """A small gold emblem per card: 0 a dragon head, 1 a boat, 2 a knot, 3 a peach."""
    if i == 0:
        svg.path(f"M{K.f(cx - s)},{K.f(cy + s * 0.3)} C{K.f(cx - s * 0.6)},{K.f(cy - s * 0.9)} "
                 f"{K.f(cx + s * 0.7)},{K.f(cy - s * 0.9)} {K.f(cx + s)},{K.f(cy - s * 0.1)} "
                 f"L{K.f(cx + s * 0.4)},{K.f(cy + s * 0.1)} L{K.f(cx + s * 0.8)},{K.f(cy + s * 0.6)} "
                 f"C{K.f(cx + s * 0.1)},{K.f(cy + s * 0.7)} {K.f(cx - s * 0.5)},{K.f(cy + s * 0.7)} "
                 f"{K.f(cx - s)},{K.f(cy + s * 0.3)}Z", GOLD, OL, s * 0.12)
        svg.circle(cx + s * 0.15, cy - s * 0.35, s * 0.14, OL)
        svg.path(f"M{K.f(cx - s * 0.3)},{K.f(cy - s * 0.55)} L{K.f(cx - s * 0.6)},{K.f(cy - s * 1.05)}", "none",
                 GOLD_DARK, s * 0.14)
    elif i == 1:
        svg.path(f"M{K.f(cx - s * 1.1)},{K.f(cy)} L{K.f(cx + s * 1.1)},{K.f(cy)} "
                 f"C{K.f(cx + s * 0.8)},{K.f(cy + s * 0.6)} {K.f(cx - s * 0.8)},{K.f(cy + s * 0.6)} "
                 f"{K.f(cx - s * 1.1)},{K.f(cy)}Z", GOLD, OL, s * 0.12)
        svg.path(f"M{K.f(cx - s * 1.1)},{K.f(cy)} C{K.f(cx - s * 1.3)},{K.f(cy - s * 0.5)} "
                 f"{K.f(cx - s * 0.9)},{K.f(cy - s * 0.8)} {K.f(cx - s * 0.7)},{K.f(cy - s * 0.5)}", "none", GOLD_DARK,
                 s * 0.16)
        for k in range(3):
            x = cx - s * 0.5 + k * s * 0.5
            svg.path(f"M{K.f(x)},{K.f(cy)} L{K.f(x + s * 0.2)},{K.f(cy - s * 0.5)}", "none", OL, s * 0.1)
    elif i == 2:
        for dx, dy in ((0, -0.45), (0.45, 0), (0, 0.45), (-0.45, 0)):
            svg.circle(cx + dx * s, cy + dy * s, s * 0.38, "none", GOLD, s * 0.16)
        svg.rect(cx - s * 0.1, cy + s * 0.6, s * 0.2, s * 0.6, GOLD, s * 0.05, OL, s * 0.06)
    else:
        svg.path(f"M{K.f(cx)},{K.f(cy + s * 0.8)} C{K.f(cx - s * 1.1)},{K.f(cy + s * 0.4)} "
                 f"{K.f(cx - s * 0.9)},{K.f(cy - s * 0.8)} {K.f(cx)},{K.f(cy - s * 0.6)} "
                 f"C{K.f(cx + s * 0.9)},{K.f(cy - s * 0.8)} {K.f(cx + s * 1.1)},{K.f(cy + s * 0.4)} "
                 f"{K.f(cx)},{K.f(cy + s * 0.8)}Z", "#FF9EAA", OL, s * 0.12)
        svg.path(f"M{K.f(cx)},{K.f(cy - s * 0.6)} C{K.f(cx + s * 0.2)},{K.f(cy - s * 0.9)} "
                 f"{K.f(cx + s * 0.6)},{K.f(cy - s)} {K.f(cx + s * 0.8)},{K.f(cy - s * 0.85)} "
                 f"C{K.f(cx + s * 0.5)},{K.f(cy - s * 0.6)} {K.f(cx + s * 0.2)},{K.f(cy - s * 0.55)} "
                 f"{K.f(cx)},{K.f(cy - s * 0.6)}Z", JADE, OL, s * 0.08)


def emblem_icon(i: int) -> str:
    svg = K.Svg(120, 100)
    emblem(i, svg, 60, 52, 34)
    return str(svg)


def card(i: int) -> str:
    """200 x 270: a red paper card with a gold frame; the character is laid over its middle by the game."""
    svg = K.Svg(200, 270)
    svg.rect(8, 10, 188, 256, "#0B1A26", 22, opacity=0.3)
    svg.rect(4, 4, 188, 256, svg.linear([(0, "#E8404F"), (1, RED_DARK)]), 22, OL, 4)
    svg.rect(16, 16, 164, 232, "none", 14, GOLD, 5)
    svg.rect(26, 26, 144, 212, "none", 10, GOLD_DARK, 2)
    for x, y in ((26, 26), (170, 26), (26, 238), (170, 238)):
        svg.poly(K.star_points(x, y, 10, 4, 4, 45), GOLD)
    svg.circle(98, 112, 58, svg.radial([(0, "#FF6B6B", 0.55), (1, RED, 0)]))
    svg.path("M 26 40 C 60 48 136 48 170 40", "none", "#FFFFFF", 3, opacity=0.35)
    return str(svg)


def fish_text(i: int) -> str:
    """The card a festival fish hides: a red diamond of paper with a gold rim and its emblem in the lower corner."""
    svg = K.Svg(256, 256)
    d = "M128,8 L248,128 L128,248 L8,128 Z"
    svg.path(d, svg.linear([(0, "#EE4A58"), (1, RED_DARK)]), OL, 6)
    svg.path("M128,26 L230,128 L128,230 L26,128 Z", "none", GOLD, 6)
    svg.circle(128, 120, 64, svg.radial([(0, "#FF7B7B", 0.5), (1, RED, 0)]))
    emblem(i, svg, 128, 206, 16)
    return str(svg)


def zongzi_icon() -> str:
    """The hub's festival icon: a leaf-wrapped zongzi tied with the five-colour rope."""
    svg = K.Svg(128, 128)
    svg.path("M64,10 L116,104 C90,118 38,118 12,104 Z", svg.linear([(0, "#7BD389"), (1, "#2E8B57")]), OL, 5)
    svg.path("M64,10 L64,112", "none", "#1F6E45", 3)
    svg.path("M64,10 L36,108 M64,10 L92,108", "none", "#5CB87A", 2.5)
    svg.path("M22,84 C50,94 78,94 106,84", "none", RED, 8)
    svg.path("M22,84 C50,94 78,94 106,84", "none", GOLD, 3)
    svg.path("M40,30 C52,22 60,20 64,22", "none", "#FFFFFF", 3, opacity=0.6)
    return str(svg)


# ---------------------------------------------------------------- Dragon Gate
def dragon_scale() -> str:
    """128 x 128: a gold-rimmed jade dragon scale."""
    svg = K.Svg(128, 128)
    d = "M64,8 C96,22 116,46 116,74 C116,102 92,120 64,120 C36,120 12,102 12,74 C12,46 32,22 64,8 Z"
    svg.path(d, svg.linear([(0, "#9FF0CF"), (0.5, JADE), (1, JADE_DARK)]), GOLD, 8)
    svg.path(d, "none", OL, 3)
    svg.path("M64,30 C82,40 94,56 94,76 C94,94 80,106 64,106 C48,106 34,94 34,76 C34,56 46,40 64,30 Z",
             "none", "#D8FFF0", 3, opacity=0.7)
    svg.path("M40,50 C46,38 54,30 62,26", "none", "#FFFFFF", 5, opacity=0.8)
    return str(svg)


def gate_icon() -> str:
    """The hub's Dragon Gate icon: a red gate with a gold roof over jade water."""
    svg = K.Svg(128, 128)
    svg.rect(6, 92, 116, 30, svg.linear([(0, "#3DD6C6"), (1, JADE_DARK)]), 10, OL, 4)
    svg.rect(22, 40, 16, 58, RED, 3, OL, 4)
    svg.rect(90, 40, 16, 58, RED, 3, OL, 4)
    svg.path("M8,40 C40,30 88,30 120,40 L112,26 C80,18 48,18 16,26 Z", GOLD, OL, 4)
    svg.rect(30, 46, 68, 10, RED_DARK, 2, OL, 3)
    svg.circle(64, 76, 12, JADE, OL, 3)
    return str(svg)


def hand() -> str:
    """A pointing hand, finger up, for the hints."""
    svg = K.Svg(128, 128)
    svg.path("M50,14 C58,8 66,12 66,22 L66,60 L96,62 C110,64 112,80 104,92 L92,114 C88,120 80,122 72,122 L50,122 "
             "C40,122 32,114 30,104 L26,74 C24,64 34,60 40,66 L48,76 L48,24 C48,18 48,16 50,14 Z",
             "#FFE0BD", OL, 5)
    svg.path("M66,60 L66,84 M82,62 L82,86", "none", "#E8B98F", 4)
    svg.path("M54,20 C56,16 60,16 62,20", "none", "#FFFFFF", 3, opacity=0.8)
    return str(svg)


def sky(svg: K.Svg, top: str, bottom: str):
    svg.rect(0, 0, 720, 720, svg.linear([(0, top), (1, bottom)]))


def waves(svg: K.Svg, y: float, colour: str, amp: float = 14, n: int = 6):
    d = f"M0,{K.f(y)}"
    step = 720 / n
    for k in range(n):
        x0 = k * step
        d += f" Q{K.f(x0 + step / 4)},{K.f(y - amp)} {K.f(x0 + step / 2)},{K.f(y)}"
        d += f" Q{K.f(x0 + step * 3 / 4)},{K.f(y + amp)} {K.f(x0 + step)},{K.f(y)}"
    d += " L720,720 L0,720 Z"
    svg.path(d, colour, OL, 4)


def coin(svg: K.Svg, x: float, y: float, r: float):
    svg.circle(x, y, r, svg.radial([(0, "#FFF3B0"), (1, GOLD)]), OL, 3)
    svg.rect(x - r * 0.3, y - r * 0.3, r * 0.6, r * 0.6, GOLD_DARK, 2)


def back_hoard() -> str:
    svg = K.Svg(720, 720)
    sky(svg, "#0E4D5C", "#1B8A7A")
    for k in range(9):
        x = 40 + k * 80
        svg.path(f"M{x},720 C{x - 20},600 {x + 30},520 {x},420", "none", "#2E9E6F", 14, opacity=0.5)
    waves(svg, 560, "#C8A15A", 10, 4)
    # The chest, open, coins spilling.
    svg.rect(190, 380, 340, 200, svg.linear([(0, "#A0522D"), (1, "#6B3518")]), 18, OL, 6)
    svg.path("M190,380 C200,270 520,270 530,380 Z", svg.linear([(0, "#C0703A"), (1, "#8A4420")]), OL, 6)
    svg.rect(190, 440, 340, 22, GOLD, 4, OL, 4)
    svg.rect(338, 430, 44, 60, GOLD, 8, OL, 4)
    for x, y, r in ((250, 370, 30), (310, 352, 32), (372, 348, 34), (436, 356, 30), (480, 372, 26),
                    (160, 600, 30), (560, 606, 32), (230, 640, 26), (500, 650, 28), (360, 620, 30)):
        coin(svg, x, y, r)
    for x, y in ((120, 160), (600, 120), (540, 240), (170, 280)):
        svg.poly(K.star_points(x, y, 22, 8, 4), "#FFFFFF", opacity=0.8)
    return str(svg)


def back_bait() -> str:
    svg = K.Svg(720, 720)
    sky(svg, "#FFD39A", "#F08A5D")
    svg.circle(560, 170, 80, "#FFF1C1", opacity=0.9)
    waves(svg, 470, "#2A9D8F", 16, 5)
    # A woven basket brimming with worms and shrimp.
    svg.path("M170,400 L550,400 L500,640 L220,640 Z", svg.linear([(0, "#D9A05B"), (1, "#9C6430")]), OL, 6)
    for k in range(6):
        y = 430 + k * 36
        svg.path(f"M{180 + k * 8},{y} L{540 - k * 8},{y}", "none", "#7A4A22", 5)
    for k in range(8):
        x = 210 + k * 42
        svg.path(f"M{x},405 L{x + 10 - k * 2},635", "none", "#B57A3C", 4)
    for x, c in ((230, "#F28482"), (300, "#F5A3A3"), (380, "#F28482"), (450, "#F7B267"), (500, "#F28482")):
        svg.path(f"M{x},400 C{x - 20},350 {x + 30},330 {x + 10},300", "none", OL, 24)
        svg.path(f"M{x},400 C{x - 20},350 {x + 30},330 {x + 10},300", "none", c, 16)
    svg.rect(150, 380, 420, 36, "#C98B4A", 16, OL, 6)
    return str(svg)


def back_keeper() -> str:
    svg = K.Svg(720, 720)
    sky(svg, "#1D3557", "#2BB58A")
    svg.circle(360, 250, 200, svg.radial([(0, "#FFF3B0", 0.7), (1, "#FFF3B0", 0)]))
    # The gate.
    svg.rect(110, 200, 70, 420, RED, 8, OL, 6)
    svg.rect(540, 200, 70, 420, RED, 8, OL, 6)
    svg.path("M60,200 C240,150 480,150 660,200 L630,140 C460,100 260,100 90,140 Z", GOLD, OL, 6)
    svg.rect(150, 220, 420, 40, RED_DARK, 6, OL, 5)
    # The keeper: a robed figure with a lantern.
    svg.path("M300,640 L330,380 C340,340 380,340 390,380 L420,640 Z", svg.linear([(0, JADE), (1, JADE_DARK)]), OL, 6)
    svg.circle(360, 330, 46, "#FFD8B0", OL, 6)
    svg.path("M314,318 C330,270 392,270 406,318 Z", "#1B2A41")
    svg.circle(344, 336, 6, OL)
    svg.circle(376, 336, 6, OL)
    svg.path("M346,358 C354,366 366,366 374,358", "none", OL, 4)
    svg.path("M420,420 L470,420 L470,470", "none", OL, 6)
    svg.rect(446, 470, 50, 64, RED, 16, OL, 5)
    svg.circle(471, 502, 14, "#FFE27A", opacity=0.9)
    waves(svg, 620, "#1B8A7A", 12, 6)
    return str(svg)


def back_boat() -> str:
    svg = K.Svg(720, 720)
    sky(svg, "#FFB36B", "#E76F51")
    svg.circle(200, 180, 70, "#FFF1C1", opacity=0.9)
    waves(svg, 480, "#2A9D8F", 18, 5)
    # The dragon boat: a long red hull with a dragon head and tail, rowers' oars.
    svg.path("M80,430 L640,430 C620,500 560,520 360,520 C160,520 100,500 80,430 Z",
             svg.linear([(0, "#E63946"), (1, RED_DARK)]), OL, 6)
    svg.path("M80,430 L640,430", "none", GOLD, 8)
    for k in range(9):
        x = 150 + k * 50
        svg.path(f"M{x},450 L{x - 30},540", "none", "#8A5A3C", 8)
        svg.circle(x, 412, 16, "#FFD8B0", OL, 4)
    svg.path("M620,430 C650,360 700,340 700,300 C680,300 660,290 650,270 C630,300 610,320 600,350 L590,430 Z",
             GOLD, OL, 6)
    svg.circle(668, 306, 8, OL)
    svg.path("M90,430 C60,400 50,360 30,350 C50,380 60,410 70,430 Z", GOLD, OL, 5)
    svg.rect(340, 300, 10, 130, "#8A5A3C", 3, OL, 3)
    svg.path("M350,300 L430,330 L350,360 Z", GOLD, OL, 4)
    return str(svg)


def generate(src: Path, out: Path) -> int:
    duanwu = out / "Image" / "activity" / "duanwu"
    longmen = out / "Image" / "activity" / "longmen"
    files: dict[Path, str] = {
        out / "ui" / "icons" / "duanwu.svg": zongzi_icon(),
        out / "ui" / "icons" / "longmen.svg": gate_icon(),
        out / "Image" / "activity" / "hand.svg": hand(),
        longmen / "lin.svg": dragon_scale(),
        longmen / "back_0.svg": back_hoard(),
        longmen / "back_1.svg": back_bait(),
        longmen / "back_2.svg": back_keeper(),
        longmen / "back_3.svg": back_boat(),
    }
    for i in range(4):
        files[duanwu / f"card_{i}.svg"] = card(i)
        files[duanwu / f"emblem_{i}.svg"] = emblem_icon(i)
        files[duanwu / f"fishText_{i}.svg"] = fish_text(i)
    # The materials are the drawings the sea uses for them.
    creatures = src / "art" / "creatures"
    for name, drawing in (("sz", "silkrope"), ("yz", "reedleaves"), ("mi", "ricebundle")):
        path = creatures / f"{drawing}.svg"
        if path.is_file():
            files[duanwu / f"{name}.svg"] = path.read_text(encoding="utf-8")
    for path, text in files.items():
        write(path, text)
    return len(files)
