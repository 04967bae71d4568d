"""The language tables: each language's lines and texts under the keys of lines.tsv.

The game's own tables hold every key of lines.tsv and no other; a small fixture tree shows
what the build makes of a table (each language's clips and texts under "Lang/CODE/", texts
never spoken), of a key it lacks (one error line, the English one stands in) and of a key
English lacks (the build stops, naming it). The fixture speaks with espeak-ng, a few short
lines, so the test costs seconds whatever the state of the line cache."""

import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from asset_tools import ENV, ROOT, TOOL, load_voice_check  # noqa: E402
import kubiko_assets  # noqa: E402


def keys(path):
    return [key for key, _, _, _ in kubiko_assets.read_lines(path, os.path.relpath(path, ROOT))]


class GameTables(unittest.TestCase):
    def test_every_language_has_every_key_of_the_english_lines_and_no_other(self):
        english = keys(os.path.join(ROOT, "assets", "lines.tsv"))
        tables = sorted(glob.glob(os.path.join(ROOT, "assets", "lines", "*.tsv")))
        self.assertEqual([os.path.basename(t) for t in tables], ["de.tsv", "es.tsv", "fr.tsv", "it.tsv"])
        for table in tables:
            with self.subTest(table=os.path.basename(table)):
                own = keys(table)
                self.assertEqual(sorted(set(english) - set(own)), [], "keys the table lacks")
                self.assertEqual(sorted(set(own) - set(english)), [], "keys English lacks")


class Build(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="kubiko-languages-test-")
        self.src = os.path.join(self.tmp, "assets")
        self.out = os.path.join(self.tmp, "out")
        self.write("lines.tsv", "@voice en-us\nLines/yes\tYes!\nLines/no\tNo.\nText/title\tGrown-ups only\n")
        self.write("scenes/build.json", "[]\n")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def build(self, *extra):
        cmd = [sys.executable, TOOL, "--source", self.src, "--out", self.out, "--espeak", ENV["KUBIKO_ESPEAK"],
               "--sox", ENV["KUBIKO_SOX"], "--soxi", ENV["KUBIKO_SOXI"],
               "--font-regular", ENV["KUBIKO_FONT_REGULAR"], "--font-bold", ENV["KUBIKO_FONT_BOLD"],
               "--line-cache", os.path.join(self.tmp, "lines"), *extra]
        return subprocess.run(cmd, capture_output=True, text=True, timeout=300)

    def manifest(self):
        with open(os.path.join(self.out, "manifest.json"), encoding="utf-8") as f:
            return json.load(f)["assets"]

    def test_a_table_gives_its_own_clips_and_texts_and_a_key_it_lacks_is_one_error_line(self):
        self.write("lines/de.tsv", "@voice de\nLines/yes\tJa!\nText/title\tNur für Erwachsene\n")
        r = self.build()
        self.assertEqual(r.returncode, 0, r.stderr)
        lacks = [l for l in r.stderr.splitlines() if "error" in l]
        self.assertEqual(len(lacks), 1, r.stderr)
        self.assertIn("assets/lines/de.tsv: no line for 'Lines/no'", lacks[0])
        m = self.manifest()
        self.assertEqual(m["Lang/de/Lines/yes"]["text"], "Ja!")
        self.assertTrue(os.path.isfile(os.path.join(self.out, m["Lang/de/Lines/yes"]["file"])))
        self.assertNotIn("Lang/de/Lines/no", m)
        # Texts are shown, never spoken: no file, in English and in German.
        self.assertEqual(m["Text/title"], {"kind": "text", "text": "Grown-ups only"})
        self.assertEqual(m["Lang/de/Text/title"], {"kind": "text", "text": "Nur für Erwachsene"})
        self.assertFalse(glob.glob(os.path.join(self.out, "audio", "**", "title.ogg"), recursive=True))

        # Only the languages asked for are built; the others' outputs go.
        r = self.build("--languages", "")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertNotIn("Lang/de/Lines/yes", self.manifest())
        self.assertFalse(os.path.exists(os.path.join(self.out, "audio", "Lang", "de", "Lines", "yes.ogg")))

    def test_a_rolled_r_and_a_festival_voice_that_reads_latin_1_speak_the_whole_line(self):
        # A line said through espeak-ng's phonemes (its r rolled) keeps all its words and
        # its stops; festival's Italian voice is given Latin-1, not UTF-8, so it goes past
        # an accent. The rolled line is set against the same line said plainly: about as long.
        line = "Lines/yes\tRot! Drei rote Ringe, bitte.\n"
        self.write("lines/de.tsv", "@voice de+m3 speed=115 trill=1\n" + line)
        italian = os.path.isdir("/usr/share/festival/voices/italian/pc_diphone") and shutil.which("text2wave")
        if italian:
            self.write("lines/it.tsv", "@voice festival:pc_diphone\nLines/no\tÈ così, perché sì.\n")
        self.assertEqual(self.build().returncode, 0)

        def seconds(key):
            r = subprocess.run([ENV["KUBIKO_SOXI"], "-D", os.path.join(self.out, "audio", key + ".ogg")],
                               capture_output=True, text=True, check=True)
            return float(r.stdout)
        rolled = seconds("Lang/de/Lines/yes")
        if italian:
            self.assertGreater(seconds("Lang/it/Lines/no"), 1.2)  # the whole sentence, not "E"
        self.write("lines/de.tsv", "@voice de+m3 speed=115\n" + line)
        self.assertEqual(self.build().returncode, 0)
        said = seconds("Lang/de/Lines/yes")
        self.assertLess(abs(rolled - said), 0.25 * said, (rolled, said))
        # Off by default and then absent, so the lines spoken before keep their hashes.
        self.assertNotIn("trill", kubiko_assets.parse_voice(["de"], "x"))

    def test_a_key_english_lacks_stops_the_build_and_names_it(self):
        self.write("lines/fr.tsv", "@voice fr\nLines/yes\tOui !\nLines/yse\tOui !\n")
        r = self.build()
        self.assertEqual(r.returncode, 1)
        self.assertIn("assets/lines/fr.tsv:3: key 'Lines/yse' is not in lines.tsv", r.stderr)


class VoiceCheckInAnotherLanguage(unittest.TestCase):
    def test_a_number_heard_in_figures_is_the_tables_word_only_where_the_line_says_it(self):
        vc = load_voice_check()
        numbers = {"5": "fünf", "1": "eins"}
        cases = [
            ("fünf", "5", 0),
            ("tippe auf fünf", "tippe auf 5", 0),
            ("es ist ein uhr", "es ist 1 uhr", 1),  # "eins" is not what the line says
            ("fünf", "6", 1),
            ("rosa", "oh sei", 2),
        ]
        for said, heard, expected in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(vc.word_errors(said, heard, numbers), (expected, len(said.split())))


if __name__ == "__main__":
    unittest.main()
