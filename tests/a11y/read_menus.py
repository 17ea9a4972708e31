#!/usr/bin/env python3
"""Reads the menu bar's captions of the running program through AT-SPI and
compares them with the translations of "&Game", "&Settings" and "&Help" in
translations/memory/<language>.tsv (English for "en"); checks that they are
written in the language's own script, and that in a language written right to
left the menus run from the right (the first lies to the right of the third).
Usage: read_menus.py LANGUAGE"""
import os
import sys
import time
import unicodedata

import pyatspi

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def expected(language):
    captions = ["&Game", "&Settings", "&Help"]
    if language == "en":
        return [c.replace("&", "") for c in captions]
    memory = {}
    with open(os.path.join(ROOT, "translations", "memory", language + ".tsv"), encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 2:
                memory[parts[0]] = parts[1]
    # The "&" is not read; an access key in brackets ("游戏(&G)") is, as "(G)".
    return [memory[caption].replace("&", "") for caption in captions]


# The script each language's menu captions are written in, as the first word
# of the characters' Unicode names says ("HANGUL SYLLABLE GA").
SCRIPTS = {"ru": "CYRILLIC", "uk": "CYRILLIC", "zh_CN": "CJK", "zh_TW": "CJK", "ja": ("CJK", "KATAKANA", "HIRAGANA"),
           "ko": "HANGUL", "ar": "ARABIC", "he": "HEBREW"}
RIGHT_TO_LEFT = {"ar", "he"}


def in_script(caption, language):
    """Whether every letter of the caption, the access key in brackets aside, is in the language's script."""
    wanted = SCRIPTS.get(language, "LATIN")
    letters = [c for c in caption.split("(")[0] if c.isalpha()]
    return bool(letters) and all(unicodedata.name(c, "").startswith(wanted) for c in letters)


def menu_bar(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.name != "talveno":
                continue
            found = pyatspi.findDescendant(application, lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR)
            if found is not None:
                return found
        time.sleep(0.2)
    return None


def main():
    language = sys.argv[1]
    bar = menu_bar(20)
    if bar is None:
        print("FAIL: no menu bar")
        return 1
    read = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    want = expected(language)
    print(f"{language}: {' | '.join(read)}")
    if read != want:
        print(f"FAIL: expected {' | '.join(want)}")
        return 1
    if language != "en":
        foreign = [caption for caption in read if not in_script(caption, language)]
        if foreign:
            print(f"FAIL: not in the language's script: {' | '.join(foreign)}")
            return 1
    # Where each menu lies on the screen, left edge and width.
    extents = [bar.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for i in range(bar.childCount)]
    first, third = extents[0], extents[2]
    if language in RIGHT_TO_LEFT:
        if first.x < third.x + third.width:
            print(f"FAIL: right to left, yet the first menu (x {first.x}) is not right of the third (x {third.x})")
            return 1
    elif first.x + first.width > third.x:
        print(f"FAIL: the first menu (x {first.x}) is not left of the third (x {third.x})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
