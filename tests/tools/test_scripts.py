"""scripts/bootstrap, scripts/play and scripts/test, run against stand-ins for the
programs they call (cmake, ctest, apt-get, ...), which record their arguments."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BASH = shutil.which("bash")

# Prints "install ok installed" for every package, so bootstrap finds nothing missing.
ALL_INSTALLED = 'printf "install ok installed"'


class Scripts(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="kubiko-scripts-test-")
        self.bin = os.path.join(self.tmp, "bin")
        self.log = os.path.join(self.tmp, "calls")
        os.mkdir(self.bin)
        open(self.log, "w").close()

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def stub(self, name, body="exit 0"):
        """A stand-in for `name` that logs its command line, then runs `body`."""
        path = os.path.join(self.bin, name)
        with open(path, "w") as f:
            f.write(f'#!{BASH}\necho "{name} $*" >> "{self.log}"\n{body}\n')
        os.chmod(path, 0o755)

    def real(self, name):
        os.symlink(shutil.which(name), os.path.join(self.bin, name))

    def run_script(self, script, only_stubs=False):
        path = self.bin if only_stubs else self.bin + os.pathsep + os.environ["PATH"]
        return subprocess.run([BASH, os.path.join(ROOT, "scripts", script)], capture_output=True, text=True,
                              timeout=120, env=dict(os.environ, PATH=path))

    def calls(self, program):
        with open(self.log) as f:
            return [l.split()[1:] for l in f if l.split()[0] == program]

    def test_bootstrap_says_it_cannot_install_before_it_says_it_installs(self):
        # Not root, every package missing: (sudo there, exit code, what it says, what it must not say)
        for with_sudo, code, says, never in ((False, 1, "as root, run:\n  apt-get install ", "installing"),
                                             (True, 0, "installing", "as root, run")):
            with self.subTest(with_sudo=with_sudo):
                self.tearDown()
                self.setUp()
                self.real("grep")
                self.stub("id", 'echo 1000')
                self.stub("dpkg-query", "exit 1")
                self.stub("apt-get")
                if with_sudo:
                    self.stub("sudo", '"$@"')
                r = self.run_script("bootstrap", only_stubs=True)
                out = r.stdout + r.stderr
                self.assertEqual(r.returncode, code, out)
                self.assertIn(says, out)
                self.assertNotIn(never, out)
                self.assertEqual(bool(self.calls("apt-get")), with_sudo)
                self.assertEqual(bool(self.calls("sudo")), with_sudo)
                if not with_sudo:
                    # The line to run is one line, naming every missing package.
                    line = next(l for l in r.stderr.splitlines() if "apt-get install" in l).split()
                    self.assertIn("libsdl2-dev", line)
                    self.assertIn("appstream", line)

    def test_bootstrap_installs_only_what_is_missing_and_upgrades_nothing(self):
        # As root; two packages missing, and apt's sources out of reach or not.
        installed = 'case "$3" in sox|appstream) exit 1;; esac; printf "install ok installed"'
        unreachable = ('[ "$1" = update ] && { echo "W: Failed to fetch http://mirror.example/dists/x/InRelease" >&2; '
                       'echo "W: Some index files failed to download. They have been ignored." >&2; }; exit 0')
        for apt, warned in (("exit 0", False), (unreachable, True)):
            with self.subTest(sources_reachable=not warned):
                self.tearDown()
                self.setUp()
                self.stub("id", "echo 0")
                self.stub("dpkg-query", installed)
                self.stub("apt-get", apt)
                r = self.run_script("bootstrap")
                self.assertEqual(r.returncode, 0, r.stderr)
                installs = [c for c in self.calls("apt-get") if c[0] == "install"]
                self.assertEqual(len(installs), 1, self.calls("apt-get"))
                self.assertIn("--no-upgrade", installs[0])
                self.assertEqual([a for a in installs[0] if not a.startswith("-")], ["install", "sox", "appstream"])
                self.assertIn("installing sox appstream", r.stdout)
                self.assertEqual("cannot reach its package sources" in r.stderr, warned, r.stderr)

    def test_play_builds_only_the_game_and_its_assets_and_says_so(self):
        self.stub("dpkg-query", ALL_INSTALLED)
        # The build "fails", so that play stops before it would open the window.
        self.stub("cmake", 'for a in "$@"; do [ "$a" = --build ] && exit 3; done; exit 0')
        r = self.run_script("play")
        self.assertEqual(r.returncode, 3, r.stderr)
        builds = [c for c in self.calls("cmake") if "--build" in c]
        self.assertEqual(len(builds), 1, builds)
        targets = builds[0][builds[0].index("--target") + 1:] if "--target" in builds[0] else ["(all)"]
        self.assertEqual(sorted(targets), ["kubiko", "kubiko_assets"])
        said = [l for l in r.stdout.splitlines() if l.startswith("play:")]
        self.assertEqual(len(said), 1, r.stdout)
        self.assertRegex(said[0], r"building the game\b.*\b\d+ (seconds|minutes?)\b")

    def test_test_builds_and_runs_on_every_core(self):
        self.stub("dpkg-query", ALL_INSTALLED)
        self.stub("clang-format")
        self.stub("nproc", "echo 12")
        self.stub("cmake")
        self.stub("ctest")
        r = self.run_script("test")
        self.assertEqual(r.returncode, 0, r.stderr)
        parallel = [c for c in self.calls("cmake") if "--build" in c] + self.calls("ctest")
        self.assertEqual(len(parallel), 4, parallel)  # debug and sanitize, each built and run
        for c in parallel:
            self.assertEqual(c[c.index("-j") + 1], "12", c)
        said = [l for l in r.stdout.splitlines() if l.startswith("test:")]
        self.assertEqual(len(said), 1, r.stdout)
        self.assertRegex(said[0], r"\b\d+ (seconds|minutes?)\b")


if __name__ == "__main__":
    unittest.main()
