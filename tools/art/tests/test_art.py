"""Checks of the art pipeline: run with  python3 -m unittest discover -s tools/art/tests"""
import json
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
ROOT = ART.parents[1]
sys.path.insert(0, str(ART))
import artbuild  # noqa: E402
import fishgen  # noqa: E402
import svgkit as K  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
FORBIDDEN = {"text", "use", "clipPath", "mask", "filter", "image", "pattern"}


def lint_svg(text: str) -> list[str]:
    """What SDL_image's rasteriser would draw wrongly or not at all."""
    problems = []
    root = ET.fromstring(text)
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag in FORBIDDEN:
            problems.append(f"<{tag}> is not supported")
        if tag in ("linearGradient", "radialGradient") and el.get("gradientUnits") != "userSpaceOnUse":
            for attr in ("x1", "y1", "x2", "y2", "cx", "cy", "r"):
                v = el.get(attr)
                if v is not None and not v.endswith("%"):
                    problems.append(f"gradient {attr}={v} without % renders flat")
        for attr in ("fill", "stroke"):
            m = re.match(r"url\(#([^)]+)\)", el.get(attr) or "")
            if m and m.group(1) not in ids:
                problems.append(f"{attr} refers to missing #{m.group(1)}")
    return problems


class BuiltContent(unittest.TestCase):
    """One full build of the art from the repository's content, shared by the checks below."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = Path(cls.tmp.name)
        artbuild.build_all(ROOT / "content", cls.out)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_svg_is_drawable_by_the_game(self):
        files = sorted(self.out.rglob("*.svg")) + sorted((ROOT / "content" / "art").rglob("*.svg"))
        self.assertGreater(len(files), 100)
        bad = {str(f): p for f in files if (p := lint_svg(f.read_text(encoding="utf-8")))}
        self.assertEqual(bad, {})

    def test_every_fish_row_has_its_sprites_at_the_resource_paths(self):
        rows = fishgen.read_fish_tables(ROOT / "content" / "csv") or fishgen.fallback_rows()
        missing = []
        for r in rows:
            if r["type"] in (1, 2, 3, 4, 5):
                for rel in (f"sprites/fish/{r['area']}/{r['id']}.svg", f"Image/fish/{r['area']}/{r['type']}/{r['icon']}.svg",
                            f"Image/fish/{r['area']}/{r['type']}/{r['icon']}_silhouette.svg"):
                    if not (self.out / rel).exists():
                        missing.append(rel)
        self.assertEqual(missing, [])

    def test_gear_icons_exist_for_every_tier_in_the_tables(self):
        paths = {"Knife": "Image/knife/dao_{}", "Rod": "Image/rod/yugan_{}", "Hook": "Image/hook/yugou_{}",
                 "HookMat": "Image/hookMat/cailiao_{}", "Sinker": "Image/sinker/yuzhui_{}", "Light": "Image/light/zhaomin_{}"}
        missing = []
        for table in (ROOT / "content" / "csv").glob("*/*Config_*.csv"):
            kind = table.stem.rsplit("Config_", 1)[0]
            if kind in paths:
                for line in table.read_text(encoding="utf-8").splitlines()[1:]:
                    cells = line.split(",")
                    if len(cells) > 1 and cells[1].strip():
                        rel = paths[kind].format(cells[1].strip()) + ".svg"
                        if not (self.out / rel).exists():
                            missing.append(rel)
        self.assertEqual(sorted(set(missing)), [])


class FishGenerator(unittest.TestCase):
    def test_same_id_same_fish_and_ids_differ(self):
        a = fishgen.swim_svg(fishgen.make_params(0, 11001))
        self.assertEqual(a, fishgen.swim_svg(fishgen.make_params(0, 11001)))
        looks = {fishgen.swim_svg(fishgen.make_params(0, i)) for i in range(11001, 11011)}
        self.assertEqual(len(looks), 10)
        self.assertNotEqual(a, fishgen.swim_svg(fishgen.make_params(1, 11001)))

    def test_nose_points_right(self):
        p = fishgen.make_params(2, 31003)
        geo = fishgen.build(p)
        ex = geo["eye"][0]
        x0, _, x1, _ = K.bbox(geo["body"])
        self.assertGreater(ex, (x0 + x1) / 2, "the eye sits in the front half")
        self.assertLess(min(q[0] for q in geo["tail"]), x0, "the tail trails to the left")

    def test_scale_mask_cells_lie_on_the_body_and_off_the_eye(self):
        for area, fid in ((0, 11005), (1, 21002), (3, 41006)):
            p = fishgen.make_params(area, fid)
            geo = fishgen.build(p)
            _, _, mask, _ = fishgen.scrape_parts(p, 40)
            fit_s = mask["cell"]
            ox, oy = mask["origin"]
            # mask coordinates are SVG units: map the outline with the sprite's own fit
            x0, y0, x1, y1 = fishgen.extent(geo)
            s = (fishgen.SWIM_W - 2 * fishgen.SWIM_STROKE) / (x1 - x0)
            h = mask["viewBox"][3]
            fit = fishgen.Fit(s, fishgen.SWIM_STROKE - x0 * s, h / 2 - (y0 + y1) / 2 * s)
            outline = fit.pts(geo["body"])
            ex, ey = fit.pt(geo["eye"][:2])
            er = geo["eye"][2] * s
            n = 0
            for r, row in enumerate(mask["cells"]):
                self.assertEqual(len(row), mask["cols"])
                for c, ch in enumerate(row):
                    centre = (ox + (c + 0.5) * fit_s, oy + (r + 0.5) * fit_s)
                    if ch == "#":
                        n += 1
                        self.assertTrue(K.point_in_polygon(centre, outline), (area, fid, r, c))
                        self.assertGreater((centre[0] - ex) ** 2 + (centre[1] - ey) ** 2, er * er)
                        self.assertRegex(mask["tint"][r][c], r"^#[0-9A-F]{6}$")
                    else:
                        self.assertIsNone(mask["tint"][r][c])
            self.assertEqual(n, mask["count"])
            self.assertLess(abs(n - 40), 12, "the grid size is searched toward the wanted scale count")

    def test_tuning_file_presets_and_pins(self):
        tuning = {"keywords": {"eel": {"tail": {"type": "point"}, "body": {"aspect": 0.25}}},
                  "fish": {"0/7": {"body": {"aspect": 0.5}, "palette": {"base": "#123456"}}}}
        eel = fishgen.make_params(0, 7, 0, fishgen.tuning_for({"area": 0, "id": 7, "name": "glassyeel"}, tuning))
        self.assertEqual(eel["tail"]["type"], "point")
        self.assertEqual(eel["body"]["aspect"], 0.5, "a fish's own entry beats its keyword preset")
        self.assertEqual(eel["palette"]["base"], "#123456")
        plain = fishgen.make_params(0, 8, 0, fishgen.tuning_for({"area": 0, "id": 8, "name": "bass"}, tuning))
        self.assertEqual(plain, fishgen.make_params(0, 8), "untuned fish keep their seeded look")


class ArtChoice(unittest.TestCase):
    def test_rows_get_the_right_drawing(self):
        items = json.loads((ROOT / "content/art/items.json").read_text(encoding="utf-8"))
        creatures = ROOT / "content/art/creatures"
        cases = [  # (name, type, expected drawing or None for the fish generator)
            ("hurricanewhale", 1, None),   # "can" inside a fish's name must not make it a can
            ("vampiresquidfish", 1, None),
            ("seadragon", 1, "seadragon"),
            ("gatelion", 1, "gatelion"),
            ("deepcan", 3, "can"),
            ("ventcrab", 3, "crab"),
            ("dragonscalechest", 5, "dragonscalechest"),
            ("", 3, None),
        ]
        for name, ftype, want in cases:
            got = artbuild.pick_art({"name": name, "type": ftype}, items, creatures)
            self.assertEqual(got.stem if got else None, want, name)


class TableReading(unittest.TestCase):
    def write_table(self, root: Path, area: int, text: str):
        d = root / "csv" / str(area)
        d.mkdir(parents=True)
        (d / f"FishConfig_{area}.csv").write_bytes(text.encode("utf-8"))

    def test_rows_prefixed_cells_and_skips(self):
        with tempfile.TemporaryDirectory() as t:
            root = Path(t)
            self.write_table(root, 2, "id,type,name,rarity,star,hp,scaleCount,d,size,icon\r\n"
                                      "31001,1_fish,herring,3_legendary,1,1,170,1,0.7,31001\r\n"
                                      ",1_fish,nobody,0,1,1,1,1,1,x\r\n\r\n"
                                      "31002,3_seafood,crab,0,1,1,0,1,1,crabicon\r\n")
            rows = fishgen.read_fish_tables(root / "csv")
            self.assertEqual([(r["id"], r["type"], r["rarity"], r["icon"]) for r in rows],
                             [(31001, 1, 3, "31001"), (31002, 3, 0, "crabicon")])

    def test_icon_names_from_tables_never_escape_the_folder(self):
        for bad in ("../../evil", "a/b", "..", "", "c:\\x"):
            self.assertIsNone(fishgen.safe_name(bad))
        with tempfile.TemporaryDirectory() as t:
            out = Path(t) / "out"
            fishgen.generate_fish({"area": 0, "id": 5, "type": 1, "name": "x", "rarity": 0, "icon": "../../evil"}, {}, out)
            self.assertTrue((out / "Image/fish/0/1/5.svg").exists())
            self.assertFalse(any(p.name.startswith("evil") for p in Path(t).rglob("*")))

    def test_no_tables_and_a_broken_tuning_file_still_build(self):
        with tempfile.TemporaryDirectory() as t:
            src, out = Path(t) / "content", Path(t) / "out"
            (src / "art").mkdir(parents=True)
            (src / "art" / "fish_params.json").write_text("{ not json", encoding="utf-8")
            artbuild.build_all(src, out)
            a, fid, _, _ = fishgen.FALLBACK[0]
            self.assertTrue((out / f"sprites/fish/{a}/{fid}.svg").exists())
            self.assertTrue((out / "ui/slices.json").exists())


class Lint(unittest.TestCase):
    def test_lint_catches_what_the_rasteriser_cannot_draw(self):
        cases = {
            '<svg xmlns="http://www.w3.org/2000/svg"><text>x</text></svg>': "not supported",
            '<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="a" x1="0" x2="1"/></defs></svg>': "renders flat",
            '<svg xmlns="http://www.w3.org/2000/svg"><rect fill="url(#nope)"/></svg>': "missing",
        }
        for text, needle in cases.items():
            self.assertTrue(any(needle in p for p in lint_svg(text)), text)
        self.assertEqual(lint_svg('<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="a" x1="0%" x2="100%"/></defs><rect fill="url(#a)"/></svg>'), [])


if __name__ == "__main__":
    unittest.main()
