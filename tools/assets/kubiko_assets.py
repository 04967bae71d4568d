#!/usr/bin/env python3
"""Build Kubiko's source assets into what the engine loads.

    kubiko_assets.py --source ASSETS_DIR --out OUT_DIR --font-regular TTF --font-bold TTF

Every output remembers a hash of everything that made it (source bytes, tool
version, voice settings) in OUT_DIR/.kubiko-assets-state.json, so a run with
nothing changed only hashes sources and exits: no speech engine and no sox rerun.
Spoken lines are also kept by that hash in the user's cache (--line-cache), so a
fresh build tree, or a voice tried before, takes them from there.
Errors are printed one per line as `file:line: what`; the exit code is 1.
"""

import argparse
import concurrent.futures
import contextlib
import fcntl
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import xml.parsers.expat

# The build must not leave __pycache__ in the source tree.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import synth  # noqa: E402

# Bump when the processing of an output kind changes, so old outputs rebuild.
PIPELINE = {"voice": 11, "sfx": 2, "copy": 1}
STATE_FILE = ".kubiko-assets-state.json"

# The speech engines `@voice ENGINE:NAME key=value...` can name, each with its
# settings: (kind, default, lowest, highest). A name without ENGINE: is an espeak-ng voice.
#   piper:    a Piper voice of rhasspy/piper-voices on the model hub (LANG-SPEAKER-QUALITY,
#             e.g. en_US-ljspeech-medium); length = length_scale (1.1: 10% slower),
#             pause = seconds of breath between sentences, noise = noise_scale (how much
#             the voice varies its sound), noise_w = noise_w_scale (how much its timing varies)
#   festival: a Festival voice (voice_NAME); stretch = Duration_Stretch (1.1: 10% slower)
#   flite:    a voice built into flite (-voice NAME); stretch = duration_stretch
#   espeak:   an espeak-ng voice; speed (wpm), pitch (0-99), gap (10 ms units), amplitude,
#             trill = 1: every "r" said as a rolled r (see ROLLED_R)
ENGINES = {
    "espeak": {"speed": (int, 135, 80, 450), "pitch": (int, 62, 0, 99), "gap": (int, 2, 0, 100),
               "amplitude": (int, 100, 0, 200), "trill": (int, 0, 0, 1)},
    "festival": {"stretch": (float, 1.0, 0.5, 2.0)},
    "flite": {"stretch": (float, 1.0, 0.5, 2.0)},
    "piper": {"length": (float, 1.0, 0.5, 2.0), "pause": (float, 0.6, 0.0, 2.0),
              "noise": (float, 0.667, 0.0, 1.5), "noise_w": (float, 0.8, 0.0, 1.5)},
}
# What a fresh machine installs for each engine (scripts/bootstrap has the chosen one).
ENGINE_PACKAGES = {"espeak": "espeak-ng", "festival": "festival and festvox-us-slt-hts",
                   "flite": "flite", "piper": "python3-venv"}
DEFAULT_VOICE = {"engine": "espeak", "voice": "en-us+f3", "speed": 135, "pitch": 62, "gap": 2,
                 "amplitude": 100}
# Piper comes from PyPI into a virtual environment of the build's own, outside the
# source and build trees, made once and reused; its voices come from the model hub by
# name into the hub's own cache. Both pinned, so a line said once is said the same way
# on every machine (they are part of each line's hash).
PIPER_REQUIREMENTS = ("piper-tts==1.8.0", "onnxruntime==1.32.0", "huggingface_hub==2.9.0")
PIPER_VOICES_REVISION = "787e2bde51f316fdd6727dbe37b765f37c766413"
PIPER_VOICE_NAME = re.compile(r"[a-z]{2,3}_[A-Z]{2}-[a-z0-9_]+-(x_low|low|medium|high)")
# When PyPI or the model hub cannot be reached, the lines Piper would speak are spoken
# by this voice (the one tuned before Piper), so a build without the network still works.
FALLBACK_VOICE = {"engine": "festival", "voice": "cmu_us_slt_arctic_hts", "stretch": 1.15}
# Trim the engine's lead-in/out so lines can be chained tightly, keep a small pad.
# The threshold is low: a harder trim clips soft onsets ("f", "h") and endings.
VOICE_SILENCE_TRIM = ["silence", "1", "0.01", "0.05%", "reverse", "silence", "1", "0.01", "0.05%", "reverse"]
VOICE_TRIM = VOICE_SILENCE_TRIM + ["pad", "0.05", "0.1"]
# Sentences are spoken one by one and joined with a breath between them: small
# listeners get time to take in one step before the next, while the words keep the
# engine's natural pace (stretching the words themselves blurs them). At 0.6 s the
# next sentence is heard as a fresh start: with 0.45 s the recogniser still ran the
# two together and misheard the first word after the breath ("but each" for "Put each").
SENTENCE_END = re.compile(r"(?<=[.!?])\s+")
VOICE_SENTENCE_GAP = 0.6
# espeak-ng's German and French r is a soft uvular sound, 20 dB under the vowels: Whisper
# lost it at the start of a word ("Rosa" heard "Oh na", "Rot" "Oh", "Richtig" "Ich dich"),
# and a child hears it barely more. Rolled (the r of the south, a clear sound), it was heard.
# Its phoneme in espeak-ng's notation:
ROLLED_R = "R"
# Words festival says wrong, as its syllables (phones, stress): guesses of its letter-to-
# sound rules for words its dictionary lacks ("igloos" came out "eye-glz", "dropper"
# lost its p), and sounds it took for abbreviations and spelt out ("Brr" as "B R R",
# "Mmmm" as "M M M M"). A line re-speaks when an entry of one of its words changes.
FESTIVAL_WORDS = {
    "igloos": "((ih) 1) ((g l uw z) 0)",
    "dropper": "((d r aa) 1) ((p er) 0)",
    "brr": "((b er) 1)",
    "mmmm": "((m m m) 1)",
}


# Debian's Italian festival voices, each with its package.
FESTIVAL_ITALIAN = {"lp_diphone": "festvox-italp16k", "pc_diphone": "festvox-itapc16k"}


def festival_words(words):
    """The entries of FESTIVAL_WORDS that a line uses, sorted."""
    return sorted((w, FESTIVAL_WORDS[w]) for w in set(re.findall(r"[a-z']+", words.lower()))
                  if w in FESTIVAL_WORDS)


# A line that is one letter says the letter's name: festival reads a lone "A" as the
# article ("uh"), which is no use in an alphabet game. Only that one run's lexicon changes.
LONE_LETTER = re.compile(r"\s*([A-Za-z])[.!?]?\s*")


