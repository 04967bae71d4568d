#!/usr/bin/env python3
"""Small additive/subtractive synthesiser for Kubiko's sound effects and music.

A recipe (.sfx) is plain text, one element per line, `name key=value ...`:

    # a comment
    sound length=0.3 peak=-1            # required first element
    tone  wave=sine freq=880 freq_to=1760 at=0 dur=0.1 release=0.1 gain=0.5
    noise at=0 dur=0.4 lowpass=4000 lowpass_to=300 gain=0.3
    crackle at=0.5 dur=1.0 rate=50 gain=0.4
    speak text="moo" voice=en-us+m3 speed=80 pitch=20
    seq wave=triangle step=0.25 gain=0.3 notes="C5 - E5 - G5 . . ."
    | C6 - - - . . . .                  # continues the seq above

Times are seconds except `step`, which is in beats at the `bpm` of `sound`.
Writes a 16-bit mono WAV; the pipeline then normalises and encodes with sox.
Standard library only, so a fresh machine needs nothing beyond python3.
"""

import math
import os
import random
import re
import shlex
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
WAVES = ("sine", "triangle", "square", "saw", "noise")

# Which keys each element accepts, with defaults.  Unknown keys are errors so
# that a typo never silently does nothing.
_ENV = {"attack": 0.005, "decay": 0.0, "sustain": 1.0, "release": 0.02}
_FILTER = {"lowpass": 0.0, "lowpass_to": 0.0, "highpass": 0.0}
_TIMING = {"at": 0.0, "repeat": 1, "every": 0.0, "jitter": 0.0}
ELEMENTS = {
    "sound": {"length": None, "peak": -1.0, "loop": "no", "bpm": 120.0, "seed": 1},
    "tone": {"wave": "sine", "freq": None, "freq_to": 0.0, "dur": 0.1, "gain": 0.5,
             "vibrato": 0.0, "depth": 0.0, "detune": 0.0, **_ENV, **_FILTER, **_TIMING},
    "noise": {"dur": 0.1, "gain": 0.5, **_ENV, **_FILTER, **_TIMING},
    "crackle": {"at": 0.0, "dur": 1.0, "rate": 40.0, "gain": 0.5, "grain": 0.004,
                **_FILTER},
    "speak": {"text": None, "voice": "en-us", "speed": 120, "pitch": 50, "gain": 1.0,
              "at": 0.0, **_FILTER},
    "seq": {"wave": "triangle", "step": 0.5, "gain": 0.3, "notes": "", "at": 0.0,
            "sweep": 1.0, "octave": 0, "vibrato": 0.0, "depth": 0.0, "detune": 0.0,
            **_ENV, **_FILTER},
}
_STRINGS = {"wave", "text", "voice", "notes", "loop"}
_INTS = {"repeat", "seed", "octave", "speed", "pitch"}


class RecipeError(Exception):
    """A recipe problem, already formatted as `file:line: what`."""


def _fail(path, line, what):
    raise RecipeError(f"{path}:{line}: {what}")


