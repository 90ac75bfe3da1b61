"""The mission menu and the first-run tutorial: the activity chests (closed and opened), the activity bar's
groove and gold fill, the collected tick, the activity-point icon, and the tutorial's pointing hand and its tap
ring."""
from pathlib import Path

import svgkit as K
from fishgen import write

OL = K.OUTLINE
GOLD, GOLD_HI, GOLD_LO = "#FFD23F", "#FFF3B0", "#E0A100"
WOOD, WOOD_HI, WOOD_LO = "#B9733A", "#E3A060", "#7A4A26"


def chest(opened: bool) -> str:
    """A round-lidded treasure chest, front view, with gold bands; opened it shows its glowing heap of diamonds."""
    s = K.Svg(256, 256)
    s.ellipse(128, 236, 96, 14, "#000000", opacity=0.18)
    # body
    s.rect(30, 120, 196, 110, WOOD, 18, OL, 7)
    s.rect(42, 132, 172, 22, WOOD_HI, 10, opacity=0.55)
    s.rect(30, 200, 196, 30, WOOD_LO, 14, opacity=0.5)
    for x in (64, 172):
        s.rect(x, 120, 20, 110, GOLD, 4, OL, 4)
    if opened:
        # the lid tipped back, its inside dark; a glow and the gems rising out of the chest
        s.path("M34,120 L54,40 L202,40 L222,120 Z", "#5A3217", OL, 7)
        s.path("M54,40 C80,14 176,14 202,40 Z", WOOD, OL, 7)
        s.circle(128, 104, 84, s.radial([(0, "#FFFBD0", 0.95), (0.5, "#FFE680", 0.5), (1, "#FFE680", 0)]))
        for cx, cy, r, col in ((92, 112, 24, "#5FD4FF"), (132, 98, 28, "#7FE3FF"), (170, 114, 22, "#4FB8F0"),
                               (112, 124, 18, "#9FF0FF")):
            s.path(f"M{cx},{cy - r} L{cx + r},{cy - r * 0.2} L{cx},{cy + r} L{cx - r},{cy - r * 0.2} Z", col, OL, 4)
            s.path(f"M{cx - r * 0.5},{cy - r * 0.45} L{cx},{cy - r * 0.8} L{cx + r * 0.15},{cy - r * 0.3} Z",
                   "#FFFFFF", opacity=0.7)
        for x, y in ((60, 54), (200, 70), (128, 22)):
            s.poly(K.star_points(x, y, 12, 4, 4, 0), "#FFFFFF")
    else:
        s.path("M30,122 L30,96 C30,40 226,40 226,96 L226,122 Z", WOOD, OL, 7)
        s.path("M48,88 C60,58 196,58 208,88", "none", WOOD_HI, 8)
        for x in (64, 172):
            s.path(f"M{x},122 L{x},{60 if x < 100 else 60} L{x + 20},{56} L{x + 20},122 Z", GOLD, OL, 4)
        s.rect(30, 112, 196, 16, GOLD, 6, OL, 4)
    # the lock plate
    s.rect(108, 128, 40, 46, GOLD, 8, OL, 5)
    s.circle(128, 146, 6, OL)
    s.rect(125, 148, 6, 14, OL, 2)
    s.rect(112, 132, 14, 8, GOLD_HI, 4, opacity=0.8)
    return str(s)


def bar_track() -> str:
    s = K.Svg(160, 56)
    s.rect(3, 3, 154, 50, "#12304A", 25, OL, 5)
    s.rect(10, 9, 140, 12, "#FFFFFF", 6, opacity=0.12)
    return str(s)


def bar_fill() -> str:
    """A plain gold fill with a lighter top band (stretched over the bar; drawn partly by fillAmount)."""
    s = K.Svg(256, 40)
    s.rect(0, 0, 256, 40, s.linear([(0, GOLD_HI), (0.45, GOLD), (1, GOLD_LO)]), 14)
    s.rect(8, 5, 240, 8, "#FFFFFF", 4, opacity=0.45)
    return str(s)


def tick() -> str:
    s = K.Svg(128, 128)
    s.circle(64, 64, 54, "#4CC46A", OL, 7)
    s.circle(52, 46, 20, "#FFFFFF", opacity=0.25)
    s.path("M36,66 L56,86 L94,44", "none", OL, 20)
    s.path("M36,66 L56,86 L94,44", "none", "#FFFFFF", 10)
    return str(s)


def activity() -> str:
    """The activity point: a gold star on a blue medal."""
    s = K.Svg(128, 128)
    s.circle(64, 64, 56, "#3A9BDC", OL, 6)
    s.circle(64, 64, 44, "#2A78B0")
    s.poly(K.star_points(64, 67, 38, 16), GOLD, OL, 5)
    s.poly(K.star_points(58, 58, 12, 5), GOLD_HI)
    return str(s)


def hand() -> str:
    """A cartoon pointing hand, the index finger's tip at the top-left corner (16, 12) of the picture, so the
    game places that corner on what it points at."""
    s = K.Svg(192, 224)
    skin, shade = "#FFE0C2", "#F2B98E"
    s.ellipse(110, 214, 50, 8, "#000000", opacity=0.15)
    # palm with the folded fingers, then the index finger reaching up-left
    s.path("M70,96 C60,110 58,150 70,178 C82,204 150,212 172,180 C188,156 184,120 170,104 C156,90 120,88 100,96 Z",
           skin, OL, 6)
    s.path("M100,98 L36,30 C26,19 12,28 20,42 L78,128 Z", skin, OL, 6)
    s.path("M22,34 C20,24 32,18 38,28", "none", "#FFFFFF", 5)
    for y in (118, 142, 166):
        s.path(f"M150,{y - 10} C170,{y - 12} 178,{y + 6} 160,{y + 12}", skin, OL, 5)
    s.path("M90,120 C100,112 116,112 126,122", "none", shade, 5)
    s.path("M84,190 C110,200 140,198 160,184", "none", shade, 6)
    # the cuff
    s.path("M120,200 L176,172 L192,204 L140,224 Z", "#3A9BDC", OL, 6)
    return str(s)


def tap_ring() -> str:
    s = K.Svg(128, 128)
    s.circle(64, 64, 56, "none", "#FFFFFF", 8)
    s.circle(64, 64, 40, "#FFFFFF", opacity=0.35)
    return str(s)


def generate(src: Path, out: Path) -> int:
    out = Path(out)
    files = {
        out / "ui" / "missions" / "chest_closed.svg": chest(False),
        out / "ui" / "missions" / "chest_open.svg": chest(True),
        out / "ui" / "missions" / "bar_track.svg": bar_track(),
        out / "ui" / "missions" / "bar_fill.svg": bar_fill(),
        out / "ui" / "missions" / "tick.svg": tick(),
        out / "ui" / "icons" / "activity.svg": activity(),
        out / "ui" / "tutorial" / "hand.svg": hand(),
        out / "ui" / "tutorial" / "tap_ring.svg": tap_ring(),
    }
    for path, svg in files.items():
        write(path, svg)
    return len(files)
