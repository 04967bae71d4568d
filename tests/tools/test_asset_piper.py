"""The piper engine of the asset pipeline: lines spoken with a voice from the model hub, and
the build that cannot reach PyPI or the hub, where festival speaks them instead."""

import concurrent.futures
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_asset_pipeline import ROOT, Tree, write  # noqa: E402

sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
import kubiko_assets  # noqa: E402

FESTIVAL_HTS = bool(shutil.which("text2wave")) and os.path.isdir("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts")
PIPER = "@voice piper:en_US-john-medium length=1.1 pause=0.6"
# The voice that speaks when Piper cannot be set up.
FALLBACK = "@voice festival:cmu_us_slt_arctic_hts stretch=1.15"
NO_PIPER = "Piper cannot be set up here"


class PiperTest(Tree):
    """Lines spoken by Piper with a voice from the model hub, and the build without them."""

    def build_piper(self, *extra, **kw):
        r = self.build(*extra, **kw)
        said = [l for l in r.stderr.splitlines() if NO_PIPER in l]
        if said:
            self.skipTest(said[0])
        self.assertEqual(r.returncode, 0, r.stderr)
        return r

    def test_lines_are_spoken_loudness_matched_and_again_only_when_they_change(self):
        text = f"{PIPER}\nLines/short\tYes!\nLines/long\tPut each block on the square of the same colour.\n"
        write(self.src, "lines.tsv", text)
        self.build_piper()
        for name in ("short", "long"):
            self.assertAlmostEqual(self.rms_db(f"audio/Lines/{name}.ogg"), -23.0, delta=0.75, msg=name)
        slow = self.seconds("audio/Lines/long.ogg")
        self.assertGreater(slow, 1.5)
        before = self.mtimes()
        self.assertIn("0 rebuilt", self.build_piper().stdout)
        self.assertEqual(self.mtimes(), before)
        # New words re-speak their line alone; a new setting every line of the voice.
        write(self.src, "lines.tsv", text.replace("Yes!", "Yes, yes!"))
        self.build_piper()
        after = self.mtimes()
        self.assertEqual(sorted(k for k in after if after[k] != before[k] and k.startswith("audio/")),
                         ["audio/Lines/short.ogg"])
        write(self.src, "lines.tsv", text.replace("length=1.1", "length=0.8"))
        self.assertIn("2 rebuilt", self.build_piper().stdout)
        self.assertLess(self.seconds("audio/Lines/long.ogg"), 0.85 * slow)
        # A fresh build tree takes the lines spoken before from the line cache; spoken anew
        # without it, they come out the same bytes (the voice's noise is seeded).
        for again, extra, cached in (("cached", [], True), ("anew", ["--line-cache", ""], False)):
            r = self.build_piper(*extra, out=os.path.join(self.tmp, again))
            self.assertEqual("2 spoken lines from" in r.stdout, cached, r.stdout)
            for name in ("short", "long"):
                with open(os.path.join(self.out, f"audio/Lines/{name}.ogg"), "rb") as a, \
                        open(os.path.join(self.tmp, again, f"audio/Lines/{name}.ogg"), "rb") as b:
                    self.assertEqual(a.read(), b.read(), f"{again}: {name}")

    def test_a_word_said_alone_is_spoken_as_a_sentence_and_shown_as_written(self):
        # A lone word, or a colour of two, is spoken as if it ended with a full stop, a lone
        # letter with a comma; the line the game shows keeps its words. Other lines are
        # spoken as written.
        write(self.src, "lines.tsv", f"{PIPER}\nLines/red\tRed\nLines/red_said\tRed.\n"
                                     "Lines/dark\tDark blue\nLines/dark_said\tDark blue.\n"
                                     "Lines/a\tA\nLines/a_said\tA,\n"
                                     "Lines/feed\tFeed the patient\nLines/feed_said\tFeed the patient.\n")
        self.build_piper()
        self.assertEqual(self.manifest()["assets"]["Lines/red"]["text"], "Red")
        self.assertEqual(self.manifest()["assets"]["Lines/a"]["text"], "A")

        def clip(name):
            with open(os.path.join(self.out, f"audio/Lines/{name}.ogg"), "rb") as f:
                return f.read()
        for name in ("red", "dark", "a"):
            self.assertEqual(clip(name), clip(name + "_said"), name)
        self.assertNotEqual(clip("feed"), clip("feed_said"))

    def test_a_voice_the_hub_does_not_have_is_one_error_line(self):
        write(self.src, "lines.tsv", "Lines/a\tYes!\n@voice piper:en_US-nobody-medium\nLines/b\tNo.\n")
        r = self.build()
        if NO_PIPER in r.stderr:
            self.skipTest(r.stderr.strip())
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr.strip().splitlines(),
                         ["error: assets/lines.tsv:3: the model hub has no piper voice 'en_US-nobody-medium'"])

    @unittest.skipUnless(FESTIVAL_HTS, "festival's HTS voice is not installed")
    def test_without_pypi_or_the_hub_festival_speaks_and_the_build_says_so_once(self):
        write(self.src, "lines.tsv", f"{FALLBACK}\nLines/a\tYes!\nLines/b\tNo.\n")
        self.assertEqual(self.build(out=os.path.join(self.tmp, "festival")).returncode, 0)
        dead = "http://127.0.0.1:9"
        cases = [  # (what cannot be reached, build options, environment)
            ("PyPI", ["--piper-venv", os.path.join(self.tmp, "venv")],
             {"PIP_INDEX_URL": dead + "/simple", "PIP_FIND_LINKS": "", "PIP_RETRIES": "0", "PIP_TIMEOUT": "2"}),
            ("model hub", [], {"HF_HUB_OFFLINE": "1", "HF_ENDPOINT": dead,
                               "HF_HUB_CACHE": os.path.join(self.tmp, "hub")}),
        ]
        for what, extra, env in cases:
            with self.subTest(unreachable=what):
                shutil.rmtree(self.out, ignore_errors=True)
                shutil.rmtree(os.path.join(self.tmp, "lines"), ignore_errors=True)
                write(self.src, "lines.tsv", f"{PIPER}\nLines/a\tYes!\nLines/b\tNo.\n")
                for run in ("first", "again"):
                    r = self.build(*extra, env=env)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    said = r.stderr.strip().splitlines()
                    self.assertEqual(len(said), 1, r.stderr)
                    if what == "model hub" and "PyPI" in said[0]:
                        self.skipTest(said[0])
                    self.assertIn(NO_PIPER, said[0])
                    self.assertIn(what, said[0])
                    self.assertIn("festival", said[0])
                    if run == "again":  # nothing is spoken again when nothing changed
                        self.assertIn("0 rebuilt", r.stdout)
                for name in ("a", "b"):
                    with open(os.path.join(self.out, f"audio/Lines/{name}.ogg"), "rb") as a, \
                            open(os.path.join(self.tmp, "festival", f"audio/Lines/{name}.ogg"), "rb") as b:
                        self.assertEqual(a.read(), b.read(), name)


