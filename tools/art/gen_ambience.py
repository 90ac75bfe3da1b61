"""Sprites of the sea's ambient life: marine snow, the glowing specks of the abyss, soft light shafts of the
shallows and the dark shapes of large creatures and schools far behind the hook. All soft-edged and outline-free
(they sit behind the creatures and must never read as something to catch)."""
from pathlib import Path

import svgkit as K
from fishgen import write

DEEP = "#0B1D2E"  # the far shapes: a shade darker than the deep water, tinted per area in the game


def snow() -> str:
    s = K.Svg(32, 32)
    s.circle(16, 16, 16, s.radial([(0, "#FFFFFF", 0.95), (0.45, "#E8F4FA", 0.6), (1, "#E8F4FA", 0)]))
    return str(s)


def glow() -> str:
    s = K.Svg(64, 64)
    s.circle(32, 32, 32, s.radial([(0, "#FFFFFF", 1), (0.2, "#9FF7FF", 0.9), (0.55, "#3FD8F0", 0.35),
                                   (1, "#3FD8F0", 0)]))
    return str(s)


def shaft() -> str:
    s = K.Svg(128, 512)
    s.path("M44,0 L84,0 L128,512 L0,512 Z", s.linear([(0, "#FFF6C8", 0.6), (0.7, "#FFF6C8", 0.18),
                                                     (1, "#FFF6C8", 0)]))
    s.path("M56,0 L72,0 L92,512 L36,512 Z", s.linear([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]))
    return str(s)


def far_whale() -> str:
    """A large creature seen far off: body, tail flukes and a long pectoral fin, nose to the right."""
    s = K.Svg(512, 192)
    body = K.cubic((40, 96), (120, 20), (380, 30), (490, 90), 20) + K.cubic((490, 90), (420, 150), (160, 160),
                                                                            (40, 104), 20)
    s.poly(body, DEEP, smooth=True)
    s.path("M60,98 L6,52 Q24,96 4,146 Z", DEEP)
    s.path("M300,122 Q270,176 210,186 Q250,150 262,118 Z", DEEP)
    s.ellipse(260, 78, 150, 18, "#FFFFFF", opacity=0.05)
    return str(s)


def far_school() -> str:
    """A loose school of small fish far off, all heading right."""
    s = K.Svg(384, 192)
    spots = [(40, 60), (96, 40), (150, 70), (70, 118), (130, 130), (200, 104), (250, 56), (300, 96), (220, 158),
             (330, 150), (180, 24), (350, 40)]
    for i, (x, y) in enumerate(spots):
        k = 0.8 + 0.3 * ((i * 37) % 5) / 4.0
        s.ellipse(x, y, 18 * k, 8 * k, DEEP)
        s.path(f"M{x - 16 * k:.1f},{y:.1f} l{-12 * k:.1f},{-8 * k:.1f} l0,{16 * k:.1f} Z", DEEP)
    return str(s)


def generate(src: Path, out: Path) -> int:
    env = Path(out) / "sprites" / "env"
    files = {"sea_snow": snow(), "sea_glow": glow(), "sea_shaft": shaft(), "far_whale": far_whale(),
             "far_school": far_school()}
    for name, svg in files.items():
        write(env / f"{name}.svg", svg)
    return len(files)
