#!/usr/bin/env python3
"""Checks of the sound synthesiser: run with `python3 -m unittest discover tools/sound`."""
import math
import os
import tempfile
import unittest
import wave

import synth

RATE = synth.RATE


def tone(freq, seconds, amp=0.5):
    return [amp * math.sin(2 * math.pi * freq * i / RATE) for i in range(int(seconds * RATE))]


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x))


def measured_hz(x, near):
    """Frequency from the autocorrelation peak within 15 % of the period of `near` Hz, refined between lags."""
    x = x[:8192]
    period = RATE / near

    def corr(lag):
        return sum(x[i] * x[i + lag] for i in range(len(x) - lag))

    lags = range(int(period * 0.85), int(period * 1.15) + 2)
    best = max(lags, key=corr)
    a, b, c = corr(best - 1), corr(best), corr(best + 1)
    shift = 0.5 * (a - c) / (a - 2 * b + c) if a - 2 * b + c else 0.0
    return RATE / (best + shift)


RINGING = {
    "voices": {"ring": {"layers": [{"osc": "sine", "env": {"a": 0.002, "d": 0.5, "s": 0.0, "r": 0.1}}]}},
    "events": [{"voice": "ring", "freq": 443.0, "at": 0.05, "dur": 0.05},
               {"voice": "ring", "freq": 661.0, "at": 0.2, "dur": 0.05}],
    "length": 0.3, "peak": 0.5,
}


class LoopTest(unittest.TestCase):
    def test_tail_that_rings_past_the_end_continues_at_the_start(self):
        looped = synth.render(dict(RINGING, loop=True))
        cut = synth.render(dict(RINGING, loop=False, fade_out=0.0))
        self.assertTrue(synth.loop_join_ok(looped))
        self.assertFalse(synth.loop_join_ok(cut))
        # The wrapped tail is audible before the first event starts.
        self.assertGreater(max(abs(v) for v in looped[:int(0.04 * RATE)]), 0.05)

    def test_join_check_rejects_a_tone_cut_mid_cycle_and_accepts_whole_cycles(self):
        self.assertFalse(synth.loop_join_ok(tone(441.7, 0.2013)))
        self.assertTrue(synth.loop_join_ok(tone(450.0, 0.2)))  # 90 whole cycles

    def test_music_loop_with_echo_joins(self):
        recipe = {"kind": "music", "tempo": 120, "bars": 2, "beats_per_bar": 4, "seed": 3,
                  "voices": {"pl": {"pluck": {"ring": 0.8}}},
                  "tracks": [{"voice": "pl", "notes": "C4:1 E4 G4 C5 | G4:2 E4:2"}],
                  "echo": {"beats": 0.75, "feedback": 0.5, "mix": 0.4}}
        samples = synth.render(recipe)
        self.assertEqual(len(samples), 4 * RATE)
        self.assertTrue(synth.loop_join_ok(samples))


class DeterminismTest(unittest.TestCase):
    NOISE = {"events": [{"voice": {"layers": [{"osc": "noise", "env": {"d": 0.05}}]}, "dur": 0.02}], "seed": 5}

    def test_same_seed_same_samples_other_seed_other_samples(self):
        a = synth.render(dict(self.NOISE))
        b = synth.render(dict(self.NOISE))
        c = synth.render(dict(self.NOISE, seed=6))
        self.assertEqual(a, b)
        self.assertNotEqual(a, c)


