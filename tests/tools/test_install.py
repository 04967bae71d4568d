"""What `cmake --install` and `cpack -G DEB` make of a build tree, as a desktop and a package
manager see it, and the documentation held against the program's own --help.

Run by CTest, which sets KUBIKO_BUILD_DIR (a built tree), KUBIKO_BINARY and KUBIKO_APP_ID."""

import glob
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.environ.get("KUBIKO_BUILD_DIR", "")
BINARY = os.environ.get("KUBIKO_BINARY", "")
APP_ID = os.environ.get("KUBIKO_APP_ID", "com.lumenkids.kubiko")
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def new_user_env(home):
    """A desktop user's environment with nothing of this machine's display, sound or folders."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("SDL_", "XDG_")) and k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["HOME"] = home
    return env


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=120, **kw)


def need(*programs):
    missing = [p for p in programs if not shutil.which(p)]
    if missing:
        raise AssertionError("not installed: " + " ".join(missing) + " (scripts/bootstrap installs them)")


def version():
    return run([BINARY, "--version"]).stdout.strip()


@unittest.skipUnless(BUILD and BINARY, "needs KUBIKO_BUILD_DIR and KUBIKO_BINARY (run through ctest)")
class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="kubiko-install-test-")
        cls.dest = os.path.join(cls.tmp, "dest")
        r = run(["cmake", "--install", BUILD, "--prefix", "/usr"], env=dict(os.environ, DESTDIR=cls.dest))
        if r.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + r.stdout + r.stderr)
        cls.usr = os.path.join(cls.dest, "usr")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def path(self, rel):
        return os.path.join(self.usr, rel)

    def test_a_desktop_finds_the_entry_icons_metadata_manual_and_licence(self):
        desktop = self.path(f"share/applications/{APP_ID}.desktop")
        metainfo = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        for rel in ("bin/kubiko", "share/kubiko/manifest.json", "share/kubiko/settings.json",
                    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg", "share/man/man6/kubiko.6.gz",
                    "share/doc/kubiko/copyright"):
            self.assertTrue(os.path.isfile(self.path(rel)), rel)
        self.assertTrue(os.access(self.path("bin/kubiko"), os.X_OK))
        for size in ICON_SIZES:
            png = self.path(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            self.assertEqual(png_size(png), (size, size), png)
        # The asset tool's bookkeeping belongs to the build tree.
        self.assertEqual(glob.glob(self.path("share/kubiko/.*")), [])

        need("desktop-file-validate", "appstreamcli")
        r = run(["desktop-file-validate", desktop])
        # A hint (two main categories, as asked for) is not a fault.
        self.assertEqual((r.returncode, [l for l in r.stdout.splitlines() if "hint:" not in l]), (0, []),
                         r.stdout + r.stderr)
        r = run(["appstreamcli", "validate", "--no-net", "--explain", metainfo])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertNotRegex(r.stdout, r"(?m)^[EW]: ")

        # The entry starts the installed program and names the installed icon.
        with open(desktop) as f:
            entry = dict(l.rstrip("\n").split("=", 1) for l in f if "=" in l)
        self.assertEqual(entry["Exec"].split()[0], "kubiko")
        self.assertEqual(entry["Categories"].strip(";").split(";"), ["Education", "Game", "KidsGame"])
        self.assertEqual(entry["Icon"], APP_ID)
        # The metadata speaks of this release of this entry.
        meta = ET.parse(metainfo).getroot()
        self.assertEqual(meta.findtext("id"), APP_ID)
        self.assertEqual(meta.findtext("launchable"), APP_ID + ".desktop")
        self.assertEqual("kubiko " + meta.find("releases/release").get("version"), version())
        self.assertIsNotNone(meta.find("content_rating"))
        self.assertGreaterEqual(len(meta.findall("screenshots/screenshot/image")), 1)

        # The manual page formats without a warning.
        need("groff")
        with gzip.open(self.path("share/man/man6/kubiko.6.gz"), "rt") as f:
            page = f.read()
        r = run(["groff", "-man", "-Tutf8", "-ww"], input=page)
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        self.assertIn("kubiko - short mini-games", r.stdout)
        self.assertNotIn("@", page)  # every placeholder filled in

    def test_the_installed_game_finds_its_assets_with_no_flag(self):
        # As installed, and started through a link elsewhere (a launcher, /usr/games): the assets
        # are found from the program's real place.
        link_dir = os.path.join(self.tmp, "elsewhere")
        os.makedirs(link_dir, exist_ok=True)
        link = os.path.join(link_dir, "kubiko")
        if not os.path.lexists(link):
            os.symlink(self.path("bin/kubiko"), link)
        for exe in (self.path("bin/kubiko"), link):
            with self.subTest(exe=exe):
                home = tempfile.mkdtemp(dir=self.tmp)
                shot = os.path.join(home, "shot.png")
                r = run([exe, "--screenshot", shot], cwd=home, env=new_user_env(home))
                self.assertEqual((r.returncode, r.stderr), (0, ""))
                self.assertEqual(png_size(shot), (1920, 1080))


@unittest.skipUnless(BUILD and BINARY and os.environ.get("KUBIKO_PACKAGE_TEST") == "1",
                     "made of the plain build only (KUBIKO_PACKAGE_TEST=1, set by ctest)")
class DebianPackage(unittest.TestCase):
    def test_the_deb_depends_on_runtime_libraries_and_holds_the_installed_tree(self):
        need("cpack", "dpkg-deb", "dpkg-shlibdeps")
        tmp = tempfile.mkdtemp(prefix="kubiko-deb-test-")
        try:
            r = run(["cpack", "-G", "DEB", "-B", tmp, "--config", os.path.join(BUILD, "CPackConfig.cmake")],
                    cwd=BUILD)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            debs = glob.glob(os.path.join(tmp, "kubiko_*.deb"))
            self.assertEqual(len(debs), 1, os.listdir(tmp))
            field = lambda name: run(["dpkg-deb", "-f", debs[0], name]).stdout.strip()
            self.assertEqual("kubiko " + field("Version"), version())
            depends = [re.match(r"\s*([^\s(|]+)", d).group(1) for d in field("Depends").split(",")]
            self.assertEqual([d for d in depends if d.endswith("-dev")], [], depends)
            for lib in ("libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0", "libvorbisfile3"):
                self.assertIn(lib, depends)
            files = {l.split()[-1] for l in run(["dpkg-deb", "-c", debs[0]]).stdout.splitlines()}
            for f in ("./usr/bin/kubiko", f"./usr/share/applications/{APP_ID}.desktop",
                      f"./usr/share/metainfo/{APP_ID}.metainfo.xml", "./usr/share/kubiko/manifest.json",
                      f"./usr/share/icons/hicolor/48x48/apps/{APP_ID}.png", "./usr/share/man/man6/kubiko.6.gz"):
                self.assertIn(f, files)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)


@unittest.skipUnless(BINARY, "needs KUBIKO_BINARY (run through ctest)")
class Documentation(unittest.TestCase):
    """The help, the manual page and the README name the same, real flags."""

    @classmethod
    def setUpClass(cls):
        r = run([BINARY, "--help"])
        assert r.returncode == 0, r.stderr
        cls.help = r.stdout
        cls.options = re.findall(r"(?m)^  (?:-h, )?(--[a-z]+)", r.stdout)
        with open(os.path.join(ROOT, "app", "main.cpp")) as f:
            cls.parsed = set(re.findall(r'f == "(--[a-z]+)"', f.read()))

    def test_help_gives_every_flag_the_program_takes_one_line_each(self):
        self.assertEqual(sorted(self.options), sorted(self.parsed))
        self.assertEqual(len(self.options), len(set(self.options)))
        for line in self.help.splitlines()[2:]:
            self.assertRegex(line, r"^  (-h, )?--[a-z]+( \S+)? +\S", "a flag's line, its text on it")

    def test_the_manual_page_describes_the_same_flags(self):
        with open(os.path.join(ROOT, "packaging", "kubiko.6")) as f:
            page = f.read()
        options = page[page.index(".SH OPTIONS"):page.index(".SH FILES")]
        described = re.findall(r"(?m)^\.TP\n\.B[IR]? (?:\\-h \", \" )?\\-\\-([a-z]+)", options)
        self.assertEqual(sorted("--" + d for d in described), sorted(self.options))

    def test_the_readme_names_only_real_flags_and_scripts_and_says_how_to_install(self):
        with open(os.path.join(ROOT, "README.md")) as f:
            readme = f.read()
        self.assertTrue("\n## Install\n" in readme, "no Install section")
        # The flags of the other programs it shows (cmake, cpack, ctest, apt-get); any other is kubiko's.
        theirs = {"--preset", "--build", "--target", "--install", "--prefix", "--no-install-recommends"}
        for flag in set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", readme)) - theirs:
            self.assertIn(flag, self.options, flag)
        for script in set(re.findall(r"\bscripts/([\w-]+)", readme)):
            self.assertTrue(os.access(os.path.join(ROOT, "scripts", script), os.X_OK), script)


if __name__ == "__main__":
    unittest.main()
