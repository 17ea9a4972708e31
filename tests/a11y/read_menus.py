#!/usr/bin/env python3
"""Reads the menu bar's captions of the running program through AT-SPI and
compares them with the translations of "&Game", "&Settings" and "&Help" in
translations/memory/<language>.tsv (English for "en").
Usage: read_menus.py LANGUAGE"""
import os
import sys
import time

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
    return 0


if __name__ == "__main__":
    sys.exit(main())
