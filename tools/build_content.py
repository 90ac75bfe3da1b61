#!/usr/bin/env python3
"""Builds the game's content: copies content/ to the build folder, then runs every step in tools/content_steps/
in name order. Each step module has run(src: Path, out: Path) and may read what earlier steps wrote to out."""
import argparse
import importlib.util
import shutil
import sys
from pathlib import Path


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    src, out = Path(args.src), Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for path in src.rglob("*"):
        if path.is_file() and path.name != "CMakeLists.txt":
            dest = out / path.relative_to(src)
            dest.parent.mkdir(parents=True, exist_ok=True)
            if not dest.exists() or dest.stat().st_mtime < path.stat().st_mtime or dest.stat().st_size != path.stat().st_size:
                shutil.copy2(path, dest)
    steps = sorted((Path(__file__).parent / "content_steps").glob("*.py"))
    for step in steps:
        if step.name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location(step.stem, step)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        module.run(src, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
