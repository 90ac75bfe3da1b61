"""Builds the language data file the game reads ("LocalizationKorvu/languageData") from the human-editable text
sources in content/localization/*.tsv.

Source format (UTF-8, tab-separated): lines starting with "#" and blank lines are ignored; the first other line of
every file is the header "key<TAB><language>..." and must be the same in all files; every further line is a key and
one text per language. "\\n" in a text is a line break. Keys are stored the way the game looks them up: spaces
removed, lower case.

Output format: lines separated by "\\n"; the header "key,<language>,..." and then one line per key with every text
as Base64 of its UTF-8 bytes, so texts may hold commas and line breaks.

A duplicate key, a line with more texts than languages or files with different headers stop the build with the
file and line; a missing text is reported and written empty.
"""
import base64
import sys
from pathlib import Path

OUTPUT = Path("LocalizationKorvu") / "languageData.txt"


class TextSourceError(Exception):
    pass


def normalise_key(key: str) -> str:
    return key.replace(" ", "").lower()


def unescape(text: str) -> str:
    return text.replace("\\n", "\n")


def read_sources(folder: Path):
    """Returns (languages, entries) with entries a list of (key, [text per language], where)."""
    languages = None
    entries = []
    seen = {}
    for path in sorted(folder.glob("*.tsv")):
        header = None
        for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            line = raw.rstrip("\r")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = line.split("\t")
            where = f"{path.name}:{number}"
            if header is None:
                header = [c.strip() for c in cells]
                if languages is None:
                    languages = header[1:]
                elif header[1:] != languages:
                    raise TextSourceError(f"{where}: header {header} differs from the other files' {languages}")
                continue
            key = normalise_key(cells[0])
            if not key:
                raise TextSourceError(f"{where}: empty key")
            if len(cells) - 1 > len(languages):
                raise TextSourceError(f"{where}: {len(cells) - 1} texts for {len(languages)} languages")
            if key in seen:
                raise TextSourceError(f"{where}: key '{key}' already defined at {seen[key]}")
            seen[key] = where
            texts = [unescape(c) for c in cells[1:]] + [""] * (len(languages) - (len(cells) - 1))
            entries.append((key, texts, where))
    if languages is None:
        raise TextSourceError(f"no text sources in {folder}")
    return languages, entries


def encode(languages, entries) -> str:
    lines = [",".join(["key"] + languages)]
    for key, texts, _ in entries:
        lines.append(",".join([key] + [base64.b64encode(t.encode("utf-8")).decode("ascii") for t in texts]))
    return "\n".join(lines) + "\n"


def run(src: Path, out: Path) -> None:
    try:
        languages, entries = read_sources(src / "localization")
    except TextSourceError as err:
        raise SystemExit(f"language data: {err}")
    for key, texts, where in entries:
        for language, text in zip(languages, texts):
            if not text:
                print(f"language data: {where}: '{key}' has no {language} text", file=sys.stderr)
    target = out / OUTPUT
    target.parent.mkdir(parents=True, exist_ok=True)
    data = encode(languages, entries)
    if not target.exists() or target.read_text(encoding="utf-8") != data:
        target.write_text(data, encoding="utf-8")
