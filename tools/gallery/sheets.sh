#!/bin/sh
# Builds the art into a scratch folder and renders one contact sheet per sprite family into OUT (default
# build-art/sheets). Open the PNGs to review; each has a .txt listing which file is in which numbered cell.
set -e
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT=${1:-$ROOT/build-art/sheets}
ART=$OUT/content
mkdir -p "$OUT"
g++ -std=c++20 -O2 "$ROOT/tools/gallery/gallery.cpp" -o "$OUT/gallery" $(pkg-config --cflags --libs sdl2 SDL2_image)
python3 "$ROOT/tools/art/fishgen.py" --content "$ROOT/content" --out "$ART" --previews "$OUT/previews" >/dev/null
python3 -c "import sys; sys.path.insert(0, '$ROOT/tools/art'); import artbuild; from pathlib import Path; artbuild.build_all(Path('$ROOT/content'), Path('$ART'))"
G=$OUT/gallery
$G "$ART/sprites/fish" "$OUT/fish_swim.png" --cell 160 --cols 12 --skip _silhouette
$G "$ART/Image/fish" "$OUT/fish_icons.png" --cell 128 --cols 14 --skip _silhouette
$G "$ART/Image/fish" "$OUT/fish_silhouettes.png" --cell 96 --cols 16 --match _silhouette
$G "$OUT/previews" "$OUT/scrape_models.png" --cell 200 --cols 10
$G "$ART/Image" "$OUT/gear_and_props.png" --cell 110 --cols 16 --skip fish/
$G "$ART/ui" "$OUT/ui.png" --cell 120 --cols 12
$G "$ART/sprites/skin" "$OUT/characters.png" --cell 110 --cols 15
$G "$ART/sprites/customer" "$OUT/customers.png" --cell 120 --cols 12
$G "$ART/sprites" "$OUT/world.png" --cell 120 --cols 12 --match /env/
$G "$ART/sprites" "$OUT/boats_stations_hooks.png" --cell 120 --cols 12 --skip /fish/ --skip /customer/ --skip /skin/ --skip /env/ --skip /scrape/
