"""Synthesises the game's music and sounds from the recipes in content/sound/ into 16-bit WAV files:
content/sound/music/X.json -> audio/music/X.wav and content/sound/sfx/X.json -> audio/sound/X.wav, so the
resource paths "audio/music/X" and "audio/sound/X" resolve. A clip is rendered again only when its recipe or
the synthesiser changed. A recipe that fails is reported on stderr and skipped; the other clips still build."""
import concurrent.futures
import hashlib
import json
import os
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent / "sound"
sys.path.insert(0, str(TOOLS))
import synth  # noqa: E402

FOLDERS = {"music": "music", "sfx": "sound"}


def _digest(recipe_path, synth_hash):
    return hashlib.sha1(synth_hash + recipe_path.read_bytes()).hexdigest()


def run(src: Path, out: Path):
    synth_hash = (TOOLS / "synth.py").read_bytes()
    audio = out / "audio"
    stamp_path = audio / ".recipes.json"
    try:
        stamps = json.loads(stamp_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        stamps = {}
    jobs = []
    for folder, target in FOLDERS.items():
        for recipe in sorted((src / "sound" / folder).glob("*.json")):
            wav = audio / target / (recipe.stem + ".wav")
            key = "%s/%s" % (target, recipe.stem)
            digest = _digest(recipe, synth_hash)
            if stamps.get(key) == digest and wav.exists():
                continue
            wav.parent.mkdir(parents=True, exist_ok=True)
            jobs.append((key, recipe, wav, digest))
    if not jobs:
        return
    failed = 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(len(jobs), os.cpu_count() or 2)) as pool:
        futures = {pool.submit(synth.render_file, str(r), str(w)): (k, r, d) for k, r, w, d in jobs}
        for future in concurrent.futures.as_completed(futures):
            key, recipe, digest = futures[future]
            try:
                s = future.result()
            except Exception as exc:  # a broken recipe must not stop the rest of the content build
                failed += 1
                stamps.pop(key, None)
                print("sound: %s: %s" % (recipe.relative_to(src), exc), file=sys.stderr)
                continue
            stamps[key] = digest
            print("sound: audio/%s %.2f s peak %.2f rms %.3f" % (key, s["seconds"], s["peak"], s["rms"]))
    audio.mkdir(parents=True, exist_ok=True)
    stamp_path.write_text(json.dumps(stamps, indent=1, sort_keys=True), encoding="utf-8")
    if failed:
        print("sound: %d recipe(s) failed" % failed, file=sys.stderr)