# Words Piper's phonemizer (espeak-ng) says wrong, as Piper's phonemes: sounds it takes
# for abbreviations and spells out ("Mmmm" as "M M M M", "Brr" as "B R R"), and a word
# whose ending it swallows. The stops after such a word go inside its phonemes: left
# outside, they were read out as words.
#   mmmm     a long hum of yum: a short one was heard as the letter "M"
#   torches  its plural "z" held a little longer: without it, heard as "tortures"
PIPER_WORDS = {"mmmm": "ˈmmmmmmmmmmmm", "brr": "bˈɜːɹ", "torches": "tˈɔːɹtʃᵻzz"}
# Lines of a sound word said with its own tune: "Pop" said flat, as a statement, was heard as "pa".
PIPER_LINES = {"pop": "Pop!"}
# The words the games name things with: numbers, colours and shapes (and any letter).
# A line of these alone ("Dark blue"), or of any one word, with no stop after it.
NAMING_WORDS = set("""one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen twenty red blue green yellow black
    orange violet pink brown white dark light circle square triangle star heart diamond moon
    oval rectangle""".split())
NAMING_LINE = re.compile(r"\s*[A-Za-z]+(\s+[A-Za-z]+)*\s*")


def spoken_form(words, voice):
    """What the engine is given to say for a line's words (the line itself stays as written)."""
    if voice["engine"] != "piper":
        return words
    # A word said alone (a number, a colour, a letter, a shape, or the "Tap" that starts a
    # chain of lines) is said as a whole sentence, a full stop after it: with nothing after
    # it Piper trailed off as if more were coming and dropped its last sound. Whisper heard
    # 19 of 47 numbers, colours, letters and shapes wrong ("Red" as "Bread", "Square" as
    # "Swear") with the first voice tried, 9 with the stop; "Tap" was "TAC" and "Sheep"
    # "ship" without it. A lone letter keeps its name (espeak-ng reads it so) and is said
    # as in reciting the alphabet, a comma after it: with a stop, "A" began with a breath
    # and was heard as "Hey".
    alone = words.split()
    if words.strip().lower() in PIPER_LINES:
        words = PIPER_LINES[words.strip().lower()]
    elif LONE_LETTER.fullmatch(words):
        words = LONE_LETTER.fullmatch(words).group(1).upper() + ","
    elif NAMING_LINE.fullmatch(words) and (len(alone) == 1 or all(w.lower() in NAMING_WORDS for w in alone)):
        words = words.strip() + "."
    return re.sub(r"([A-Za-z']+)([.,;:!?]*)", lambda m: f"[[{PIPER_WORDS[m.group(1).lower()]}{m.group(2)}]]"
                  if m.group(1).lower() in PIPER_WORDS else m.group(0), words)
# A gentle lift of the consonant band (3 dB above 4 kHz), then of the quiet sounds: the
# voice says the puff of a "p" or the hiss of a "th" 60-70 dB under its vowels, too soft
# to hear at any volume, so "Put" came out "but". Sounds near -75 dBFS rise 12 dB, those
# near -55 dB 7 dB; the vowels (-35 dB and up) and the silence (-90 dB) stay as they are.
# Fast (5 ms attack, 5 ms look-ahead) so a consonant is lifted from its start.
VOICE_CLARITY = ["treble", "3", "4000",
                 "compand", "0.005,0.1", "6:-90,-90,-75,-63,-55,-48,-35,-33,0,0", "0", "-90", "0.005"]
# Every line plays at the same loudness: RMS brought to this level, peaks held
# below full scale by sox's limiter, then VOICE_HEADROOM_DB under it for Vorbis.
# At -20 dB the limiter squeezed the peaks of short words enough to blur them.
VOICE_RMS_DB = -23.0
VOICE_HEADROOM_DB = 1.5
OGG_QUALITY = "3"


def voice_ogg_quality(voice):
    """espeak-ng's and festival's voices have no detail that quality 1 loses, and their lines are
    a quarter smaller (four languages of them are most of the download); Piper's breath and
    consonants are kept at the quality of the rest ("Oval" at 1 was heard "Oh, full")."""
    return OGG_QUALITY if voice["engine"] == "piper" else "1"


# Decoded peak that still leaves a margin below full scale (-0.5 dBFS).
CLIP_LIMIT = 0.944

# Only what nanosvg (SDL2_image's SVG loader) draws faithfully.
SVG_ELEMENTS = {"svg", "g", "path", "rect", "circle", "ellipse", "line", "polyline",
                "polygon", "defs", "linearGradient", "stop", "title", "desc", "metadata"}


class BuildError(Exception):
    pass


def rel(path, root):
    try:
        return os.path.relpath(path, root)
    except ValueError:
        return path


def check_key(key, where):
    """Keys become file paths on every platform: refuse anything that could
    escape the output tree or mean different files on different systems."""
    why = None
    if not key:
        why = "empty key"
    elif key.startswith("/"):
        why = "key starts with '/'"
    elif "\\" in key:
        why = "key contains a backslash"
    elif ".." in key:
        why = "key contains '..'"
    elif any(seg == "" for seg in key.split("/")):
        why = "key has an empty segment"
    elif any(seg == "." for seg in key.split("/")):
        why = "key has a '.' segment"
    elif any(ord(c) < 32 or ord(c) == 127 for c in key):
        why = "key contains a control character"
    elif any(seg != seg.strip() for seg in key.split("/")):
        why = "key segment starts or ends with whitespace"
    if why:
        raise BuildError(f"{where}: {why}: '{key}'")


def sha(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def file_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def walk(root, ext):
    """Files under root ending in ext, sorted, as (key, path). Missing root = none."""
    out = []
    if not os.path.isdir(root):
        return out
    for d, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(ext) and not name.startswith("."):
                path = os.path.join(d, name)
                key = os.path.relpath(path, root)[: -len(ext)].replace(os.sep, "/")
                out.append((key, path))
    return out


def current_umask():
    # The only way to read the umask is to set it; call before any worker thread starts.
    mask = os.umask(0o022)
    os.umask(mask)
    return mask


# Outputs get the mode any build tool gives a new file (0666 less the umask), so
# another user, or the game started through sudo, can read them.
FILE_MODE = 0o666 & ~current_umask()


def atomic_write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp-")
    try:
        # mkstemp makes the file private (0600); the rename would keep that.
        os.fchmod(fd, FILE_MODE)
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def write_if_changed(path, data):
    """Unchanged content keeps its mtime, so nothing downstream sees a change."""
    try:
        if file_bytes(path) == data:
            fix_mode(path)
            return
    except OSError:
        pass
    atomic_write(path, data)


def fix_mode(path):
    """Opens up an up-to-date output left private by an older build, without rewriting it."""
    if os.stat(path).st_mode & 0o777 != FILE_MODE:
        os.chmod(path, FILE_MODE)


def run(cmd, where, stdin=None, with_stderr=False):
    try:
        r = subprocess.run(cmd, input=stdin, capture_output=True)
    except OSError as e:
        raise BuildError(f"{where}: cannot run {cmd[0]}: {e.strerror}")
    if r.returncode != 0:
        msg = (r.stderr or r.stdout).decode(errors="replace").strip().splitlines()
        raise BuildError(f"{where}: {os.path.basename(cmd[0])} failed: "
                         f"{msg[-1] if msg else 'exit ' + str(r.returncode)}")
    out = r.stdout + (r.stderr if with_stderr else b"")
    return out.decode(errors="replace")


def last_line(r):
    """The last line a finished process printed, for a one-line error."""
    lines = (r.stderr or r.stdout or b"").decode(errors="replace").strip().splitlines()
    return lines[-1].strip() if lines else f"exit {r.returncode}"


def user_cache():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "kubiko")


