"""Writes every sprite of the game into the build's content folder at its resource path.

Fish come from the fish generator, one per row of the per-area fish tables; rows that are not ordinary fish (sea
food, debris, festival items, chests, gatekeepers, the dragon) take a hand-drawn SVG from content/art/creatures,
chosen by content/art/items.json or by a word of their table name. Hand-drawn art under content/art/res/ is copied
to the same relative path. The other families (gear, hooks, UI, scenery, characters, customers) come from their
generators. A fault in one piece is logged and the rest still builds."""
from __future__ import annotations

import json
import re
import sys
import traceback
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import fishgen  # noqa: E402
import svgkit as K  # noqa: E402

GENERATED_TYPES = (1, 2)  # ordinary and festival fish are generated


def log(msg: str):
    print(f"art: {msg}", file=sys.stderr)


def silhouette_of(svg_text: str) -> str:
    """Every filled shape in the silhouette tone; outlines stay; highlights and glows disappear into it."""
    out = re.sub(r'fill="(?!none)[^"]*"', f'fill="{fishgen.SILHOUETTE}"', svg_text)
    out = re.sub(r'stop-color="[^"]*"', f'stop-color="{fishgen.SILHOUETTE}"', out)
    return out


def square_icon(svg_text: str, size: int = 256, margin: int = 16) -> str:
    """The drawing centred in a size x size document (for album icons of hand-drawn creatures)."""
    m = re.search(r'viewBox="([-\d.\s]+)"', svg_text)
    x, y, w, h = (float(v) for v in m.group(1).split()) if m else (0, 0, size, size)
    s = (size - 2 * margin) / max(w, h)
    tx = size / 2 - (x + w / 2) * s
    ty = size / 2 - (y + h / 2) * s
    defs = "".join(re.findall(r"<defs>.*?</defs>", svg_text, re.S))
    inner = re.sub(r"<defs>.*?</defs>", "", svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0], flags=re.S)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
            f'{defs}<g transform="translate({K.f(tx)} {K.f(ty)}) scale({s:.4f})">{inner}</g></svg>\n')


def pick_art(row: dict, items: dict, creatures: Path) -> Path | None:
    name = (row.get("name") or "").lower()
    choice = items.get("names", {}).get(name)
    # words only pick art for rows that are not fish: a "hurricane whale" is no can
    if choice is None and row.get("type") not in GENERATED_TYPES:
        for word, art in items.get("words", {}).items():
            if word in name:
                choice = art
                break
    if choice is None and name and (creatures / f"{name}.svg").exists():
        choice = name
    if choice is None:
        return None
    path = creatures / f"{choice}.svg"
    return path if path.exists() else None


def build_table_art(src: Path, out: Path) -> int:
    rows = fishgen.read_fish_tables(src / "csv")
    if not rows:
        log("no fish tables under csv/; generating the fallback list")
        rows = fishgen.fallback_rows()
    tuning = fishgen.load_overrides(src / "art" / "fish_params.json")
    items_path = src / "art" / "items.json"
    items = json.loads(items_path.read_text(encoding="utf-8")) if items_path.exists() else {}
    creatures = src / "art" / "creatures"
    count = 0
    for row in rows:
        try:
            art = pick_art(row, items, creatures)
            if art is None and row["type"] in GENERATED_TYPES:
                fishgen.generate_fish(row, tuning, out)
            elif art is not None:
                text = art.read_text(encoding="utf-8")
                for old, new in items.get("recolor", {}).get((row.get("name") or "").lower(), {}).items():
                    text = re.sub(re.escape(old), new, text, flags=re.I)
                area, fid = row["area"], row["id"]
                icon = fishgen.safe_name(row["icon"]) or str(fid)
                sprites = out / "sprites" / "fish" / str(area)
                fishgen.write(sprites / f"{fid}.svg", text)
                fishgen.write(sprites / f"{fid}_silhouette.svg", silhouette_of(text))
                idir = out / "Image" / "fish" / str(area) / str(row["type"])
                fishgen.write(idir / f"{icon}.svg", square_icon(text))
                fishgen.write(idir / f"{icon}_silhouette.svg", silhouette_of(square_icon(text)))
            else:
                log(f"no art for {row['area']}/{row['id']} '{row['name']}' (type {row['type']})")
                continue
            count += 1
        except Exception:  # one broken row must not stop the rest of the art
            log(f"fish {row.get('area')}/{row.get('id')} failed:\n{traceback.format_exc()}")
    return count


def copy_resources(src: Path, out: Path) -> int:
    root = src / "art" / "res"
    n = 0
    if root.is_dir():
        for path in sorted(root.rglob("*.svg")) + sorted(root.rglob("*.json")):
            fishgen.write(out / path.relative_to(root), path.read_text(encoding="utf-8"))
            n += 1
    return n


def build_all(src: Path, out: Path) -> None:
    n = build_table_art(src, out)
    c = copy_resources(src, out)
    g = 0
    import generators  # noqa: E402 (the families of sprites drawn in code)
    for gen in generators.ALL:
        try:
            g += gen(src, out)
        except Exception:
            log(f"{gen.__module__}.{gen.__name__} failed:\n{traceback.format_exc()}")
    print(f"art: {n} table sprites, {c} copied, {g} generated")
