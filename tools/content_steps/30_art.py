"""Content step: writes the game's sprites (generated and hand-drawn SVG) into the build's content folder."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "art"))


def run(src: Path, out: Path) -> None:
    import artbuild
    artbuild.build_all(Path(src), Path(out))
