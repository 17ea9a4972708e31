#!/usr/bin/env python3
"""Fills Qt Linguist .ts files from the translation memory, and checks the memory.

The memory is translations/memory/<language>.tsv: one text a line, the English
source and its translation separated by a tab; a backslash escapes a newline
(\\n), a tab (\\t) and itself (\\\\). A source with %n has one translation per
plural form of the language, separated by "||".

    fill-ts.py [--memory DIR] [--strict] FILE.ts ...
        Gives every message of each .ts file (as lupdate writes them) the
        translation of its source text, marked finished; the language comes
        from the file's language attribute (de, pt_BR, zh_CN, ...). Reports
        every source the memory does not know and leaves it unfinished;
        --strict then exits with status 1.

    fill-ts.py --pseudo FILE.ts ...
        Fills every message with a pseudo-translation instead: the English
        text with accented letters, 40 % longer and in brackets
        ("[Ĝåmé ~~~~]"), placeholders, access keys and line breaks kept, to
        show texts that stay English or do not fit.

    fill-ts.py --check [--memory DIR]
        Checks every memory file: the same sources in every language, the
        placeholders (%1, %2, %n) and the access key (&) of each source kept,
        as many plural forms as the language has. Exits with status 1 on a
        fault.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_MEMORY = os.path.join(ROOT, "translations", "memory")
FORM_SEPARATOR = "||"
# Plural forms as Qt counts them for each language (QTranslator's numerus rules).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "pl": 3, "cs": 3, "ru": 3, "uk": 3,
                "zh_CN": 1, "ja": 1, "vi": 1, "ko": 1, "zh_TW": 1, "tr": 1, "nl": 2, "sv": 2, "hu": 1,
                "et": 2, "ro": 3, "ar": 6, "he": 2}
# Plural forms whose word itself says the number, so they may leave out %n:
# Arabic says "one move" and "two moves" (نقلة واحدة, نقلتين) with no numeral.
NUMBER_IN_WORD = {"ar": (1, 2)}
PLACEHOLDER = re.compile(r"%(?:L?n|[1-9])")


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def read_memory(path):
    """The memory file as {source: [translation forms]}; a malformed line is an error."""
    memory = {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line:
                continue
            parts = line.split("\t")
            if len(parts) != 2:
                raise ValueError(f"{path}:{number}: expected two tab-separated columns")
            source, translation = unescape(parts[0]), unescape(parts[1])
            if source in memory:
                raise ValueError(f"{path}:{number}: source given twice: {source!r}")
            memory[source] = translation.split(FORM_SEPARATOR)
    return memory


def language_of(ts_root, ts_path):
    language = ts_root.get("language") or ""
    if not language:
        match = re.search(r"_([a-z]{2}(?:_[A-Z]{2})?)\.ts$", os.path.basename(ts_path))
        language = match.group(1) if match else ""
    # lupdate writes de_DE for -target-language de_DE; the memory keeps de.
    if language not in PLURAL_FORMS and language.split("_")[0] in PLURAL_FORMS:
        language = language.split("_")[0]
    return language


ACCENTED = dict(zip("AaCcEeGgIiNnOoSsUuYyZz", "ÅåÇçÉéĜĝÎîÑñÖöŠšÜüÝýŽž"))
# Kept as they are: placeholders, an access key with its letter, newlines.
KEPT = re.compile(r"%(?:L?n|[1-9])|&.|\n")


def pseudo(text):
    """The pseudo-translation of one text: accented, 40 % longer, bracketed."""
    parts = []
    last = 0
    for match in KEPT.finditer(text):
        parts.append("".join(ACCENTED.get(c, c) for c in text[last:match.start()]))
        parts.append(match.group(0))
        last = match.end()
    parts.append("".join(ACCENTED.get(c, c) for c in text[last:]))
    body = "".join(parts)
    padding = max(1, (len(text) * 4 + 9) // 10 - 2)
    return "[" + body + " " + "~" * padding + "]"


class PseudoMemory(dict):
    """Answers every source with its pseudo-translation, in `forms` plural forms."""

    def __init__(self, forms):
        super().__init__()
        self.forms = forms

    def get(self, source, default=None):
        return [pseudo(source)] * (self.forms if "%n" in source else 1)


def fill(ts_path, memory_dir, use_pseudo=False):
    """Fills one .ts file in place; returns the sources the memory lacks."""
    tree = ET.parse(ts_path)
    root = tree.getroot()
    language = language_of(root, ts_path)
    if use_pseudo:
        memory = PseudoMemory(PLURAL_FORMS.get(language, 2))
    else:
        memory = read_memory(os.path.join(memory_dir, language + ".tsv"))
    missing = []
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if translation.get("type") in ("vanished", "obsolete"):
                continue
            forms = memory.get(source)
            if forms is None:
                missing.append((context.findtext("name", default=""), source))
                translation.set("type", "unfinished")
                continue
            for child in list(translation):
                translation.remove(child)
            if message.get("numerus") == "yes":
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = forms[0]
            translation.attrib.pop("type", None)
    ET.indent(tree, space="    ")
    with open(ts_path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")
    return missing


def check_memory(memory_dir):
    """Every fault of the memory files as a list of messages."""
    faults = []
    memories = {}
    for language in sorted(PLURAL_FORMS):
        path = os.path.join(memory_dir, language + ".tsv")
        if not os.path.exists(path):
            faults.append(f"{language}: no memory file {path}")
            continue
        try:
            memories[language] = read_memory(path)
        except ValueError as error:
            faults.append(str(error))
    sources = set().union(*(set(m) for m in memories.values())) if memories else set()
    for language, memory in memories.items():
        for source in sorted(sources - set(memory)):
            faults.append(f"{language}: no translation of {source!r}")
        for source, forms in memory.items():
            wanted = PLURAL_FORMS[language] if "%n" in source else 1
            if len(forms) != wanted:
                faults.append(f"{language}: {source!r} has {len(forms)} forms, not {wanted}")
            for index, form in enumerate(forms):
                if not form.strip():
                    faults.append(f"{language}: empty translation of {source!r}")
                found, wanted = set(PLACEHOLDER.findall(form)), set(PLACEHOLDER.findall(source))
                if "%n" in wanted and index in NUMBER_IN_WORD.get(language, ()):
                    found.add("%n")
                if found != wanted:
                    faults.append(f"{language}: placeholders differ in {form!r} for {source!r}")
                if "&" in source and form.count("&") != 1:
                    faults.append(f"{language}: {form!r} needs exactly one access key for {source!r}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--memory", default=DEFAULT_MEMORY, help="folder of <language>.tsv files")
    parser.add_argument("--check", action="store_true", help="check the memory files instead of filling")
    parser.add_argument("--strict", action="store_true", help="exit with status 1 if a source has no translation")
    parser.add_argument("--pseudo", action="store_true", help="fill with pseudo-translations instead")
    parser.add_argument("ts", nargs="*", help=".ts files to fill in place")
    args = parser.parse_args()
    if args.check:
        faults = check_memory(args.memory)
        for fault in faults:
            print(fault, file=sys.stderr)
        print(f"translation memory: {len(faults)} faults")
        return 1 if faults else 0
    if not args.ts:
        parser.error("no .ts file given")
    status = 0
    for ts_path in args.ts:
        missing = fill(ts_path, args.memory, args.pseudo)
        for context, source in missing:
            print(f"{ts_path}: no translation in the memory: [{context}] {source!r}", file=sys.stderr)
        print(f"{ts_path}: {len(missing)} without translation")
        if missing and args.strict:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