@contextlib.contextmanager
def locked(path):
    """Holds an exclusive lock on `path`: two builds never make one environment at once."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "a") as f:
        fcntl.flock(f, fcntl.LOCK_EX)
        try:
            yield
        finally:
            fcntl.flock(f, fcntl.LOCK_UN)


class Unreachable(Exception):
    """Piper cannot be set up here (no PyPI, no model hub, no venv): FALLBACK_VOICE speaks."""


PIPER_TOOL = os.path.join(HERE, "piper_voice.py")
# Piper brings every sentence to full scale; the consonant lift after it needs room (at
# full scale it clipped the loudest vowels into a rasp).
PIPER_PEAK = 0.5


# Speaking processes a voice may have at once (and never more than the build's jobs).
# Each holds about 0.45 GB and keeps one core busy: one for every worker thread came to
# 7 GB on a 15-core machine. 60 lines took 15.7 s with one process, 7.4 s with two or
# three on three cores, 7.6 s and 7.2 s on two; all 169 lines 52 s on two cores (two
# processes), 33 s on three.
PIPER_SERVERS = 4


class Piper:
    """Piper in the build's own virtual environment: made once (again only when the pinned
    packages change), each voice fetched once, and up to `most` speaking processes per
    voice, each loading its model once for all the lines it says; a worker thread takes
    one that is free, or waits for one."""

    def __init__(self, venv, most=PIPER_SERVERS):
        self.venv = venv
        self.python = os.path.join(venv, "bin", "python")
        self.models = {}
        self.most = max(1, most)
        self.idle = {}  # voice name -> the servers not speaking now
        self.started = {}  # voice name -> how many were started
        self.servers = []
        self.servers_lock = threading.Condition()

    def setup(self, voices):
        """voices: {name: where it is first used}. Raises Unreachable, or BuildError for a
        voice the hub does not have."""
        self.ensure_venv()
        for name, where in sorted(voices.items()):
            if name not in self.models:
                self.models[name] = self.fetch(name, where)

    def ensure_venv(self):
        want = "\n".join(PIPER_REQUIREMENTS) + "\n"
        ready = os.path.join(self.venv, ".kubiko-ready")
        try:
            with locked(self.venv + ".lock"):
                try:
                    if file_bytes(ready).decode() == want and os.path.isfile(self.python):
                        return
                except OSError:
                    pass
                shutil.rmtree(self.venv, ignore_errors=True)
                r = subprocess.run([sys.executable, "-m", "venv", self.venv], capture_output=True)
                if r.returncode != 0:
                    raise Unreachable(f"cannot make a virtual environment in {self.venv} "
                                      f"({last_line(r)}; install python3-venv)")
                r = subprocess.run([self.python, "-m", "pip", "install", "--quiet",
                                    "--disable-pip-version-check", *PIPER_REQUIREMENTS], capture_output=True)
                if r.returncode != 0:
                    raise Unreachable(f"cannot install {PIPER_REQUIREMENTS[0]} from PyPI ({last_line(r)})")
                with open(ready, "w", encoding="utf-8") as f:
                    f.write(want)
        except OSError as e:
            raise Unreachable(f"cannot make a virtual environment in {self.venv} ({e.strerror})")

    def fetch(self, name, where):
        r = subprocess.run([self.python, PIPER_TOOL, "fetch", name, PIPER_VOICES_REVISION],
                           capture_output=True)
        if r.returncode == 2:
            raise BuildError(f"{where}: the model hub has no piper voice '{name}'")
        if r.returncode != 0:
            raise Unreachable(f"cannot fetch the piper voice {name} from the model hub: {last_line(r)}")
        return r.stdout.decode().strip().splitlines()[-1]

    def take(self, name, where):
        """A server of the voice for this thread alone; give it back with give()."""
        with self.servers_lock:
            while True:
                idle = self.idle.setdefault(name, [])
                while idle:
                    p = idle.pop()
                    if p.poll() is None:
                        return p
                    self.started[name] -= 1  # it died: another may start in its place
                if self.started.get(name, 0) < self.most:
                    self.started[name] = self.started.get(name, 0) + 1
                    break
                self.servers_lock.wait()
        try:
            log = tempfile.TemporaryFile()
            p = subprocess.Popen([self.python, PIPER_TOOL, "serve", self.models[name], "1"],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                 text=True, encoding="utf-8")
        except BaseException:
            self.give(name, None)
            raise
        p.log = log
        with self.servers_lock:
            self.servers.append(p)
        if p.stdout.readline().strip() != "ready":
            why = self.stopped(p)
            self.give(name, p)
            raise BuildError(f"{where}: piper cannot load the voice {name}: {why}")
        return p

    def give(self, name, p):
        with self.servers_lock:
            if p is not None and p.poll() is None:
                self.idle[name].append(p)
            else:
                self.started[name] -= 1
            self.servers_lock.notify()

    @staticmethod
    def stopped(p):
        p.wait()
        p.log.seek(0)
        lines = p.log.read().decode(errors="replace").strip().splitlines()
        return lines[-1] if lines else f"exit {p.returncode}"

    def say(self, text, voice, raw, where):
        p = self.take(voice["voice"], where)
        request = {"text": text, "out": raw, "length": voice["length"], "noise": voice["noise"],
                   "noise_w": voice["noise_w"], "peak": PIPER_PEAK}
        try:
            p.stdin.write(json.dumps(request) + "\n")
            p.stdin.flush()
            answer = p.stdout.readline().strip()
        except OSError:
            answer = ""
        if not answer:
            p.wait()  # it stopped: no other line goes to it
        self.give(voice["voice"], p)
        if answer != "ok":
            raise BuildError(f"{where}: piper failed: {answer[len('error: '):] if answer else self.stopped(p)}")

    def close(self):
        for p in self.servers:
            try:
                p.stdin.close()
                p.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                p.kill()
                p.wait()
            p.stdout.close()
            p.log.close()


# ---- sources ---------------------------------------------------------------

# Keys of texts the scenes show: in the tables with the spoken lines, never spoken.
def is_text_key(key):
    return key.startswith("Text/")


# Each language's table: lines/CODE.tsv beside lines.tsv, the same keys in that language.
LANGUAGE_CODE = re.compile(r"[a-z]{2,3}")


def language_tables(src, only=None):
    """(code, path) of each language table, sorted; `only`: the codes to build (None: all)."""
    folder = os.path.join(src, "lines")
    if not os.path.isdir(folder):
        return []
    found = []
    for name in sorted(os.listdir(folder)):
        code, ext = os.path.splitext(name)
        if ext == ".tsv" and LANGUAGE_CODE.fullmatch(code) and (only is None or code in only):
            found.append((code, os.path.join(folder, name)))
    return found


def parse_voice(args, where):
    names = [a for a in args if "=" not in a]
    if len(names) != 1:
        raise BuildError(f"{where}: @voice needs one voice name (ENGINE:NAME), got {len(names)}")
    engine, colon, name = names[0].partition(":")
    if not colon:
        engine, name = "espeak", names[0]
    if engine not in ENGINES:
        raise BuildError(f"{where}: unknown speech engine '{engine}' (known: {', '.join(sorted(ENGINES))})")
    if not name or not all(c.isalnum() or c in "+-_" for c in name):
        raise BuildError(f"{where}: bad voice name '{name}'")
    if engine == "piper" and not PIPER_VOICE_NAME.fullmatch(name):
        raise BuildError(f"{where}: bad piper voice name '{name}' (LANG-SPEAKER-QUALITY, "
                         "e.g. en_US-ljspeech-medium)")
    voice = {"engine": engine, "voice": name}
    voice.update({k: d for k, (_, d, _, _) in ENGINES[engine].items()})
    for arg in args:
        k, eq, v = arg.partition("=")
        if not eq:
            continue
        if k not in ENGINES[engine]:
            raise BuildError(f"{where}: unknown voice setting '{k}' for {engine}")
        kind, _, lo, hi = ENGINES[engine][k]
        try:
            voice[k] = kind(v)
        except ValueError:
            raise BuildError(f"{where}: voice setting {k}={v} is not a "
                             f"{'whole number' if kind is int else 'number'}")
        if not lo <= voice[k] <= hi:
            raise BuildError(f"{where}: voice setting {k}={v} is outside {lo:g}..{hi:g}")
    if voice.get("trill") == 0:
        del voice["trill"]  # absent when off: the lines spoken before it keep their hashes
    return voice


def read_lines(path, shown):
    """lines.tsv: `KEY<TAB>WORDS`, `#` comments, blank lines, and an optional
    `@voice ENGINE:NAME key=value...` line for all that follow (see ENGINES)."""
    entries, seen, errors = [], {}, []
    voice = dict(DEFAULT_VOICE)
    with open(path, "rb") as f:
        raw_lines = f.read().split(b"\n")
    for no, raw in enumerate(raw_lines, 1):
        where = f"{shown}:{no}"
        try:
            line = raw.decode("utf-8").rstrip("\r")
        except UnicodeDecodeError:
            errors.append(f"{where}: not UTF-8 text")
            continue
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        try:
            if line.startswith("@voice"):
                voice = parse_voice(line.split()[1:], where)
                continue
            if "\t" not in line:
                raise BuildError(f"{where}: expected KEY<TAB>WORDS (no TAB found)")
            key, words = line.split("\t", 1)
            if "\t" in words:
                raise BuildError(f"{where}: more than one TAB (WORDS must be one column)")
            words = words.strip()
            check_key(key, where)
            if not words:
                raise BuildError(f"{where}: no words for key '{key}'")
            if key in seen:
                raise BuildError(f"{where}: duplicate key '{key}' (first at line {seen[key]})")
            seen[key] = no
            entries.append((key, words, dict(voice), where))
        except BuildError as e:
            errors.append(str(e))
    if errors:
        raise BuildError("\n".join(errors))
    return entries


def svg_size(path, where):
    """Width/height of the root, checking the features our rasteriser handles."""
    info = {}
    parser = xml.parsers.expat.ParserCreate()

    def start(name, attrs):
        line = parser.CurrentLineNumber
        local = name.split(":")[-1]
        if not info:
            if local != "svg":
                raise BuildError(f"{where}:{line}: root element is <{name}>, not <svg>")
            try:
                w, h = int(attrs["width"]), int(attrs["height"])
            except KeyError:
                raise BuildError(f"{where}:{line}: <svg> needs width and height")
            except ValueError:
                raise BuildError(f"{where}:{line}: width/height must be plain whole pixels, "
                                 f"got '{attrs['width']}' x '{attrs['height']}'")
            vb = attrs.get("viewBox", "").replace(",", " ").split()
            if vb != ["0", "0", str(w), str(h)]:
                raise BuildError(f"{where}:{line}: viewBox must be '0 0 {w} {h}', "
                                 f"got '{attrs.get('viewBox', '')}'")
            if w <= 0 or h <= 0:
                raise BuildError(f"{where}:{line}: width/height must be positive")
            info.update(width=w, height=h)
        if local not in SVG_ELEMENTS:
            raise BuildError(f"{where}:{line}: <{name}> is not supported by our SVG renderer")
        for a, v in attrs.items():
            if a.endswith("href") and not v.startswith("#"):
                raise BuildError(f"{where}:{line}: external reference '{v}' is not allowed")
            if "url(" in v and "url(#" not in v.replace(" ", ""):
                raise BuildError(f"{where}:{line}: external reference in {a} is not allowed")

    parser.StartElementHandler = start
    try:
        parser.Parse(file_bytes(path), True)
    except xml.parsers.expat.ExpatError as e:
        raise BuildError(f"{where}:{e.lineno}: not well-formed XML ({xml.parsers.expat.errors.messages.get(e.code, e)})")
    if not info:
        raise BuildError(f"{where}:1: no <svg> root")
    return info


def check_json(path, where):
    try:
        json.loads(file_bytes(path).decode("utf-8"))
    except UnicodeDecodeError:
        raise BuildError(f"{where}:1: not UTF-8 text")
    except json.JSONDecodeError as e:
        raise BuildError(f"{where}:{e.lineno}: invalid JSON ({e.msg}, column {e.colno})")


def read_json(path):
    return json.loads(file_bytes(path).decode("utf-8"))


def json_text(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


# ---- the list of games -------------------------------------------------------
# assets/games.json names every game once; the build list and the theme menus'
# tiles are made from it, so a game is added in one row.

GAME_FIELDS = ("world", "scene", "controller", "family", "player")


def read_games(data, where):
    rows = data.get("games") if isinstance(data, dict) else None
    if not isinstance(rows, list):
        raise BuildError(f'{where}: expected {{"games": [rows]}}')
    errors, seen = [], {}
    for i, row in enumerate(rows, 1):
        at = f"{where}: row {i}"
        if not isinstance(row, dict):
            errors.append(f"{at}: not an object")
            continue
        for field in GAME_FIELDS + ("tile",):
            if (field in row or field != "tile") and not (isinstance(row.get(field), str) and row[field]):
                errors.append(f"{at}: '{field}' must be a name")
        for field in sorted(set(row) - set(GAME_FIELDS) - {"tile"}):
            errors.append(f"{at}: unknown field '{field}'")
        scene = row.get("scene")
        if isinstance(scene, str) and scene:
            if scene in seen:
                errors.append(f"{at}: scene '{scene}' is also row {seen[scene]}")
            seen.setdefault(scene, i)
    if errors:
        raise BuildError("\n".join(errors))
    return rows


def build_list(games, entries, where):
    """The build list: its names as written, and {"games": [worlds]} for those
    worlds' scenes in the order of games.json. Every game must be placed."""
    if not isinstance(entries, list):
        raise BuildError(f"{where}: expected a list of scene names")
    worlds = {g["world"] for g in games}
    out, errors = [], []
    for i, e in enumerate(entries, 1):
        if isinstance(e, str):
            out.append(e)
        elif isinstance(e, dict) and set(e) == {"games"} and isinstance(e["games"], list):
            for w in e["games"]:
                if w not in worlds:
                    errors.append(f"{where}: entry {i}: no game of world '{w}' in games.json")
            out.extend(g["scene"] for g in games if g["world"] in e["games"])
        else:
            errors.append(f'{where}: entry {i}: a scene name or {{"games": [worlds]}}')
    for g in games:
        if g["scene"] not in out:
            errors.append(f"{where}: world '{g['world']}' of game {g['scene']} is not in the build list")
    if errors:
        raise BuildError("\n".join(errors))
    return json_text(out)