def parse(path):
    """Parse a recipe into (sound, [elements]); raises RecipeError."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except UnicodeDecodeError:
        raise RecipeError(f"{path}:1: not UTF-8 text")
    except OSError as e:
        raise RecipeError(f"{path}:1: cannot read ({e.strerror})")
    sound, elements = None, []
    for no, raw in enumerate(lines, 1):
        text = raw.strip()
        if not text or text.startswith("#"):
            continue
        if text.startswith("|"):
            if not elements or elements[-1]["kind"] != "seq":
                _fail(path, no, "'|' continuation line must follow a seq")
            elements[-1]["notes"] += " " + text[1:].split("#", 1)[0]
            continue
        try:
            words = shlex.split(text, comments=True)
        except ValueError as e:
            _fail(path, no, f"cannot split line ({e})")
        kind, args = words[0], words[1:]
        if kind not in ELEMENTS:
            _fail(path, no, f"unknown element '{kind}' (expected one of {', '.join(ELEMENTS)})")
        params = ELEMENTS[kind]
        el = {"kind": kind, "line": no}
        for arg in args:
            key, eq, value = arg.partition("=")
            if not eq:
                _fail(path, no, f"expected key=value, got '{arg}'")
            if key not in params:
                _fail(path, no, f"{kind} has no parameter '{key}' (known: {', '.join(params)})")
            if key in el:
                _fail(path, no, f"parameter '{key}' given twice")
            if key in _STRINGS:
                el[key] = value
                continue
            try:
                el[key] = int(value) if key in _INTS else float(value)
            except ValueError:
                _fail(path, no, f"{key}={value} is not a number")
            if not math.isfinite(el[key]):
                _fail(path, no, f"{key}={value} is not a finite number")
        for key, default in params.items():
            if key not in el:
                if default is None:
                    _fail(path, no, f"{kind} needs {key}=")
                el[key] = default
        _check(path, el)
        if kind == "sound":
            if sound is not None:
                _fail(path, no, "second 'sound' line")
            if elements:
                _fail(path, no, "'sound' must come before the other elements")
            sound = el
        else:
            if sound is None:
                _fail(path, no, "first element must be 'sound length=... peak=...'")
            elements.append(el)
    if sound is None:
        raise RecipeError(f"{path}:1: empty recipe (needs a 'sound' line)")
    if not elements:
        raise RecipeError(f"{path}:{sound['line']}: recipe has no tone, noise, crackle, speak or seq")
    for el in elements:
        if el["kind"] == "seq":
            el["events"] = _parse_notes(path, el)
    return sound, elements


def _check(path, el):
    no = el["line"]
    for key in ("dur", "attack", "decay", "release", "at", "every", "jitter", "grain",
                "length"):
        if key in el and el[key] < 0:
            _fail(path, no, f"{key} must not be negative")
    if el.get("length", 1) <= 0 or el.get("length", 1) > 120:
        _fail(path, no, "length must be in (0, 120] seconds")
    if "wave" in el and el["wave"] not in WAVES:
        _fail(path, no, f"unknown wave '{el['wave']}' (expected {', '.join(WAVES)})")
    if el.get("freq", 1) <= 0 or el.get("freq", 1) > RATE / 2:
        _fail(path, no, f"freq must be in (0, {RATE // 2}] Hz")
    for key in ("freq_to", "lowpass", "lowpass_to", "highpass"):
        if not 0 <= el.get(key, 0) <= RATE / 2:
            _fail(path, no, f"{key} must be in [0, {RATE // 2}] Hz")
    if not 1 <= el.get("repeat", 1) <= 1000:
        _fail(path, no, "repeat must be 1..1000")
    if not 0 <= el.get("sustain", 0) <= 1:
        _fail(path, no, "sustain must be 0..1")
    if el.get("bpm", 60) <= 0 or el.get("step", 1) <= 0 or el.get("sweep", 1) <= 0:
        _fail(path, no, "bpm, step and sweep must be positive")
    if not 0 < el.get("rate", 1) <= 2000:
        _fail(path, no, "rate must be in (0, 2000] per second")
    if el.get("loop", "no") not in ("yes", "no"):
        _fail(path, no, "loop must be yes or no")
    if el["kind"] == "speak" and not el["text"].strip():
        _fail(path, no, "speak text is empty")


_NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_SEMI = {"c": -9, "d": -7, "e": -5, "f": -4, "g": -2, "a": 0, "b": 2}


def note_freq(name):
    m = _NOTE.match(name)
    if not m:
        return None
    semi = _SEMI[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 440.0 * 2 ** ((semi + 12 * (int(m.group(3)) - 4)) / 12)


def _parse_notes(path, el):
    """Tokens: a note (C5, F#3, Bb4), 'x' (a hit, for noise), '-' hold, '.' rest.
    Returns [(start_step, n_steps, freq)]."""
    events = []
    for i, tok in enumerate(el["notes"].split()):
        if tok == ".":
            continue
        if tok == "-":
            if events and events[-1][0] + events[-1][1] == i:
                s, n, f = events[-1]
                events[-1] = (s, n + 1, f)
            continue
        if tok.lower() == "x":
            freq = 0.0
        else:
            freq = note_freq(tok)
            if freq is None:
                _fail(path, el["line"], f"bad note '{tok}' (use e.g. C5, F#3, Bb4, x, - or .)")
            freq *= 2 ** el["octave"]
        if el["wave"] != "noise" and freq == 0.0:
            _fail(path, el["line"], "'x' hits need wave=noise")
        events.append((i, 1, freq))
    el["steps"] = len(el["notes"].split())
    if not el["steps"]:
        _fail(path, el["line"], "seq has no notes")
    return events


# ---- rendering -------------------------------------------------------------

def _envelope(n_on, n_total, p):
    """Attack, exponential decay toward sustain while held, linear release after."""
    a = max(1, int(p["attack"] * RATE))
    d = p["decay"] * RATE
    s = p["sustain"]
    r = max(1, n_total - n_on)
    out = [0.0] * n_total
    level = 0.0
    for i in range(n_total):
        if i < a:
            level = i / a
        elif d > 0:
            level = s + (1 - s) * math.exp(-(i - a) / d)
        else:
            level = 1.0
        if i >= n_on:
            level *= 1.0 - (i - n_on) / r
        out[i] = level
    return out


def _filter(buf, p):
    lp, lp_to, hp = p.get("lowpass", 0), p.get("lowpass_to", 0), p.get("highpass", 0)
    n = len(buf)
    if hp > 0:
        k = 1 - math.exp(-2 * math.pi * hp / RATE)
        y = 0.0
        for i in range(n):
            y += k * (buf[i] - y)
            buf[i] -= y
    if lp > 0:
        end = lp_to if lp_to > 0 else lp
        y = 0.0
        ratio = math.log(end / lp) / max(1, n - 1)
        for i in range(n):
            fc = lp * math.exp(ratio * i)
            y += (1 - math.exp(-2 * math.pi * fc / RATE)) * (buf[i] - y)
            buf[i] = y
    return buf


def _osc(wave_name, n_on, n_total, f0, f1, p, rng):
    """One note: oscillator with exponential sweep f0->f1 over the held part."""
    out = [0.0] * n_total
    if wave_name == "noise":
        for i in range(n_total):
            out[i] = rng.uniform(-1.0, 1.0)
        return out
    phase = rng.random() if p.get("detune") else 0.0
    ratio = math.log(f1 / f0) / max(1, n_on - 1)
    vib, depth = p.get("vibrato", 0.0), p.get("depth", 0.0)
    two_pi = 2 * math.pi
    for i in range(n_total):
        f = f0 * math.exp(ratio * min(i, n_on - 1))
        if vib:
            f *= 1 + depth * math.sin(two_pi * vib * i / RATE)
        phase += f / RATE
        phase -= int(phase)
        if wave_name == "sine":
            v = math.sin(two_pi * phase)
        elif wave_name == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif wave_name == "square":
            v = 1.0 if phase < 0.5 else -1.0
        else:
            v = 2 * phase - 1
        out[i] = v
    if p.get("detune"):
        # A second voice a few cents off gives a chorus-like warmth.
        twin = _osc(wave_name, n_on, n_total, f0 * 2 ** (p["detune"] / 1200),
                    f1 * 2 ** (p["detune"] / 1200), {**p, "detune": 0.0}, rng)
        out = [(a + b) * 0.5 for a, b in zip(out, twin)]
    return out


def _note(p, n_on, f0, f1, rng):
    n_total = n_on + int(p["release"] * RATE)
    sig = _osc(p["wave"], n_on, n_total, f0, f1, p, rng)
    env = _envelope(n_on, n_total, p)
    g = p["gain"]
    return _filter([s * e * g for s, e in zip(sig, env)], p)


def _mix(buf, start, sig):
    end = start + len(sig)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(sig, start):
        buf[i] += v


def _speak(el, espeak):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        cmd = [espeak, "-v", el["voice"], "-s", str(el["speed"]), "-p", str(el["pitch"]),
               "-w", wav, "--stdin"]
        r = subprocess.run(cmd, input=el["text"].encode(), capture_output=True)
        if r.returncode != 0 or not os.path.exists(wav):
            raise RecipeError(f"line {el['line']}: espeak-ng failed: "
                              f"{r.stderr.decode(errors='replace').strip()[:200]}")
        with wave.open(wav) as w:
            rate, width, frames = w.getframerate(), w.getsampwidth(), w.readframes(w.getnframes())
    if width != 2:
        raise RecipeError(f"line {el['line']}: unexpected espeak sample width {width}")
    raw = struct.unpack(f"<{len(frames) // 2}h", frames)
    # espeak-ng speaks at 22050 Hz; resample linearly if a build ever differs.
    if rate != RATE:
        step = rate / RATE
        raw = [raw[min(int(i * step), len(raw) - 1)] for i in range(int(len(raw) / step))]
    sig = [v / 32768.0 * el["gain"] for v in raw]
    # espeak pads with silence; trim it so `at` means when the voice starts.
    loud = [i for i, v in enumerate(sig) if abs(v) > 0.01 * el["gain"]]
    if loud:
        sig = sig[max(0, loud[0] - 50): loud[-1] + 200]
    return _filter(sig, el)


def render(sound, elements, espeak="espeak-ng"):
    """Render to a list of floats, `length` seconds long."""
    rng = random.Random(sound["seed"])
    length = int(sound["length"] * RATE)
    beat = 60.0 / sound["bpm"]
    buf = [0.0] * length
    for el in elements:
        kind = el["kind"]
        if kind in ("tone", "noise"):
            p = {**el, "wave": el.get("wave", "noise")}
            n_on = max(1, int(el["dur"] * RATE))
            f0 = el.get("freq", 1.0)
            f1 = el.get("freq_to") or f0
            for k in range(el["repeat"]):
                t = el["at"] + k * el["every"] + rng.uniform(0, el["jitter"])
                _mix(buf, int(t * RATE), _note(p, n_on, f0, f1, rng))
        elif kind == "crackle":
            count = int(el["rate"] * el["dur"])
            grain = max(2, int(el["grain"] * RATE))
            for _ in range(count):
                t = el["at"] + rng.uniform(0, el["dur"])
                amp = el["gain"] * rng.uniform(0.3, 1.0)
                g = [rng.uniform(-1, 1) * amp * (1 - i / grain) for i in range(grain)]
                _mix(buf, int(t * RATE), _filter(g, el))
        elif kind == "speak":
            _mix(buf, int(el["at"] * RATE), _speak(el, espeak))
        elif kind == "seq":
            step = el["step"] * beat
            cache = {}
            for s, n, f in el["events"]:
                if (n, f) not in cache:
                    n_on = max(1, int(n * step * RATE))
                    f0 = f or 1.0
                    cache[(n, f)] = _note(el, n_on, f0, f0 * el["sweep"], rng)
                _mix(buf, int((el["at"] + s * step) * RATE), cache[(n, f)])
    if sound["loop"] == "yes":
        # Fold whatever rings past the end back onto the start: seamless loop.
        for i in range(length, len(buf)):
            buf[i % length] += buf[i]
    else:
        # Short fade so a hard cut never clicks.
        fade = min(length, int(0.005 * RATE))
        for i in range(fade):
            buf[length - 1 - i] *= i / fade
    return buf[:length]


def write_wav(path, samples):
    peak = max((abs(v) for v in samples), default=0.0)
    # Keep headroom; sox sets the final level with `norm`.
    scale = 0.9 / peak if peak > 0 else 0.0
    data = struct.pack(f"<{len(samples)}h", *(int(round(v * scale * 32767)) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main(argv):
    if len(argv) != 3:
        print("usage: synth.py RECIPE.sfx OUT.wav", file=sys.stderr)
        return 2
    try:
        sound, elements = parse(argv[1])
        write_wav(argv[2], render(sound, elements, os.environ.get("KUBIKO_ESPEAK", "espeak-ng")))
    except RecipeError as e:
        msg = str(e)
        print(msg if msg.startswith(argv[1]) else f"{argv[1]}:{msg.removeprefix('line ')}",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
