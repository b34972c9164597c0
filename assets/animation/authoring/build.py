"""Writes the player and keeper controllers next to this folder: python3 build.py

The poses are authored here as Python (mirroring, strides and ground contact are easier to keep
right in code); the game reads only the JSON it writes.
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)

import fieldplayer  # noqa: E402
import keeper  # noqa: E402
from write import dump  # noqa: E402

dump(fieldplayer.doc, os.path.join(here, "..", "fieldplayer.json"))
dump(keeper.doc, os.path.join(here, "..", "goalkeeper.json"))