def with_game_tiles(games, scene, where):
    """Turns each object's "gameTiles": {"world", "size"} into one Menu/GameTile
    child per game of that world, in the order of games.json. True when any did."""
    found = False

    def visit(objects):
        nonlocal found
        for o in objects if isinstance(objects, list) else []:
            if not isinstance(o, dict):
                continue
            tiles = o.pop("gameTiles", None)
            if tiles is not None:
                found = True
                at = f"{where}: object '{o.get('name', '')}': gameTiles"
                if not (isinstance(tiles, dict) and isinstance(tiles.get("world"), str)):
                    raise BuildError(f'{at}: expected {{"world": NAME, "size": [w, h]}}')
                rows = [g for g in games if g["world"] == tiles["world"]]
                if not rows:
                    raise BuildError(f"{at}: no game of world '{tiles['world']}' in games.json")
                untiled = [g["scene"] for g in rows if "tile" not in g]
                if untiled:
                    raise BuildError(f"{at}: no tile picture for {', '.join(untiled)} in games.json")
                picture = {"picture": None}
                if "size" in tiles:
                    picture["size"] = tiles["size"]
                o["children"] = (o.get("children") or []) + [
                    {"template": "Menu/GameTile", "name": g["scene"],
                     "override": {"Picture": dict(picture, picture=g["tile"]),
                                  "OpenScene": {"sceneName": g["scene"]}}}
                    for g in rows]
            visit(o.get("children"))

    if isinstance(scene, dict):
        visit(scene.get("objects"))
    return found