# Stands in for the environment's python running piper_voice.py serve: notes its process
# id for each line it says, and stops at a line that says "stop".
FAKE_SERVER = """#!/usr/bin/env python3
import json, os, sys, time
print("ready", flush=True)
for line in sys.stdin:
    req = json.loads(line)
    if req["text"] == "stop":
        sys.exit("stopped on purpose")
    time.sleep(0.02)
    with open(os.path.join(os.path.dirname(sys.argv[0]), "said"), "a") as f:
        f.write(f"{os.getpid()}\\n")
    with open(req["out"], "wb") as f:
        f.write(b"x")
    print("ok", flush=True)
"""


class PiperServersTest(unittest.TestCase):
    """However many worker threads speak, a voice has at most its cap of speaking processes,
    and one that stops fails its own line only."""

    def test_the_speaking_processes_are_capped_and_one_that_stops_is_replaced(self):
        voice = {"voice": "en_US-fake-medium", "length": 1.0, "noise": 0.5, "noise_w": 0.5}
        cases = [  # (cap, lines said by 8 threads, most processes seen)
            (1, ["hi"] * 12, 1),
            (3, ["hi"] * 24, 3),
            (1, ["hi"] * 3 + ["stop"] + ["hi"] * 6, 2),  # with none left, another starts
        ]
        for most, texts, seen in cases:
            with self.subTest(cap=most, lines=len(texts)), tempfile.TemporaryDirectory() as tmp:
                os.makedirs(os.path.join(tmp, "bin"))
                python = os.path.join(tmp, "bin", "python")
                with open(python, "w", encoding="utf-8") as f:
                    f.write(textwrap.dedent(FAKE_SERVER))
                os.chmod(python, 0o755)
                piper = kubiko_assets.Piper(tmp, most)
                piper.models[voice["voice"]] = "model.onnx"

                def say(i):
                    try:
                        piper.say(texts[i], voice, os.path.join(tmp, f"{i}.wav"), f"line {i}")
                        return "ok"
                    except kubiko_assets.BuildError as e:
                        return str(e)
                try:
                    with concurrent.futures.ThreadPoolExecutor(8) as pool:
                        answers = list(pool.map(say, range(len(texts))))
                finally:
                    piper.close()
                self.assertEqual([a for a in answers if a != "ok"],
                                 [f"line {texts.index('stop')}: piper failed: stopped on purpose"]
                                 if "stop" in texts else [])
                with open(os.path.join(tmp, "bin", "said"), encoding="utf-8") as f:
                    pids = f.read().split()
                self.assertEqual(len(pids), texts.count("hi"))
                self.assertLessEqual(len(piper.servers), seen)


if __name__ == "__main__":
    unittest.main()
