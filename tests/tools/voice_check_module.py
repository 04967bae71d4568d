"""The voice check, a script without a .py name, loaded as a module for the tests."""

import importlib.machinery
import importlib.util
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def load_voice_check():
    path = os.path.join(ROOT, "tools", "assets", "voice_check")
    loader = importlib.machinery.SourceFileLoader("voice_check", path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("voice_check", loader))
    loader.exec_module(module)
    return module
