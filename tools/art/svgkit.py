"""Small drawing kit shared by the art generators: colours, polygons and an SVG writer.

Everything here produces SVG that SDL_image's rasteriser draws correctly: paths, circles, ellipses, rects and
polygons; gradients with percentage coordinates only; no text, use, clip paths, masks or filters. Shapes that must
stay inside another shape (stripes, shading) are cut with polygon clipping here instead of a clip path."""
from __future__ import annotations

import colorsys
import math

OUTLINE = "#1B2A41"
RARITY = ["#FFFFFF", "#0080FF", "#FF00FF", "#FFB300", "#FF0000"]


# ---------------------------------------------------------------- colours
def rgb(hexcol: str) -> tuple[float, float, float]:
    h = hexcol.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexof(c) -> str:
    return "#" + "".join(f"{max(0, min(255, round(v * 255))):02X}" for v in c)


def mix(a: str, b: str, t: float) -> str:
    ca, cb = rgb(a), rgb(b)
    return hexof(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def lighten(c: str, t: float = 0.35) -> str:
    return mix(c, "#FFFFFF", t)


def darken(c: str, t: float = 0.3) -> str:
    # Shadows lean toward navy rather than grey so they sit with the outline colour.
    return mix(c, "#1B2A41", t)


def hsv(h: float, s: float, v: float) -> str:
    return hexof(colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v))))


# ---------------------------------------------------------------- geometry
def cubic(p0, p1, p2, p3, n=16):
    """Points of a cubic Bezier, p0 excluded, p3 included."""
    out = []
    for i in range(1, n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def point_in_polygon(pt, poly) -> bool:
    x, y = pt
    inside = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if xc > x:
                inside = not inside
    return inside


def clip_polygon(subject, clip):
    """Sutherland-Hodgman: subject (any simple polygon) cut by a convex, counter-clockwise-or-clockwise clip polygon."""
    def orient(poly):
        a = 0.0
        for i in range(len(poly)):
            x1, y1 = poly[i]
            x2, y2 = poly[(i + 1) % len(poly)]
            a += x1 * y2 - x2 * y1
        return 1 if a > 0 else -1

    sgn = orient(clip)
    out = list(subject)
    for i in range(len(clip)):
        if not out:
            break
        a, b = clip[i], clip[(i + 1) % len(clip)]

        def inside(p):
            return sgn * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

        def cross(p, q):
            dx1, dy1 = q[0] - p[0], q[1] - p[1]
            dx2, dy2 = b[0] - a[0], b[1] - a[1]
            den = dx1 * dy2 - dy1 * dx2
            if abs(den) < 1e-12:
                return q
            t = ((a[0] - p[0]) * dy2 - (a[1] - p[1]) * dx2) / den
            return (p[0] + t * dx1, p[1] + t * dy1)

        src, out = out, []
        for j in range(len(src)):
            cur, prev = src[j], src[j - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
    return out


def rect_poly(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def band_poly(cx, width, slant, y0, y1):
    """A vertical band centred on cx at mid-height, leaning by slant (x shift per unit of y)."""
    ym = (y0 + y1) / 2
    h = width / 2
    return [(cx - h + slant * (y0 - ym), y0), (cx + h + slant * (y0 - ym), y0),
            (cx + h + slant * (y1 - ym), y1), (cx - h + slant * (y1 - ym), y1)]


def scale_poly(poly, sx, sy, dy=0.0):
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy + dy) for x, y in poly]


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def f(v: float) -> str:
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def poly_d(poly, close=True) -> str:
    if not poly:
        return ""
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in poly)
    return d + ("Z" if close else "")


def smooth_d(poly) -> str:
    """Closed Catmull-Rom curve through the points, written as cubic Beziers."""
    n = len(poly)
    d = f"M{f(poly[0][0])},{f(poly[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = poly[i - 1], poly[i], poly[(i + 1) % n], poly[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}"
    return d + "Z"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- document
class Svg:
    """Collects elements and gradients; str() gives the document."""

    def __init__(self, w: float, h: float, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs: list[str] = []
        self.body: list[str] = []
        self._n = 0

    def _id(self, stem):
        self._n += 1
        return f"{stem}{self._n}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%") -> str:
        gid = self._id("g")
        st = "".join(f'<stop offset="{f(o * 100)}%" stop-color="{c}"' +
                     (f' stop-opacity="{f(a)}"' if a < 1 else "") + "/>" for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%") -> str:
        gid = self._id("r")
        st = "".join(f'<stop offset="{f(o * 100)}%" stop-color="{c}"' +
                     (f' stop-opacity="{f(a)}"' if a < 1 else "") + "/>" for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{st}</radialGradient>')
        return f"url(#{gid})"

    def add(self, el: str):
        self.body.append(el)

    def path(self, d, fill="none", stroke=None, sw=None, opacity=None, extra=""):
        if not d:
            return
        a = f'<path d="{d}" fill="{fill}"'
        a += _stroke(stroke, sw)
        if opacity is not None:
            a += f' opacity="{f(opacity) if opacity >= 0.1 else round(opacity, 2)}"'
        self.add(a + f"{extra}/>")

    def poly(self, pts, fill, stroke=None, sw=None, opacity=None, smooth=False):
        if len(pts) >= 3:
            self.path(smooth_d(pts) if smooth else poly_d(pts), fill, stroke, sw, opacity)

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, opacity=None):
        a = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"' + _stroke(stroke, sw)
        if opacity is not None:
            a += f' opacity="{round(opacity, 2)}"'
        self.add(a + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None, rot=None):
        a = f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"' + _stroke(stroke, sw)
        if opacity is not None:
            a += f' opacity="{round(opacity, 2)}"'
        if rot:
            a += f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"'
        self.add(a + "/>")

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=None, opacity=None):
        a = f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}"' + _stroke(stroke, sw)
        if opacity is not None:
            a += f' opacity="{round(opacity, 2)}"'
        self.add(a + "/>")

    def group(self, inner: list[str], transform: str):
        self.add(f'<g transform="{transform}">' + "".join(inner) + "</g>")

    def __str__(self):
        vb = " ".join(f(v) for v in self.vb)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" viewBox="{vb}">'
                + defs + "\n" + "\n".join(self.body) + "\n</svg>\n")


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1.0
        else:
            yield s


def _stroke(stroke, sw):
    if not stroke:
        return ""
    return f' stroke="{stroke}" stroke-width="{f(sw or 3)}" stroke-linejoin="round" stroke-linecap="round"'
