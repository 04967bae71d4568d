"""What the asset tool tests share: the tree's root, the build tool (its folder on the
import path), the programs the build calls (each can be changed in the environment) and the
voice check, a script without a .py name, loaded as a module."""

import importlib.machinery
import importlib.util
import os
import sys

sys.dont_write_bytecode = True  # the tests must not leave __pycache__ in the source tree
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "assets", "kubiko_assets.py")
sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))

ENV = {k: os.environ.get(k, d) for k, d in (
    ("KUBIKO_ESPEAK", "espeak-ng"), ("KUBIKO_SOX", "sox"), ("KUBIKO_SOXI", "soxi"),
    ("KUBIKO_FONT_REGULAR", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"),
    ("KUBIKO_FONT_BOLD", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"))}


def load_voice_check():
    path = os.path.join(ROOT, "tools", "assets", "voice_check")
    loader = importlib.machinery.SourceFileLoader("voice_check", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("voice_check", loader))
    loader.exec_module(module)
    return module
