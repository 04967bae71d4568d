"""Asset pipeline: builds a tiny source tree into a temp dir and checks the
manifest, incremental rebuilds and the refusal of bad input."""

import hashlib
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

# The build must not leave __pycache__ in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_tools import ENV, ROOT, TOOL, load_voice_check  # noqa: E402
import synth  # noqa: E402

SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
       '<rect x="0" y="0" width="10" height="10" fill="#F00"/>{extra}\n</svg>\n')
LINES = "@voice en-us+f3 speed=135 pitch=62\n# praise\nLines/a\tYes!\n\nLines/b\tNo.\n"
# Noisy on purpose: Vorbis overshoots the normalised peak on noise.
RECIPE = "sound length=0.3 peak=-1\nnoise dur=0.2 release=0.05 lowpass=400 lowpass_to=4000 gain=0.9\n"


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class Tree(unittest.TestCase):
    """A fresh fixture source tree per test: 2 lines, 1 recipe, 1 svg, 1 template, scenes."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="kubiko-assets-test-")
        self.src = os.path.join(self.tmp, "assets")
        self.out = os.path.join(self.tmp, "out")
        write(self.src, "lines.tsv", LINES)
        write(self.src, "sfx/SoundFx/swish.sfx", RECIPE)
        write(self.src, "art/Games/Blocks/block_red.svg", SVG.format(w=200, h=120, extra=""))
        write(self.src, "templates/Prefabs/Fireworks.json", '{"sparks": 20}\n')
        write(self.src, "scenes/MainMenu.json", '{"root": {}}\n')
        write(self.src, "scenes/build.json", '["MainMenu"]\n')

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def build(self, *extra, umask=-1, env=None, out=None):
        # Spoken lines go to a cache of the test's own, so every test speaks what it checks;
        # Piper's environment and the hub's voices are the user's, made once and shared.
        cmd = [sys.executable, TOOL, "--source", self.src, "--out", out or self.out,
               "--espeak", ENV["KUBIKO_ESPEAK"], "--sox", ENV["KUBIKO_SOX"],
               "--soxi", ENV["KUBIKO_SOXI"], "--font-regular", ENV["KUBIKO_FONT_REGULAR"],
               "--font-bold", ENV["KUBIKO_FONT_BOLD"], "--line-cache", os.path.join(self.tmp, "lines"), *extra]
        return subprocess.run(cmd, capture_output=True, text=True, timeout=600, umask=umask,
                              env=dict(os.environ, **(env or {})))

    def manifest(self):
        with open(os.path.join(self.out, "manifest.json"), encoding="utf-8") as f:
            return json.load(f)

    def modes(self):
        """Permission bits (as '0o644') of every file and every folder of the output, by kind."""
        def mode(p):
            return oct(os.stat(p).st_mode & 0o777)
        out = {"file": set(), "dir": {mode(self.out)}}
        for d, dirs, files in os.walk(self.out):
            out["dir"] |= {mode(os.path.join(d, n)) for n in dirs}
            out["file"] |= {mode(os.path.join(d, n)) for n in files}
        return out

    def rms_db(self, rel):
        stat = subprocess.run([ENV["KUBIKO_SOX"], os.path.join(self.out, rel), "-n", "stat"],
                              capture_output=True, text=True).stderr
        rms = [float(l.split(":")[1]) for l in stat.splitlines() if l.startswith("RMS") and "amplitude" in l]
        return 20 * math.log10(rms[0])

    def seconds(self, rel):
        stat = subprocess.run([ENV["KUBIKO_SOX"], os.path.join(self.out, rel), "-n", "stat"],
                              capture_output=True, text=True).stderr
        return float(next(l.split(":")[1] for l in stat.splitlines() if l.startswith("Length")))

    def mtimes(self):
        out = {}
        for d, _, files in os.walk(self.out):
            for name in files:
                p = os.path.join(d, name)
                out[os.path.relpath(p, self.out)] = os.stat(p).st_mtime_ns
        return out


class BuildTest(Tree):
    def test_manifest_lists_every_output_with_measured_metadata(self):
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        m = self.manifest()
        self.assertEqual(sorted(m["assets"]), ["Games/Blocks/block_red", "Lines/a", "Lines/b",
                                               "Prefabs/Fireworks", "SoundFx/swish"])
        a = m["assets"]
        self.assertEqual(a["Games/Blocks/block_red"], {"kind": "picture", "width": 200, "height": 120,
                                                       "file": "pictures/Games/Blocks/block_red.svg"})
        self.assertEqual(a["Prefabs/Fireworks"], {"kind": "template",
                                                  "file": "templates/Prefabs/Fireworks.json"})
        self.assertEqual((a["Lines/a"]["kind"], a["Lines/a"]["file"], a["Lines/a"]["text"]),
                         ("audio", "audio/Lines/a.ogg", "Yes!"))
        self.assertAlmostEqual(a["SoundFx/swish"]["length"], 0.3, delta=0.01)
        self.assertTrue(0.2 < a["Lines/b"]["length"] < 3.0, a["Lines/b"])
        self.assertEqual(m["scenes"], {"MainMenu": "scenes/MainMenu.json"})
        self.assertEqual(m["fonts"], {"regular": "fonts/Andika-Regular.ttf", "bold": "fonts/Andika-Bold.ttf"})
        # Every file the manifest names exists, plus the scene build list.
        files = [e["file"] for e in a.values()] + list(m["scenes"].values()) + list(m["fonts"].values())
        for rel in files + ["scenes/build.json"]:
            self.assertTrue(os.path.isfile(os.path.join(self.out, rel)), rel)
        # Sorted keys, so the file is byte-stable across runs and machines.
        with open(os.path.join(self.out, "manifest.json"), encoding="utf-8") as f:
            keys = [line.split('"')[1] for line in f if line.startswith('    "')]
        self.assertEqual(keys, sorted(keys))

    def test_audio_is_mono_22050_and_never_clips(self):
        self.assertEqual(self.build().returncode, 0)
        for rel in ("audio/SoundFx/swish.ogg", "audio/Lines/a.ogg"):
            path = os.path.join(self.out, rel)
            info = subprocess.run([ENV["KUBIKO_SOXI"], path], capture_output=True, text=True).stdout
            self.assertRegex(info, r"Channels\s*:\s*1")
            self.assertRegex(info, r"Sample Rate\s*:\s*22050")
            stat = subprocess.run([ENV["KUBIKO_SOX"], path, "-n", "stat"], capture_output=True,
                                  text=True).stderr
            peak = max(abs(float(l.split(":")[1])) for l in stat.splitlines()
                       if l.startswith(("Maximum amplitude", "Minimum amplitude")))
            self.assertLess(peak, 0.95, rel)
            if rel.startswith("audio/SoundFx"):
                self.assertGreater(peak, 0.7, rel)  # normalised, not left quiet

    def test_lines_of_every_engine_play_at_one_loudness(self):
        # A short and a long line in each engine's voice; engines not installed are left out.
        voices = [("espeak", "@voice en-us+f3 speed=135")]
        if shutil.which("text2wave") and os.path.isdir("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts"):
            voices.append(("festival", "@voice festival:cmu_us_slt_arctic_hts stretch=1.15"))
        if shutil.which("flite"):
            voices.append(("flite", "@voice flite:slt stretch=1.1"))
        text = "".join(f"{v}\nLines/{e}/short\tYes!\nLines/{e}/long\tPut each block on the square "
                       "of the same colour.\n" for e, v in voices)
        write(self.src, "lines.tsv", text)
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        levels = {f"{e}/{n}": self.rms_db(f"audio/Lines/{e}/{n}.ogg") for e, _ in voices
                  for n in ("short", "long")}
        mean = sum(levels.values()) / len(levels)
        self.assertAlmostEqual(mean, -23.0, delta=1.5, msg=levels)
        for name, db in levels.items():
            self.assertAlmostEqual(db, mean, delta=0.75, msg=f"{name}: {levels}")
        # A second run with nothing changed speaks nothing; a new @voice re-speaks its lines.
        before = self.mtimes()
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual(self.mtimes(), before)
        write(self.src, "lines.tsv", text.replace("speed=135", "speed=140"))
        self.assertEqual(self.build().returncode, 0)
        after = self.mtimes()
        changed = sorted(k for k in after if after[k] != before.get(k) and k.startswith("audio/"))
        self.assertEqual(changed, ["audio/Lines/espeak/long.ogg", "audio/Lines/espeak/short.ogg"])

    def test_a_slower_setting_slows_every_engine_down(self):
        # Each engine has its own knob for pace (festival's HTS voices ignore Duration_Stretch).
        voices = [("espeak", "@voice en-us+f3 speed={}", (150, 100))]
        if shutil.which("text2wave") and os.path.isdir("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts"):
            voices.append(("festival", "@voice festival:cmu_us_slt_arctic_hts stretch={}", (1.0, 1.4)))
        if shutil.which("flite"):
            voices.append(("flite", "@voice flite:slt stretch={}", (1.0, 1.4)))
        text = "".join(f"{v.format(pace)}\nLines/{e}/{i}\tPut each block on the square.\n"
                       for e, v, paces in voices for i, pace in enumerate(paces))
        write(self.src, "lines.tsv", text)
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        for engine, _, _ in voices:
            normal, slow = (self.seconds(f"audio/Lines/{engine}/{i}.ogg") for i in (0, 1))
            self.assertGreater(slow, 1.2 * normal, engine)

    @unittest.skipUnless(shutil.which("text2wave") and
                         os.path.isdir("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts"),
                         "festival's HTS voice is not installed")
    def test_a_lone_letter_is_said_by_its_name(self):
        # Festival reads a lone "A" as the article, a short "uh": the letter's name ("ay")
        # lasts at least as long as "E". The article inside a sentence stays the article.
        write(self.src, "lines.tsv", "@voice festival:cmu_us_slt_arctic_hts stretch=1.15\n"
                                     "Lines/a\tA\nLines/e\tE\nLines/in\tTap a cat.\nLines/ay\tTap ay cat.\n")
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertGreaterEqual(self.seconds("audio/Lines/a.ogg"), self.seconds("audio/Lines/e.ogg"))
        self.assertLess(self.seconds("audio/Lines/in.ogg"), self.seconds("audio/Lines/ay.ogg") - 0.05)

    @unittest.skipUnless(shutil.which("text2wave") and
                         os.path.isdir("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts"),
                         "festival's HTS voice is not installed")
    def test_words_festival_gets_wrong_are_said_as_written_down(self):
        # "Brr" was spelt out as three letters; written down as "burr", it is that word.
        # The other words of the line keep festival's own pronunciation.
        write(self.src, "lines.tsv", "@voice festival:cmu_us_slt_arctic_hts stretch=1.15\n"
                                     "Lines/brr\tBrr, it's cold!\nLines/burr\tBurr, it's cold!\n")
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(self.out, "audio/Lines/brr.ogg"), "rb") as a, \
                open(os.path.join(self.out, "audio/Lines/burr.ogg"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_the_sentences_of_a_line_have_a_breath_between_them(self):
        write(self.src, "lines.tsv", "@voice en-us+f3 speed=135\nLines/one\tYes!\nLines/two\tYes! Yes!\n"
                                     "Lines/odd\t  Yes!   \n")
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        one, two = self.seconds("audio/Lines/one.ogg"), self.seconds("audio/Lines/two.ogg")
        # Two trimmed words (each clip carries 0.15 s of pad) and the 0.6 s breath.
        self.assertAlmostEqual(two, 2 * one - 0.15 + 0.6, delta=0.1)
        self.assertAlmostEqual(self.seconds("audio/Lines/odd.ogg"), one, delta=0.02)

    def test_two_builds_of_the_same_sources_give_the_same_bytes(self):
        # Nothing random may creep in (sox dithers with a fresh seed unless told otherwise).
        def digests():
            out = {}
            for d, _, files in os.walk(os.path.join(self.out, "audio")):
                for name in files:
                    with open(os.path.join(d, name), "rb") as f:
                        out[os.path.relpath(os.path.join(d, name), self.out)] = hashlib.sha256(f.read()).hexdigest()
            return out
        write(self.src, "lines.tsv", LINES + "Lines/two\tFirst this. Then that!\n")
        self.assertEqual(self.build().returncode, 0)
        first = digests()
        shutil.rmtree(self.out)
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual(digests(), first)
        self.assertGreaterEqual(len(first), 3)

    def test_rebuild_redoes_only_what_changed(self):
        self.assertEqual(self.build().returncode, 0)
        before = self.mtimes()
        r = self.build()
        self.assertIn("0 rebuilt", r.stdout)
        self.assertEqual(self.mtimes(), before)

        write(self.src, "lines.tsv", LINES.replace("No.", "Not yet."))
        r = self.build()
        self.assertIn("1 rebuilt", r.stdout)
        self.assertEqual(self.manifest()["assets"]["Lines/b"]["text"], "Not yet.")

        # Voice settings are part of every line's identity.
        write(self.src, "lines.tsv", LINES.replace("pitch=62", "pitch=70"))
        self.assertIn("2 rebuilt", self.build().stdout)

    def test_outputs_are_readable_by_everyone_the_umask_allows(self):
        # The game may run as another user, or through sudo, than the one who built it.
        for umask, file_mode, dir_mode in ((0o022, "0o644", "0o755"), (0o027, "0o640", "0o750")):
            with self.subTest(umask=oct(umask)):
                self.tearDown()
                self.setUp()
                r = self.build(umask=umask)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertEqual(self.modes(), {"file": {file_mode}, "dir": {dir_mode}})

    def test_private_outputs_of_an_older_build_are_opened_up_without_a_rebuild(self):
        self.assertEqual(self.build(umask=0o022).returncode, 0)
        for d, _, files in os.walk(self.out):
            for name in files:
                os.chmod(os.path.join(d, name), 0o600)
        before = self.mtimes()
        r = self.build(umask=0o022)
        self.assertIn("0 rebuilt", r.stdout)
        self.assertEqual(self.modes()["file"], {"0o644"})
        self.assertEqual(self.mtimes(), before)

    def test_removed_source_leaves_no_stale_output(self):
        self.assertEqual(self.build().returncode, 0)
        os.unlink(os.path.join(self.src, "sfx/SoundFx/swish.sfx"))
        self.assertEqual(self.build().returncode, 0)
        self.assertNotIn("SoundFx/swish", self.manifest()["assets"])
        self.assertFalse(os.path.exists(os.path.join(self.out, "audio/SoundFx/swish.ogg")))

    def test_missing_template_and_scene_folders_are_fine(self):
        shutil.rmtree(os.path.join(self.src, "templates"))
        shutil.rmtree(os.path.join(self.src, "scenes"))
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual(self.manifest()["scenes"], {})
        self.assertFalse(os.path.exists(os.path.join(self.out, "scenes")))

    def test_keys_differing_only_in_case_stay_distinct(self):
        write(self.src, "art/Test/Cure.svg", SVG.format(w=10, h=10, extra=""))
        write(self.src, "art/Test/cure.svg", SVG.format(w=20, h=20, extra=""))
        self.assertEqual(self.build().returncode, 0)
        a = self.manifest()["assets"]
        self.assertEqual((a["Test/Cure"]["width"], a["Test/cure"]["width"]), (10, 20))


class BadInputTest(Tree):
    # (file to write, its text, what stderr must say)
    CASES = [
        ("lines.tsv", "Lines/ok\tHi\nLines/../x\tHi\n", "assets/lines.tsv:2: key contains '..'"),
        ("lines.tsv", "/Lines/x\tHi\n", "assets/lines.tsv:1: key starts with '/'"),
        ("lines.tsv", "Lines\\x\tHi\n", "assets/lines.tsv:1: key contains a backslash"),
        ("lines.tsv", "Lines//x\tHi\n", "assets/lines.tsv:1: key has an empty segment"),
        ("lines.tsv", "# c\nLines/x Hi there\n", "assets/lines.tsv:2: expected KEY<TAB>WORDS"),
        ("lines.tsv", "Lines/x\t\n", "assets/lines.tsv:1: no words"),
        ("lines.tsv", "Lines/x\tHi\nLines/x\tHo\n", "assets/lines.tsv:2: duplicate key 'Lines/x' (first at line 1)"),
        ("lines.tsv", "Lines/x\t\xff\n", None),  # replaced below by raw bytes
        ("lines.tsv", "@voice en-us speed=fast\n", "assets/lines.tsv:1: voice setting speed=fast"),
        ("lines.tsv", "@voice festival:cmu_us_slt_arctic_hts stretch=slow\n", "assets/lines.tsv:1: voice setting stretch=slow is not a number"),
        ("lines.tsv", "@voice festival:x stretch=9\n", "assets/lines.tsv:1: voice setting stretch=9 is outside 0.5..2"),
        ("lines.tsv", "@voice flite:slt speed=100\n", "assets/lines.tsv:1: unknown voice setting 'speed' for flite"),
        ("lines.tsv", "@voice mbrola:en1\n", "assets/lines.tsv:1: unknown speech engine 'mbrola'"),
        ("lines.tsv", "@voice piper:amy\n", "assets/lines.tsv:1: bad piper voice name 'amy' (LANG-SPEAKER-QUALITY"),
        ("lines.tsv", "@voice piper:en_US-ljspeech-medium stretch=1.1\n", "assets/lines.tsv:1: unknown voice setting 'stretch' for piper"),
        ("lines.tsv", "@voice piper:en_US-ljspeech-medium pause=5\n", "assets/lines.tsv:1: voice setting pause=5 is outside 0..2"),
        ("lines.tsv", "@voice festival:a;b\n", "assets/lines.tsv:1: bad voice name 'a;b'"),
        ("lines.tsv", "@voice stretch=1\n", "assets/lines.tsv:1: @voice needs one voice name"),
        ("lines.tsv", "@voice de trill=2\n", "assets/lines.tsv:1: voice setting trill=2 is outside 0..1"),
        ("art/Lines/a.svg", SVG.format(w=10, h=10, extra=""), "duplicate key 'Lines/a'"),
        ("art/x.svg", '<svg width="10mm" height="10" viewBox="0 0 10 10"/>', "assets/art/x.svg:1: width/height must be plain"),
        ("art/x.svg", '<svg width="10" height="10" viewBox="0 0 20 20"/>', "assets/art/x.svg:1: viewBox must be '0 0 10 10'"),
        ("art/x.svg", '<svg width="10" height="10" viewBox="0 0 10 10">\n<text>hi</text></svg>', "assets/art/x.svg:2: <text> is not supported"),
        ("art/x.svg", '<svg width="10" height="10" viewBox="0 0 10 10">\n<rect fill="url(a.svg#p)"/></svg>', "assets/art/x.svg:2: external reference"),
        ("art/x.svg", '<svg width="10" height="10"', "assets/art/x.svg:1: not well-formed XML"),
        ("sfx/a.sfx", "sound length=1\ntone freq=loud\n", "assets/sfx/a.sfx:2: freq=loud is not a number"),
        ("sfx/a.sfx", "sound length=1\nbeep freq=1\n", "assets/sfx/a.sfx:2: unknown element 'beep'"),
        ("sfx/a.sfx", "tone freq=100\n", "assets/sfx/a.sfx:1: first element must be 'sound"),
        ("sfx/a.sfx", "sound length=1\nseq notes=\"C5 H9\"\n", "assets/sfx/a.sfx:2: bad note 'H9'"),
        ("sfx/a.sfx", "sound length=1\ntone freq=100 wave=sinus\n", "assets/sfx/a.sfx:2: unknown wave 'sinus'"),
        ("sfx/a.sfx", "sound length=1\n| C5\n", "assets/sfx/a.sfx:2: '|' continuation"),
        ("templates/T.json", '{\n  "a": 1,\n}\n', "assets/templates/T.json:3: invalid JSON"),
        ("scenes/S.json", "[", "assets/scenes/S.json:1: invalid JSON"),
    ]

    def test_bad_sources_fail_with_one_clear_line(self):
        for rel, text, expected in self.CASES:
            with self.subTest(file=rel, expected=expected):
                self.tearDown()
                self.setUp()
                if expected is None:
                    with open(os.path.join(self.src, rel), "wb") as f:
                        f.write(b"Lines/x\t\xff\n")
                    expected = "assets/lines.tsv:1: not UTF-8 text"
                else:
                    write(self.src, rel, text)
                r = self.build()
                self.assertEqual(r.returncode, 1, r.stdout)
                self.assertIn(expected, r.stderr)
                self.assertNotIn("Traceback", r.stderr)
                # Refused before any work: nothing half-built is left behind.
                self.assertFalse(os.path.exists(os.path.join(self.out, "manifest.json")))

    def test_missing_tools_and_fonts_are_named(self):
        for extra, expected in ((["--espeak", "/nonexistent/espeak-ng"], "cannot run /nonexistent/espeak-ng"),
                                (["--font-bold", "/nonexistent/b.ttf"], "bold font not found")):
            with self.subTest(expected=expected):
                r = self.build(*extra)
                self.assertEqual(r.returncode, 1)
                self.assertIn(expected, r.stderr)
                self.assertNotIn("Traceback", r.stderr)

    def test_a_missing_engine_or_voice_is_one_line_naming_it(self):
        cases = [("@voice festival:cmu_us_slt_arctic_hts\n", ["--festival", "/nonexistent/text2wave"],
                  "assets/lines.tsv:2: cannot run /nonexistent/festival", "install festival"),
                 ("@voice flite:slt\n", ["--flite", "/nonexistent/flite"],
                  "assets/lines.tsv:2: cannot run /nonexistent/flite", "install flite")]
        if shutil.which("text2wave"):
            cases.append(("@voice festival:no_such_voice\n", [], "festival has no voice 'no_such_voice'", ""))
        for voice, extra, expected, hint in cases:
            with self.subTest(expected=expected):
                write(self.src, "lines.tsv", voice + "Lines/a\tYes!\nLines/b\tNo.\n")
                r = self.build(*extra)
                self.assertEqual(r.returncode, 1)
                self.assertIn(expected, r.stderr)
                self.assertIn(hint, r.stderr)
                self.assertNotIn("Traceback", r.stderr)


def game(world, scene, **extra):
    return dict({"world": world, "scene": scene, "controller": scene + "_Manager", "family": "own",
                 "player": world}, **extra)


class GamesListTest(Tree):
    """games.json names each game once; the build list and the menus' tiles come from it."""

    MENU = {"objects": [{"name": "Games", "gameTiles": {"world": "fair", "size": [260, 260]}}]}

    def games(self, *rows, build, menu=None):
        write(self.src, "games.json", json.dumps({"games": list(rows)}))
        write(self.src, "scenes/build.json", json.dumps(build))
        for row in rows:
            write(self.src, f"scenes/{row['scene']}.json", '{"objects": []}')
        if menu is not None:
            write(self.src, "scenes/Menu.json", json.dumps(menu))

    def scene(self, name):
        with open(os.path.join(self.out, "scenes", name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    def test_build_list_and_menu_tiles_follow_the_rows(self):
        self.games(game("fair", "Ball", tile="Games/Ball/menu"), game("blocks", "Break"),
                   game("fair", "Clock", tile="Games/Clock/menu"),
                   build=["MainMenu", {"games": ["blocks"]}, "Menu", {"games": ["fair"]}], menu=self.MENU)
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(self.scene("build"), ["MainMenu", "Break", "Menu", "Ball", "Clock"])
        self.assertEqual(self.scene("Menu")["objects"][0], {"name": "Games", "children": [
            {"template": "Menu/GameTile", "name": scene,
             "override": {"Picture": {"picture": f"Games/{scene}/menu", "size": [260, 260]},
                          "OpenScene": {"sceneName": scene}}} for scene in ("Ball", "Clock")]})

    def test_a_game_missing_anywhere_fails_the_build_naming_it(self):
        cases = [
            ([game("fair", "Ball", tile="t")], ["MainMenu"],
             "assets/scenes/build.json: world 'fair' of game Ball is not in the build list"),
            ([game("fair", "Ball")], ["MainMenu", {"games": ["fair"]}, "Menu"],
             "assets/scenes/Menu.json: object 'Games': gameTiles: no tile picture for Ball"),
            ([game("blocks", "Ball")], ["MainMenu", {"games": ["blocks", "fair"]}],
             "assets/scenes/build.json: entry 2: no game of world 'fair' in games.json"),
            ([game("fair", "Ball", tile="t"), game("fair", "Ball", tile="t")], ["MainMenu", {"games": ["fair"]}],
             "assets/games.json: row 2: scene 'Ball' is also row 1"),
            ([{"world": "fair", "scene": "Ball", "family": "own", "player": "p"}], ["MainMenu", {"games": ["fair"]}],
             "assets/games.json: row 1: 'controller' must be a name"),
            ([game("fair", "Ball", tile="t", level=2)], ["MainMenu", {"games": ["fair"]}],
             "assets/games.json: row 1: unknown field 'level'"),
        ]
        for rows, build, expected in cases:
            with self.subTest(expected=expected):
                self.tearDown()
                self.setUp()
                self.games(*rows, build=build, menu=self.MENU)
                r = self.build()
                self.assertEqual(r.returncode, 1, r.stdout)
                self.assertIn(expected, r.stderr)
                self.assertNotIn("Traceback", r.stderr)

    def test_a_row_without_its_scene_file_fails_the_build(self):
        write(self.src, "games.json", json.dumps({"games": [game("fair", "Gone")]}))
        r = self.build()
        self.assertEqual(r.returncode, 1, r.stdout)
        self.assertIn("assets/games.json: row 1 (Gone): no scene file scenes/Gone.json", r.stderr)


class SynthTest(unittest.TestCase):
    def recipe(self, text):
        fd, path = tempfile.mkstemp(suffix=".sfx")
        with os.fdopen(fd, "w") as f:
            f.write(textwrap.dedent(text))
        self.addCleanup(os.unlink, path)
        return synth.parse(path)

    def test_loop_folds_tail_onto_start(self):
        # The last note rings past the end; in a loop it must sound at the start.
        text = """\
            sound length=1 bpm=60 loop={loop}
            seq wave=sine step=0.5 release=0.4 notes=". A4"
            """
        looped = synth.render(*self.recipe(text.format(loop="yes")))
        plain = synth.render(*self.recipe(text.format(loop="no")))
        self.assertEqual(len(looped), synth.RATE)
        self.assertEqual(len(plain), synth.RATE)
        self.assertGreater(max(abs(v) for v in looped[:2000]), 0.1)
        self.assertEqual(max(abs(v) for v in plain[:2000]), 0.0)
        self.assertLess(abs(plain[-1]), 1e-6)  # one-shots fade, never cut with a click

    def test_same_recipe_renders_identical_samples(self):
        text = "sound length=0.2 seed=4\nnoise dur=0.1\ncrackle dur=0.2 rate=100\n"
        self.assertEqual(synth.render(*self.recipe(text)), synth.render(*self.recipe(text)))

    def test_note_names(self):
        for name, hz in (("A4", 440.0), ("C4", 261.63), ("A#4", 466.16), ("Bb3", 233.08), ("C6", 1046.5)):
            self.assertAlmostEqual(synth.note_freq(name), hz, places=1)
        self.assertIsNone(synth.note_freq("H2"))


class VoiceCheckScoring(unittest.TestCase):
    """What voice_check counts as a word misheard, once Whisper's normaliser has written both
    sides alike: a different sound, not a compound written as one word or two, nor a word
    said alone heard as its homophone."""

    def test_word_errors_of_heard_lines(self):
        vc = load_voice_check()
        cases = [
            # said, heard (both normalised), word errors
            ("tap a paint brush then tap", "tap a paintbrush then tap", 0),
            ("let us pop the snowflakes", "let us pop the snow flakes", 0),
            ("put each shape in its hole", "but each shape and its hell", 3),
            ("tap the red blocks until they break", "tap the red blocks until daybreak", 2),
            ("roller coaster", "rollercoaster coaster", 1),
            ("blue", "", 1),
            ("f", "f .", 0),
            # Alone, a word is heard by its sound; in a line, by its meaning too.
            ("2", "to", 0),
            ("c", "see", 0),
            ("c", "she", 1),
            ("tap 2 stars", "tap to stars", 1),
        ]
        for said, heard, expected in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(vc.word_errors(said, heard), (expected, len(said.split())))

    def test_a_hum_is_spelt_alike_before_the_normaliser_sees_it(self):
        sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
        import whisper_judge
        for text, alike in [("Mmm.", "mmmm."), ("MMMMM, yum!", "mmmm, yum!"), ("Mm mmmm", "mmmm mmmm"),
                            ("Mum, I'm home", "Mum, I'm home"), ("M", "M"), ("hmm, summer", "hmm, summer")]:
            self.assertEqual(whisper_judge.hums_alike(text), alike, text)


if __name__ == "__main__":
    unittest.main()