# ---- jobs ------------------------------------------------------------------

class Job:
    """One output file. `make(tmp_path)` writes it; `meta` goes to the manifest."""

    def __init__(self, key, kind, out_rel, digest, make, where, meta=None, voice=None):
        self.key, self.kind, self.out_rel, self.digest = key, kind, out_rel, digest
        self.make, self.where, self.meta = make, where, dict(meta or {})
        self.voice = voice  # a spoken line's voice; such outputs are kept in the line cache


class Builder:
    def __init__(self, a):
        self.src = os.path.abspath(a.source)
        self.out = os.path.abspath(a.out)
        self.top = os.path.dirname(self.src)
        self.espeak, self.sox, self.soxi = a.espeak, a.sox, a.soxi
        self.tools = {"espeak": a.espeak, "festival": a.festival, "flite": a.flite}
        self._versions = {}
        self.jobs, self.keys, self.errors = [], {}, []
        self.scenes = {}
        self.fonts = {"regular": a.font_regular, "bold": a.font_bold}
        # The cores this process may run on (a CI runner or taskset may give fewer than the machine has).
        self.jobs_n = a.jobs or len(os.sched_getaffinity(0)) or 2
        self._espeak_version = None
        self.line_cache = a.line_cache
        self.piper = Piper(a.piper_venv, min(self.jobs_n, PIPER_SERVERS))
        self.lines = {}  # key -> (words, where) of every spoken line
        self.texts = {}  # key -> words of every text the scenes show
        self.languages = None if a.languages is None else set(a.languages.split(",")) - {""}

    def shown(self, path):
        return rel(path, self.top)

    def claim(self, key, where):
        check_key(key, where)
        if key in self.keys:
            raise BuildError(f"{where}: duplicate key '{key}' (also from {self.keys[key]})")
        self.keys[key] = where

    def espeak_version(self):
        if self._espeak_version is None:
            self._espeak_version = run([self.espeak, "--version"], "espeak-ng").strip()
        return self._espeak_version

    def engine_version(self, engine, where):
        """What identifies the engine's output: its version line."""
        if engine == "espeak":
            return self.espeak_version()
        if engine == "piper":  # pinned: known without the environment or the network
            return " ".join(PIPER_REQUIREMENTS + (PIPER_VOICES_REVISION,))
        if engine not in self._versions:
            tool = self.tools[engine]
            if engine == "festival":  # text2wave is a script of festival's
                tool = os.path.join(os.path.dirname(tool), "festival") if os.sep in tool else "festival"
            # flite answers --version with exit code 1: its output is what counts.
            try:
                r = subprocess.run([tool, "--version"], capture_output=True)
            except OSError as e:
                raise BuildError(f"{where}: cannot run {tool}: {e.strerror} "
                                 f"(install {ENGINE_PACKAGES[engine]})")
            version = (r.stdout + r.stderr).decode(errors="replace").strip()
            if not version:
                raise BuildError(f"{where}: {tool} --version said nothing")
            self._versions[engine] = version
        return self._versions[engine]

    # Each collector adds jobs; errors are gathered so one run reports them all.
    def collect(self):
        for fn in (self.collect_lines, self.collect_sfx, self.collect_pictures,
                   self.collect_templates, self.collect_scenes, self.collect_fonts):
            try:
                fn()
            except BuildError as e:
                self.errors.extend(str(e).splitlines())

    def guarded(self, items, fn):
        for item in items:
            try:
                fn(*item)
            except BuildError as e:
                self.errors.extend(str(e).splitlines())

    def collect_lines(self):
        path = os.path.join(self.src, "lines.tsv")
        if not os.path.exists(path):
            return
        entries = read_lines(path, self.shown(path))
        english = {key: where for key, _, _, where in entries}
        tables = [("", entries)]
        for code, table in language_tables(self.src, self.languages):
            shown = self.shown(table)
            try:
                tables.append((code, self.language_entries(read_lines(table, shown), english, shown)))
            except BuildError as e:
                self.errors.extend(str(e).splitlines())
        # One error line for a missing engine, where its voice is first used.
        versions = {}
        for _, found in tables:
            for key, _, voice, where in found:
                if not is_text_key(key) and voice["engine"] not in versions:
                    versions[voice["engine"]] = self.engine_version(voice["engine"], where)

        def add(key, words, voice, where):
            self.claim(key, where)
            if is_text_key(key.split("/", 2)[2] if key.startswith("Lang/") else key):
                self.texts[key] = words  # shown, never spoken
                return
            self.lines[key] = (words, where)
            self.jobs.append(self.line_job(key, voice, versions[voice["engine"]]))
        for _, found in tables:
            self.guarded(found, add)

    def language_entries(self, entries, english, shown):
        """A language's table under its own keys ("Lang/de/KEY"). A key English lacks is an
        error; a key the language lacks is one line each and its English line stands in."""
        code = os.path.splitext(os.path.basename(shown))[0]
        errors = [f"{where}: key '{key}' is not in lines.tsv" for key, _, _, where in entries
                  if key not in english]
        if errors:
            raise BuildError("\n".join(errors))
        have = {key for key, _, _, _ in entries}
        for key in sorted(set(english) - have):
            print(f"kubiko-assets: error: {shown}: no line for '{key}' ({english[key]}): "
                  "the English one stands in", file=sys.stderr)
        return [(f"Lang/{code}/{key}", words, voice, where) for key, words, voice, where in entries]

    def line_job(self, key, voice, version):
        words, where = self.lines[key]
        digest = sha("voice", PIPELINE["voice"], version, json.dumps(voice, sort_keys=True),
                     words, VOICE_TRIM, VOICE_RMS_DB, VOICE_HEADROOM_DB, voice_ogg_quality(voice),
                     ("it" if voice["voice"] in FESTIVAL_ITALIAN else festival_words(words))
                     if voice["engine"] == "festival" else "",
                     spoken_form(words, voice))
        return Job(key, "audio", f"audio/{key}.ogg", digest,
                   lambda out: self.speak(words, voice, out, where), where, {"text": words}, voice)

    def collect_sfx(self):
        tool = file_bytes(os.path.join(HERE, "synth.py"))

        def add(key, path):
            where = self.shown(path)
            self.claim(key, where)
            try:
                sound, elements = synth.parse(path)
            except synth.RecipeError as e:
                raise BuildError(str(e).replace(path, where, 1))
            speaks = any(e["kind"] == "speak" for e in elements)
            digest = sha("sfx", PIPELINE["sfx"], tool, file_bytes(path), sound["peak"],
                         OGG_QUALITY, self.espeak_version() if speaks else "")
            self.jobs.append(Job(key, "audio", f"audio/{key}.ogg", digest,
                                 lambda out, p=path, s=sound, w=where: self.synthesise(p, s, out, w),
                                 where))
        self.guarded(walk(os.path.join(self.src, "sfx"), ".sfx"), add)

    def collect_pictures(self):
        def add(key, path):
            where = self.shown(path)
            self.claim(key, where)
            size = svg_size(path, where)
            self.jobs.append(self.copy_job(key, "picture", f"pictures/{key}.svg", path, where, size))
        self.guarded(walk(os.path.join(self.src, "art"), ".svg"), add)

    def collect_templates(self):
        def add(key, path):
            where = self.shown(path)
            self.claim(key, where)
            check_json(path, where)
            self.jobs.append(self.copy_job(key, "template", f"templates/{key}.json", path, where))
        self.guarded(walk(os.path.join(self.src, "templates"), ".json"), add)

    def collect_scenes(self):
        files = walk(os.path.join(self.src, "scenes"), ".json")
        games = self.read_games({name for name, _ in files if name != "build"})

        def add(name, path):
            where = self.shown(path)
            check_key(name, where)
            check_json(path, where)
            out_rel = f"scenes/{name}.json"
            if name == "build":
                self.jobs.append(self.made_job("scene", out_rel, where,
                                               build_list(games, read_json(path), where)))
                return
            self.scenes[name] = out_rel
            data = read_json(path)
            if with_game_tiles(games, data, where):
                self.jobs.append(self.made_job("scene", out_rel, where, json_text(data)))
            else:
                self.jobs.append(self.copy_job(None, "scene", out_rel, path, where))
        self.guarded(files, add)

    def read_games(self, scenes):
        """games.json, the one list of games; each row's scene must exist."""
        path = os.path.join(self.src, "games.json")
        if not os.path.exists(path):
            return []
        where = self.shown(path)
        check_json(path, where)
        games = read_games(read_json(path), where)
        missing = [f"{where}: row {i} ({g['scene']}): no scene file scenes/{g['scene']}.json"
                   for i, g in enumerate(games, 1) if g["scene"] not in scenes]
        if missing:
            raise BuildError("\n".join(missing))
        return games

    def made_job(self, kind, out_rel, where, text):
        data = text.encode("utf-8")
        return Job(None, kind, out_rel, sha("made", PIPELINE["copy"], data),
                   lambda out: atomic_write(out, data), where)

    def collect_fonts(self):
        for role, path in sorted(self.fonts.items()):
            if not path or not os.path.isfile(path):
                raise BuildError(f"font: {role} font not found at '{path}' "
                                 "(install the fonts-sil-andika package)")
            out_rel = f"fonts/{os.path.basename(path)}"
            self.fonts[role] = out_rel
            self.jobs.append(self.copy_job(None, "font", out_rel, path, path))

    def copy_job(self, key, kind, out_rel, path, where, meta=None):
        data = file_bytes(path)
        return Job(key, kind, out_rel, sha("copy", PIPELINE["copy"], data),
                   lambda out: atomic_write(out, data), where, meta)

    # ---- makers (run in worker threads; each writes `out` or raises) ----

    def say(self, words, voice, raw, where):
        """One sentence in the line's voice, as the engine writes it."""
        engine, name = voice["engine"], voice["voice"]
        try:
            if engine == "piper":
                self.piper.say(words, voice, raw, where)
            elif engine == "festival":
                # HTS voices take their pace from the engine's rate, not Duration_Stretch.
                stretch = voice["stretch"]
                pace = (f"(Parameter.set 'Duration_Stretch {stretch}) "
                        f"(if (equal? (Parameter.get 'Synth_Method) 'HTS) (set! hts_engine_params "
                        f"(append hts_engine_params (list (list \"-r\" {1 / stretch:.4f})))))")
                # The words' fixes are English phones: an Italian voice has none of them.
                own = [] if name in FESTIVAL_ITALIAN else festival_words(words)
                if own:
                    # Into this run's lexicon; the tokenizer hands these over whole, not spelt out.
                    names = " ".join(f'"{w}"' for w, _ in own)
                    pace += "".join(f" (lex.add.entry '(\"{w}\" nil ({syl})))" for w, syl in own)
                    pace += (f" (set! kubiko_token_to_words token_to_words) (set! token_to_words (lambda (token name)"
                             f" (if (member_string (downcase name) '({names})) (list (downcase name))"
                             f" (kubiko_token_to_words token name))))")
                letter = None if name in FESTIVAL_ITALIAN else LONE_LETTER.fullmatch(words)
                if letter:
                    c = letter.group(1).lower()
                    pace += f" (lex.add.entry (list \"{c}\" nil (car (cddr (lex.lookup \"{c}\" 'n)))))"
                # Festival reads Latin-1 (its Italian voices stopped at the first "è" of UTF-8);
                # English lines are plain ASCII, the same bytes either way.
                said = run([self.tools["festival"], "-eval", f"(begin (voice_{name}) {pace})",
                            "-o", raw], where, stdin=words.encode("latin-1", errors="replace"), with_stderr=True)
                # An unknown voice is only a message: festival goes on with its default one.
                if "SIOD ERROR" in said:
                    raise BuildError(f"{where}: festival has no voice '{name}'"
                                     + (f" (install {FESTIVAL_ITALIAN[name]})" if name in FESTIVAL_ITALIAN else ""))
            elif engine == "flite":
                run([self.tools["flite"], "-voice", name, "--setf",
                     f"duration_stretch={voice['stretch']}", "-t", words, "-o", raw], where)
            else:
                if voice.get("trill"):
                    words = self.rolled_r(words, name, where)
                run([self.espeak, "-v", name, "-s", str(voice["speed"]), "-p", str(voice["pitch"]),
                     "-g", str(voice["gap"]), "-a", str(voice["amplitude"]), "-w", raw, "--stdin"],
                    where, stdin=words.encode())
        except BuildError as e:
            if "cannot run" in str(e):
                raise BuildError(f"{e} (install {ENGINE_PACKAGES[engine]})")
            raise
        if not os.path.isfile(raw) or os.path.getsize(raw) <= 44:
            raise BuildError(f"{where}: {engine} spoke nothing (voice '{name}')")

    def rolled_r(self, words, name, where):
        """The sentence as espeak-ng's own phonemes with each r rolled (ROLLED_R); its clauses
        stay apart and its last stop stays, so the tune of the sentence is kept."""
        said = run([self.espeak, "-v", name, "-x", "-q", "--stdin"], where, stdin=words.encode())
        clauses = [c.strip().replace("r", ROLLED_R) for c in said.splitlines() if c.strip()]
        end = re.search(r"[.!?]*\s*$", words).group(0).strip()
        return ", ".join(f"[[{c}]]" for c in clauses) + end

    def speak(self, words, voice, out, where):
        with tempfile.TemporaryDirectory() as tmp:
            raw, wav = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "line.wav")
            said = spoken_form(words, voice)
            # Piper says its consonants clearly; lifting its quiet sounds only lifted the hiss
            # of its vocoder, which Whisper took for breath ("A" as "Hey").
            clarity = [] if voice["engine"] == "piper" else VOICE_CLARITY
            sentences = [s for s in SENTENCE_END.split(said.strip()) if s] or [said]
            pieces = []
            for i, sentence in enumerate(sentences):
                piece = os.path.join(tmp, f"sentence{i}.wav")
                self.say(sentence, voice, piece, where)
                pieces.append(piece)
            if len(pieces) == 1:
                os.replace(pieces[0], raw)
            else:
                # Each sentence trimmed, then a breath between them (one engine: one sample rate).
                for i, piece in enumerate(pieces):
                    gap = str(voice.get("pause", VOICE_SENTENCE_GAP)) if i < len(pieces) - 1 else "0"
                    run([self.sox, "-R", piece, piece + ".t.wav"] + VOICE_SILENCE_TRIM + ["pad", "0", gap], where)
                run([self.sox, "-R"] + [p + ".t.wav" for p in pieces] + [raw], where)
            run([self.sox, "-R", raw, "-r", str(synth.RATE), "-c", "1", "-b", "16", wav] + VOICE_TRIM + clarity, where)
            # The limiter and the encoder move the level a little: measure what came out and
            # correct, so every line ends within a fraction of a dB of the others.
            gain = VOICE_RMS_DB + VOICE_HEADROOM_DB - self.rms_db(wav, where)
            for _ in range(3):
                self.encode(wav, out, ["gain", "-l", f"{gain:.2f}", "gain", f"{-VOICE_HEADROOM_DB}"], where,
                            voice_ogg_quality(voice))
                off = VOICE_RMS_DB - self.rms_db(out, where)
                if abs(off) < 0.3:
                    break
                gain += off

    def synthesise(self, path, sound, out, where):
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "fx.wav")
            env = dict(os.environ, KUBIKO_ESPEAK=self.espeak)
            r = subprocess.run([sys.executable, os.path.join(HERE, "synth.py"), path, wav],
                               capture_output=True, env=env)
            if r.returncode != 0:
                msg = r.stderr.decode(errors="replace").strip().splitlines()
                raise BuildError((msg[-1] if msg else f"{where}: synth failed").replace(path, where, 1))
            self.encode(wav, out, ["norm", str(sound["peak"])], where)

    def encode(self, wav, out, effects, where, quality=OGG_QUALITY):
        """Encode to OGG; Vorbis can overshoot the normalised peak on noisy
        sounds, so measure the decoded file and back off until it cannot clip."""
        tmp = out + ".tmp.ogg"
        backoff = 0.0
        try:
            for _ in range(4):
                fx = list(effects)
                if backoff:
                    fx += ["gain", f"{-backoff:.2f}"]
                run([self.sox, "-R", wav, "-r", str(synth.RATE), "-c", "1", "-C", quality,
                     "-t", "ogg", tmp] + fx, where)
                peak = self.peak(tmp, where)
                if peak <= CLIP_LIMIT:
                    break
                backoff += 20 * math.log10(peak / CLIP_LIMIT) + 0.2 if peak < 1.0 else 1.0
            else:
                raise BuildError(f"{where}: still clips after lowering the level")
            os.replace(tmp, out)
        finally:
            if os.path.exists(tmp):
                os.unlink(tmp)

    def peak(self, path, where):
        text = run([self.sox, path, "-n", "stat"], where, with_stderr=True)
        values = [abs(float(l.split(":")[1])) for l in text.splitlines()
                  if l.startswith(("Maximum amplitude", "Minimum amplitude"))]
        if not values:
            raise BuildError(f"{where}: sox stat gave no peak for {path}")
        return max(values)

    def rms_db(self, path, where):
        text = run([self.sox, path, "-n", "stat"], where, with_stderr=True)
        for l in text.splitlines():
            if l.startswith("RMS") and "amplitude" in l:
                v = float(l.split(":")[1])
                if v <= 0:
                    raise BuildError(f"{where}: the spoken line is silent")
                return 20 * math.log10(v)
        raise BuildError(f"{where}: sox stat gave no RMS for {path}")

    def length(self, out, where):
        try:
            return round(float(run([self.soxi, "-D", out], where).strip()), 3)
        except ValueError:
            raise BuildError(f"{where}: soxi gave no length for {out}")

    # ---- the run ----

    def load_state(self):
        try:
            with open(os.path.join(self.out, STATE_FILE), encoding="utf-8") as f:
                state = json.load(f)
            return state["outputs"] if state.get("version") == 1 else {}
        except (OSError, ValueError, KeyError, TypeError):
            return {}

    def with_piper_or_fallback(self, todo, stale):
        """Sets Piper up for the lines it must speak. Where it cannot be (no PyPI, no model
        hub), says so once and gives those lines to FALLBACK_VOICE, under that voice's own
        hash: the next build that reaches Piper speaks them again."""
        voices = {}
        for job in todo:
            if job.voice and job.voice["engine"] == "piper":
                voices.setdefault(job.voice["voice"], job.where)
        if not voices:
            return todo
        try:
            self.piper.setup(voices)
            return todo
        except BuildError as e:
            self.errors.append(str(e))
            return todo
        except Unreachable as e:
            print(f"kubiko-assets: Piper cannot be set up here: {e}; the lines it would say are "
                  f"spoken by {FALLBACK_VOICE['engine']}'s voice {FALLBACK_VOICE['voice']} instead",
                  file=sys.stderr)
        try:
            version = self.engine_version(FALLBACK_VOICE["engine"], next(iter(voices.values())))
        except BuildError as e:
            self.errors.append(str(e))
            return todo
        moved = {j.key for j in todo if j.voice and j.voice["engine"] == "piper"}
        # A language's lines fall back to espeak-ng's voice of that language, not to English.
        self.jobs = [(self.line_job(j.key, dict(DEFAULT_VOICE, voice=j.key.split("/")[1]), self.espeak_version())
                      if j.key.startswith("Lang/") else self.line_job(j.key, dict(FALLBACK_VOICE), version))
                     if j.key in moved else j for j in self.jobs]
        return [j for j in todo if j.key not in moved] + stale([j for j in self.jobs if j.key in moved])

    def build(self):
        self.collect()
        if self.errors:
            return False
        old = self.load_state()
        new = {}

        def stale(jobs):
            out = []
            for job in jobs:
                prev = old.get(job.out_rel)
                if (isinstance(prev, dict) and prev.get("hash") == job.digest
                        and os.path.isfile(os.path.join(self.out, job.out_rel))):
                    try:
                        fix_mode(os.path.join(self.out, job.out_rel))
                    except OSError as e:
                        self.errors.append(f"{job.where}: cannot set the mode of {job.out_rel}: {e.strerror}")
                    new[job.out_rel] = prev
                else:
                    out.append(job)
            return out

        known = len(self.errors)
        todo = self.with_piper_or_fallback(stale(self.jobs), stale)
        if len(self.errors) > known:
            return False
        from_cache = []

        def do(job):
            out = os.path.join(self.out, job.out_rel)
            os.makedirs(os.path.dirname(out), exist_ok=True)
            cached = (os.path.join(self.line_cache, job.digest[:2], job.digest + ".ogg")
                      if job.voice and self.line_cache else None)
            if cached and os.path.isfile(cached):
                atomic_write(out, file_bytes(cached))
                from_cache.append(job)
            else:
                job.make(out)
                if cached:
                    try:
                        atomic_write(cached, file_bytes(out))
                    except OSError:
                        pass  # a cache that cannot be written only costs time
            entry = {"hash": job.digest}
            if job.kind == "audio":
                entry["length"] = self.length(out, job.where)
            return entry

        try:
            with concurrent.futures.ThreadPoolExecutor(self.jobs_n) as pool:
                futures = {pool.submit(do, j): j for j in todo}
                for fut in concurrent.futures.as_completed(futures):
                    job = futures[fut]
                    try:
                        new[job.out_rel] = fut.result()
                    except BuildError as e:
                        self.errors.append(str(e))
                    except OSError as e:
                        self.errors.append(f"{job.where}: cannot write {job.out_rel}: {e.strerror}")
        finally:
            self.piper.close()

        # Remove outputs we made earlier whose source is gone, so nothing stale ships.
        for out_rel in sorted(set(old) - set(new)):
            if out_rel in {j.out_rel for j in todo}:
                continue
            try:
                os.unlink(os.path.join(self.out, out_rel))
            except OSError:
                pass
        self.save_state(new)
        if self.errors:
            return False
        self.write_manifest(new)
        print(f"kubiko-assets: {len(todo)} rebuilt, {len(self.jobs) - len(todo)} up to date"
              + (f" ({len(from_cache)} spoken lines from {self.line_cache})" if from_cache else ""))
        return True

    def save_state(self, outputs):
        data = json.dumps({"version": 1, "outputs": outputs}, sort_keys=True, indent=0).encode()
        write_if_changed(os.path.join(self.out, STATE_FILE), data)

    def write_manifest(self, state):
        lines = []
        for job in sorted((j for j in self.jobs if j.key is not None), key=lambda j: j.key):
            entry = {"kind": job.kind, "file": job.out_rel}
            if job.kind == "audio":
                entry["length"] = state[job.out_rel]["length"]
            entry.update(job.meta)
            lines.append((job.key, f"    {json.dumps(job.key)}: {json.dumps(entry, ensure_ascii=False)}"))
        for key, words in self.texts.items():
            entry = {"kind": "text", "text": words}
            lines.append((key, f"    {json.dumps(key)}: {json.dumps(entry, ensure_ascii=False)}"))
        lines = [line for _, line in sorted(lines)]
        scenes = ", ".join(f"{json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(self.scenes.items()))
        fonts = ", ".join(f"{json.dumps(k)}: {json.dumps(v)}" for k, v in sorted(self.fonts.items()))
        text = ("{\n  \"assets\": {\n" + ",\n".join(lines) + ("\n" if lines else "")
                + "  },\n  \"scenes\": {" + scenes + "},\n  \"fonts\": {" + fonts + "}\n}\n")
        write_if_changed(os.path.join(self.out, "manifest.json"), text.encode("utf-8"))


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source", required=True, help="the assets/ source folder")
    ap.add_argument("--out", required=True, help="output folder (build tree)")
    ap.add_argument("--font-regular", default="/usr/share/fonts/truetype/andika/Andika-Regular.ttf")
    ap.add_argument("--font-bold", default="/usr/share/fonts/truetype/andika/Andika-Bold.ttf")
    ap.add_argument("--espeak", default="espeak-ng")
    ap.add_argument("--festival", default="text2wave", help="festival's text2wave")
    ap.add_argument("--flite", default="flite")
    ap.add_argument("--sox", default="sox")
    ap.add_argument("--soxi", default="soxi")
    ap.add_argument("--jobs", type=int, default=0)
    ap.add_argument("--piper-venv", default=os.path.join(user_cache(), "piper-venv"),
                    help="Piper's virtual environment, made when missing (default: %(default)s)")
    ap.add_argument("--languages", default=None,
                    help="the language tables (lines/CODE.tsv) to build, e.g. de,fr ('' for none; "
                         "default: all)")
    ap.add_argument("--line-cache", default=os.path.join(user_cache(), "lines"),
                    help="spoken lines kept by their hash ('' for none; default: %(default)s)")
    a = ap.parse_args(argv)
    b = Builder(a)
    try:
        ok = b.build()
    except BuildError as e:
        b.errors.append(str(e))
        ok = False
    for err in b.errors:
        print(f"error: {err}", file=sys.stderr)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