class VoiceTest(unittest.TestCase):
    def test_pitches_are_in_tune(self):
        rng = __import__("random").Random(1)
        cases = [("pluck A4", lambda: synth.pluck(440.0, RATE // 2, rng)[2000:], 440.0),
                 ("pluck C6", lambda: synth.pluck(1046.5, RATE // 2, rng)[2000:], 1046.5),
                 ("square G3", lambda: synth.oscillator("square", [196.0] * RATE, rng), 196.0),
                 ("saw E5", lambda: synth.oscillator("saw", [659.3] * RATE, rng), 659.3),
                 ("triangle A2", lambda: synth.oscillator("triangle", [110.0] * RATE, rng), 110.0)]
        for name, make, want in cases:
            with self.subTest(name):
                got = measured_hz(make(), want)
                self.assertAlmostEqual(got / want, 1.0, delta=0.004)

    def test_sweep_reaches_its_target(self):
        freqs = synth.frequency_curve(200.0, RATE, {"to": 800.0, "time": 0.5})
        self.assertAlmostEqual(freqs[0], 200.0)
        self.assertAlmostEqual(freqs[RATE // 4], 400.0, delta=1.0)  # exponential: halfway in time is the octave
        self.assertAlmostEqual(freqs[-1], 800.0)

    def test_percussive_envelope_rings_through_its_decay_and_ends_silent(self):
        env = synth.envelope({"a": 0.01, "d": 0.2, "s": 0.0, "r": 0.05}, gate=10, length=int(0.3 * RATE))
        self.assertGreater(env[int(0.1 * RATE)], 0.05)
        self.assertEqual(env[-1], 0.0)

    def test_filters_pass_and_stop_the_right_bands(self):
        low, high = tone(100.0, 0.5), tone(8000.0, 0.5)
        cases = [("lowpass keeps lows", synth.lowpass(low, 1000.0), low, 0.9, 1.01),
                 ("lowpass cuts highs", synth.lowpass(high, 500.0), high, 0.0, 0.1),
                 ("highpass cuts lows", synth.highpass(low, 4000.0), low, 0.0, 0.05),
                 ("highpass keeps highs", synth.highpass(high, 200.0), high, 0.95, 1.05),
                 ("bandpass keeps centre", synth.bandpass(tone(1000.0, 0.5), 1000.0, 2.0), tone(1000.0, 0.5), 0.9, 1.05),
                 ("bandpass cuts far", synth.bandpass(high, 500.0, 4.0), high, 0.0, 0.05)]
        for name, out, ref, lo, hi in cases:
            with self.subTest(name):
                ratio = rms(out[RATE // 10:]) / rms(ref[RATE // 10:])
                self.assertGreaterEqual(ratio, lo)
                self.assertLessEqual(ratio, hi)


class RecipeErrorTest(unittest.TestCase):
    def test_mistakes_are_reported_with_their_place(self):
        music = {"kind": "music", "tempo": 120, "bars": 1, "voices": {"v": {"layers": [{}]}}}
        cases = [("track too short", dict(music, tracks=[{"voice": "v", "notes": "C4:2"}]), "track 0 lasts 2"),
                 ("unknown voice", dict(music, tracks=[{"voice": "w", "notes": "C4:4"}]), "unknown voice"),
                 ("bad note", dict(music, tracks=[{"voice": "v", "notes": "H4:4"}]), "bad note"),
                 ("bad length", dict(music, tracks=[{"voice": "v", "notes": "C4:x"}]), "bad length"),
                 ("empty sound", {"events": []}, "empty"),
                 ("unknown kind", {"kind": "video"}, "unknown kind")]
        for name, recipe, words in cases:
            with self.subTest(name):
                with self.assertRaises(synth.RecipeError) as ctx:
                    synth.render(recipe)
                self.assertIn(words, str(ctx.exception))


class FileTest(unittest.TestCase):
    def test_wav_is_16_bit_mono_44100_at_the_recipe_peak(self):
        with tempfile.TemporaryDirectory() as d:
            recipe = os.path.join(d, "r.json")
            with open(recipe, "w") as f:
                f.write('{"peak": 0.4, "events": [{"voice": {"layers": [{"osc": "sine"}]}, "freq": 300, "dur": 0.1}]}')
            out = os.path.join(d, "r.wav")
            synth.render_file(recipe, out)
            with wave.open(out) as w:
                self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate()), (1, 2, RATE))
            samples, _ = synth.read_wav(out)
            self.assertAlmostEqual(max(abs(v) for v in samples), 0.4, delta=0.001)
            self.assertEqual(samples[-1], 0.0)  # faded out, no click at the end
            self.assertFalse(os.path.exists(out + ".tmp"))


if __name__ == "__main__":
    unittest.main()
