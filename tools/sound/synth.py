#!/usr/bin/env python3
"""Kelpline's sound synthesiser: turns a JSON recipe into mono 16-bit 44.1 kHz samples.

A recipe is either a sound ("kind": "sound", a list of timed events) or a music loop ("kind": "music", tracks of
notes played by named voices at a tempo). A voice is a stack of layers (oscillator, pitch ratio, envelope, sweep,
vibrato, filter) or a plucked string. Everything is seeded, so a recipe always renders to the same samples.

Loops ("loop": true, always for music) are mixed on a circle: a note ringing past the end continues at the start
and the echo runs round the circle too, so the last sample joins the first as smoothly as any two neighbours.

    synth.py RECIPE.json OUT.wav     render one recipe
    synth.py --stats FILE.wav ...    print duration, peak and RMS of WAV files
"""
import json
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TAU = 2.0 * math.pi

NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class RecipeError(ValueError):
    """A recipe that cannot be rendered; the message names the place."""


# ---------------------------------------------------------------------------------------------------------------
# Pitches


def note_to_hz(name):
    """'A4' -> 440.0; accepts sharps and flats ('F#3', 'Bb5') or a number of hertz."""
    if isinstance(name, (int, float)):
        return float(name)
    text = name.strip()
    if not text or text[0].upper() not in NOTE_STEPS:
        raise RecipeError("bad note name %r" % name)
    step = NOTE_STEPS[text[0].upper()]
    rest = text[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    try:
        octave = int(rest)
    except ValueError:
        raise RecipeError("bad note name %r" % name) from None
    midi = 12 * (octave + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# ---------------------------------------------------------------------------------------------------------------
# Envelopes and oscillators


def envelope(env, gate, length):
    """ADSR gain curve of `length` samples for a note held `gate` samples. Attack is linear, decay and release are
    exponential (decay reaches the sustain level within about 1 % at `d`), and the release ends exactly at zero.
    A percussive envelope (sustain 0) always rings through its decay, however short the note."""
    a = max(1, int(env.get("a", 0.005) * RATE))
    d = max(1, int(env.get("d", 0.1) * RATE))
    s = float(env.get("s", 0.0))
    r = max(1, int(env.get("r", 0.05) * RATE))
    if s <= 0.0:
        gate = max(gate, a + d)
    out = [0.0] * length
    k_d = math.log(100.0) / d
    level = 0.0
    for i in range(min(gate, length)):
        if i < a:
            level = i / a
        else:
            level = s + (1.0 - s) * math.exp(-(i - a) * k_d)
        out[i] = level
    start = level
    k_r = math.log(1000.0) / r
    for j in range(length - gate if length > gate else 0):
        if j >= r:
            break
        fade = 1.0 - j / r
        out[gate + j] = start * math.exp(-j * k_r) * fade
    return out


def _poly_blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def oscillator(kind, freqs, rng):
    """Samples of one oscillator following the per-sample frequency list `freqs` (Hz). Saw and square are
    band-limited with PolyBLEP so bright voices stay free of aliasing."""
    n = len(freqs)
    out = [0.0] * n
    phase = 0.0
    if kind == "noise":
        return [rng.uniform(-1.0, 1.0) for _ in range(n)]
    for i in range(n):
        dt = freqs[i] / RATE
        if kind == "sine":
            v = math.sin(TAU * phase)
        elif kind == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        elif kind == "saw":
            v = 2.0 * phase - 1.0 - _poly_blep(phase, dt)
        elif kind == "square":
            v = (1.0 if phase < 0.5 else -1.0) + _poly_blep(phase, dt) - _poly_blep((phase + 0.5) % 1.0, dt)
        else:
            raise RecipeError("unknown oscillator %r" % kind)
        out[i] = v
        phase += dt
        phase -= math.floor(phase)
    return out


def frequency_curve(base, n, sweep=None, vibrato=None):
    """Per-sample frequency: an optional exponential or linear sweep from `base` to sweep['to'] (Hz) or
    base * sweep['ratio'] over sweep['time'] seconds, with optional vibrato (rate Hz, depth cents)."""
    freqs = [base] * n
    if sweep:
        target = float(sweep["to"]) if "to" in sweep else base * float(sweep.get("ratio", 1.0))
        steps = max(1, int(float(sweep.get("time", n / RATE)) * RATE))
        linear = sweep.get("curve", "exp") == "linear"
        for i in range(n):
            x = min(1.0, i / steps)
            freqs[i] = base + (target - base) * x if linear else base * (target / base) ** x
    if vibrato:
        rate = float(vibrato.get("rate", 5.0))
        depth = float(vibrato.get("depth", 10.0)) / 1200.0
        delay = int(float(vibrato.get("delay", 0.0)) * RATE)
        for i in range(delay, n):
            freqs[i] *= 2.0 ** (depth * math.sin(TAU * rate * (i - delay) / RATE))
    return freqs


# ---------------------------------------------------------------------------------------------------------------
# Filters


def _cutoffs(spec, n):
    start = float(spec.get("cutoff", 1000.0))
    end = float(spec.get("to", start))
    if end == start:
        return None, start
    time = max(1, int(float(spec.get("time", n / RATE)) * RATE))
    return [start * (end / start) ** min(1.0, i / time) for i in range(n)], start


def lowpass(x, cutoff, to=None, time=None):
    """One-pole low-pass at `cutoff` Hz, optionally swept exponentially to `to` Hz over `time` seconds."""
    return apply_filter(x, {"type": "lowpass", "cutoff": cutoff, "to": to if to else cutoff,
                            "time": time if time else len(x) / RATE})


def highpass(x, cutoff):
    return apply_filter(x, {"type": "highpass", "cutoff": cutoff})


def bandpass(x, centre, q=2.0):
    return apply_filter(x, {"type": "bandpass", "cutoff": centre, "q": q})


def apply_filter(x, spec):
    """Filters a list of samples. Types: one-pole "lowpass" and "highpass", and a two-pole "bandpass" (resonant,
    constant peak gain, quality factor "q"). "cutoff" may sweep to "to" over "time" seconds."""
    kind = spec.get("type", "lowpass")
    n = len(x)
    curve, fc = _cutoffs(spec, n)
    out = [0.0] * n
    if kind in ("lowpass", "highpass"):
        y = 0.0
        a = 1.0 - math.exp(-TAU * fc / RATE)
        for i in range(n):
            if curve is not None:
                a = 1.0 - math.exp(-TAU * curve[i] / RATE)
            y += a * (x[i] - y)
            out[i] = y if kind == "lowpass" else x[i] - y
        return out
    if kind == "bandpass":
        q = float(spec.get("q", 2.0))
        x1 = x2 = y1 = y2 = 0.0
        coeffs = None
        for i in range(n):
            if coeffs is None or curve is not None:
                f = curve[i] if curve is not None else fc
                w = TAU * min(f, RATE * 0.45) / RATE
                alpha = math.sin(w) / (2.0 * q)
                a0 = 1.0 + alpha
                coeffs = (alpha / a0, -alpha / a0, -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0)
            b0, b2, a1, a2 = coeffs
            y = b0 * x[i] + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1 = x1, x[i]
            y2, y1 = y1, y
            out[i] = y
        return out
    raise RecipeError("unknown filter %r" % kind)


# ---------------------------------------------------------------------------------------------------------------
# Voices


def pluck(freq, length, rng, decay=0.996, bright=0.6):
    """A plucked string (Karplus-Strong with an all-pass for exact tuning). `bright` 0..1 shapes the pick noise,
    `decay` is the loop gain per period (closer to 1 rings longer)."""
    period = RATE / freq
    n_delay = max(2, int(period - 0.6))
    frac = period - 0.5 - n_delay
    c = (1.0 - frac) / (1.0 + frac)
    burst = [rng.uniform(-1.0, 1.0) for _ in range(n_delay)]
    burst = lowpass(burst, 300.0 + 9000.0 * bright)
    mean = sum(burst) / n_delay
    buf = [v - mean for v in burst]
    out = [0.0] * length
    prev = 0.0
    ap_x = ap_y = 0.0
    idx = 0
    for i in range(length):
        cur = buf[idx]
        out[i] = cur
        avg = decay * 0.5 * (cur + prev)
        prev = cur
        ap = c * avg + ap_x - c * ap_y
        ap_x, ap_y = avg, ap
        buf[idx] = ap
        idx += 1
        if idx == n_delay:
            idx = 0
    return out


def voice_length(voice, dur):
    """Samples a note of `dur` seconds occupies, release included."""
    longest = dur + float(voice.get("tail", 0.0))
    for layer in voice.get("layers", []):
        env = layer.get("env", {})
        held = dur
        if float(env.get("s", 0.0)) <= 0.0:
            held = max(dur, float(env.get("a", 0.005)) + float(env.get("d", 0.1)))
        longest = max(longest, held + float(env.get("r", 0.05)))
    if "pluck" in voice:
        longest = max(longest, dur + float(voice["pluck"].get("ring", 0.6)))
    return int(longest * RATE) + 2


def render_voice(voice, freq, dur, vel, rng):
    """One note of a voice: `freq` Hz held for `dur` seconds at velocity `vel` (0..1)."""
    length = voice_length(voice, dur)
    gate = int(dur * RATE)
    mix = [0.0] * length
    if "pluck" in voice:
        p = voice["pluck"]
        tone = pluck(freq, length, rng, float(p.get("decay", 0.996)), float(p.get("bright", 0.6)))
        env = envelope({"a": 0.001, "d": 10.0, "s": 1.0, "r": float(p.get("ring", 0.6))}, gate, length)
        g = float(p.get("gain", 1.0))
        mix = [t * e * g for t, e in zip(tone, env)]
    for layer in voice.get("layers", []):
        base = freq * float(layer.get("ratio", 1.0)) * 2.0 ** (float(layer.get("detune", 0.0)) / 1200.0)
        if "freq" in layer:
            base = note_to_hz(layer["freq"])
        freqs = frequency_curve(base, length, layer.get("sweep"), layer.get("vibrato"))
        tone = oscillator(layer.get("osc", "sine"), freqs, rng)
        if "filter" in layer:
            tone = apply_filter(tone, layer["filter"])
        env = envelope(layer.get("env", {}), gate, length)
        g = float(layer.get("gain", 1.0))
        for i in range(length):
            mix[i] += tone[i] * env[i] * g
    if "filter" in voice:
        mix = apply_filter(mix, voice["filter"])
    g = float(voice.get("gain", 1.0)) * vel
    return [v * g for v in mix]


# ---------------------------------------------------------------------------------------------------------------
# Sequencer


def parse_notes(text, default_vel=1.0):
    """Parses a note line into (beat, [pitches Hz], beats, velocity) tuples.

    Tokens are separated by spaces (a track may give its line as a list of strings, one per phrase); '|' marks bars and is ignored. A token is 'r' (rest) or pitches joined by '+'
    ('C4+E4+G4'), then optionally ':beats' (default: the previous token's length, first 1) and '@velocity'."""
    events = []
    beat = 0.0
    length = 1.0
    for token in text.split():
        if token == "|":
            continue
        vel = default_vel
        body = token
        if "@" in body:
            body, v = body.split("@", 1)
            try:
                vel = float(v)
            except ValueError:
                raise RecipeError("bad velocity in %r" % token) from None
        if ":" in body:
            body, b = body.split(":", 1)
            try:
                length = float(b)
            except ValueError:
                raise RecipeError("bad length in %r" % token) from None
        if length <= 0:
            raise RecipeError("note length must be positive in %r" % token)
        if body not in ("r", "-"):
            events.append((beat, [note_to_hz(p) for p in body.split("+")], length, vel))
        beat += length
    return events, beat


def mix_into(buf, samples, offset, wrap):
    """Adds `samples` to `buf` at `offset`; on a loop the overflow wraps to the start, otherwise it is dropped."""
    total = len(buf)
    pos = offset % total if wrap else offset
    i = 0
    n = len(samples)
    while i < n and pos < total:
        count = min(n - i, total - pos)
        buf[pos:pos + count] = [a + b for a, b in zip(buf[pos:pos + count], samples[i:i + count])]
        i += count
        pos = 0 if wrap else total
    return buf


def echo(buf, delay, feedback, mix, damp, wrap):
    """A damped feedback echo. On a loop the delay line runs round the buffer twice so the tail that would cross
    the end is already present at the start."""
    d = max(1, int(delay * RATE))
    n = len(buf)
    a = 1.0 - math.exp(-TAU * damp / RATE)
    line = [0.0] * n
    lp = 0.0
    passes = 2 if wrap else 1
    for _ in range(passes):
        for i in range(n):
            j = i - d
            if j >= 0:
                back = line[j]
            elif wrap:
                back = line[j + n]
            else:
                back = 0.0
            lp += a * (back - lp)
            line[i] = buf[i] + feedback * lp
    return [x + mix * (y - x) for x, y in zip(buf, line)]


def resolve_voice(recipe, name_or_spec, where):
    if isinstance(name_or_spec, dict):
        return name_or_spec
    voices = recipe.get("voices", {})
    if name_or_spec not in voices:
        raise RecipeError("%s: unknown voice %r" % (where, name_or_spec))
    return voices[name_or_spec]


class _NoteCache:
    """Renders each distinct (voice, pitch, length, velocity) once; music repeats itself a lot."""

    def __init__(self, seed):
        self.seed = seed
        self.notes = {}

    def get(self, voice_key, voice, freq, dur, vel):
        key = (voice_key, round(freq, 3), round(dur, 5), round(vel, 4))
        if key not in self.notes:
            rng = random.Random("%s|%s" % (self.seed, key))
            self.notes[key] = render_voice(voice, freq, dur, vel, rng)
        return self.notes[key]


def render_music(recipe):
    tempo = float(recipe["tempo"])
    per_bar = float(recipe.get("beats_per_bar", 4))
    bars = int(recipe["bars"])
    beat_s = 60.0 / tempo
    total_beats = per_bar * bars
    length = int(round(total_beats * beat_s * RATE))
    buf = [0.0] * length
    seed = recipe.get("seed", 1)
    cache = _NoteCache(seed)
    rng = random.Random(seed)
    for t, track in enumerate(recipe.get("tracks", [])):
        where = "track %d" % t
        voice_name = track.get("voice")
        voice = resolve_voice(recipe, voice_name, where)
        gain = float(track.get("gain", 1.0))
        gate = float(track.get("gate", 1.0))
        if "scatter" in track:
            sc = track["scatter"]
            pitches = [note_to_hz(p) for p in sc["notes"]]
            for _ in range(int(sc["count"])):
                at = rng.uniform(0.0, total_beats) * beat_s
                freq = rng.choice(pitches)
                vel = rng.uniform(*sc.get("vel", [0.5, 1.0]))
                note = cache.get(str(voice_name), voice, freq, float(sc.get("dur", 0.2)), round(vel, 2))
                mix_into(buf, [v * gain for v in note], int(at * RATE), True)
            continue
        notes = track["notes"]
        events, beats = parse_notes(" ".join(notes) if isinstance(notes, list) else notes)
        repeat = int(track.get("repeat", 1))
        if abs(beats * repeat - total_beats) > 1e-6:
            raise RecipeError("%s lasts %g beats, the loop has %g" % (where, beats * repeat, total_beats))
        for r in range(repeat):
            for beat, freqs, blen, vel in events:
                at = (r * beats + beat) * beat_s
                for f in freqs:
                    note = cache.get(str(voice_name), voice, f, blen * beat_s * gate, vel)
                    mix_into(buf, [v * gain for v in note], int(round(at * RATE)), True)
    return buf


def render_sound(recipe):
    loop = bool(recipe.get("loop", False))
    seed = recipe.get("seed", 1)
    cache = _NoteCache(seed)
    parts = []
    end = 0
    for e, event in enumerate(recipe.get("events", [])):
        where = "event %d" % e
        voice = resolve_voice(recipe, event.get("voice"), where)
        freq = note_to_hz(event.get("note", event.get("freq", 440.0)))
        dur = float(event.get("dur", 0.1))
        key = json.dumps(voice, sort_keys=True) if isinstance(event.get("voice"), dict) else event["voice"]
        note = cache.get(key, voice, freq, dur, float(event.get("vel", 1.0)))
        at = int(float(event.get("at", 0.0)) * RATE)
        parts.append((at, note))
        end = max(end, at + len(note))
    length = int(float(recipe["length"]) * RATE) if "length" in recipe else end
    if length <= 0:
        raise RecipeError("the sound is empty")
    buf = [0.0] * length
    for at, note in parts:
        mix_into(buf, note, at, loop)
    if not loop:
        fade = min(length, int(float(recipe.get("fade_out", 0.01)) * RATE))
        for i in range(fade):
            buf[length - 1 - i] *= i / fade
    return buf


def render(recipe):
    """Renders a recipe to float samples (-1..1), normalised so the loudest sample is recipe['peak']."""
    kind = recipe.get("kind", "sound")
    if kind == "music":
        buf = render_music(recipe)
        wrap = True
    elif kind == "sound":
        buf = render_sound(recipe)
        wrap = bool(recipe.get("loop", False))
    else:
        raise RecipeError("unknown kind %r" % kind)
    if "echo" in recipe:
        e = recipe["echo"]
        delay = float(e["delay"]) if "delay" in e else float(e.get("beats", 0.75)) * 60.0 / float(recipe["tempo"])
        buf = echo(buf, delay, float(e.get("feedback", 0.35)), float(e.get("mix", 0.3)),
                   float(e.get("damp", 3000.0)), wrap)
    return normalise(buf, float(recipe.get("peak", 0.5)))


def normalise(buf, peak):
    loudest = max((abs(v) for v in buf), default=0.0)
    if loudest <= 0.0:
        return buf
    k = peak / loudest
    return [v * k for v in buf]


# ---------------------------------------------------------------------------------------------------------------
# Files and checks


def write_wav(path, samples):
    """Writes mono 16-bit PCM at 44.1 kHz."""
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for v in samples:
        frames += pack(max(-32767, min(32767, int(round(v * 32767.0)))))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def read_wav(path):
    """Mono or the first channel of a 16-bit WAV, as floats."""
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("%s: not 16-bit" % path)
        ch = w.getnchannels()
        data = w.readframes(w.getnframes())
    values = struct.unpack("<%dh" % (len(data) // 2), data)
    return [v / 32767.0 for v in values[::ch]], RATE


def loop_join_ok(samples, quantile=0.999):
    """True when the step from the last sample back to the first is as smooth as the clip's own neighbours: its
    first difference and its bend (second difference) both lie within the clip's `quantile` of those steps."""
    n = len(samples)
    if n < 16:
        return False
    d1 = sorted(abs(samples[i + 1] - samples[i]) for i in range(n - 1))
    d2 = sorted(abs(samples[i + 2] - 2 * samples[i + 1] + samples[i]) for i in range(n - 2))
    limit1 = d1[int(quantile * (len(d1) - 1))]
    limit2 = d2[int(quantile * (len(d2) - 1))]
    join1 = abs(samples[0] - samples[-1])
    join2 = max(abs(samples[0] - 2 * samples[-1] + samples[-2]), abs(samples[1] - 2 * samples[0] + samples[-1]))
    return join1 <= limit1 and join2 <= limit2


def stats(samples, rate=RATE):
    peak = max((abs(v) for v in samples), default=0.0)
    rms = math.sqrt(sum(v * v for v in samples) / len(samples)) if samples else 0.0
    return {"seconds": len(samples) / rate, "peak": peak, "rms": rms}


def db(v):
    return 20.0 * math.log10(v) if v > 0 else float("-inf")


def render_file(recipe_path, wav_path):
    """Renders one recipe file to a WAV file (written beside it first, then moved into place); returns its stats."""
    with open(recipe_path, encoding="utf-8") as f:
        recipe = json.load(f)
    samples = render(recipe)
    tmp = str(wav_path) + ".tmp"
    write_wav(tmp, samples)
    os.replace(tmp, wav_path)
    return stats(samples)


def main(argv):
    if len(argv) >= 2 and argv[0] == "--stats":
        for path in argv[1:]:
            s = stats(*read_wav(path))
            print("%-40s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS" % (path, s["seconds"], db(s["peak"]), db(s["rms"])))
        return 0
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    render_file(argv[0], argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
