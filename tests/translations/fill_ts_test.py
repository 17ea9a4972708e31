#!/usr/bin/env python3
"""scripts/fill-ts.py on small .ts files and memories, as lupdate writes them."""
import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "fill-ts.py")
module_spec = importlib.util.spec_from_file_location("fill_ts", SCRIPT)
fill_ts = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(fill_ts)

TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="{language}">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="main_window.cpp" line="10"/>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the "First To Win"  is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line one
line two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody wrote this down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message numerus="yes">
        <source>Master: win in %n moves</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
"""

MEMORY = "\n".join([
    "&Game\t&Gra",
    'Only the "First To Win"  is active.\tAktywny jest tylko tryb „Wygrywa pierwszy”.',
    "Line one\\nline two\tWiersz jeden\\nwiersz dwa",
    "Master: win in %n moves\tw %n ruchu||w %n ruchach||w %n ruchach",
]) + "\n"


class FillTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name
        with open(os.path.join(self.dir, "pl.tsv"), "w", encoding="utf-8") as out:
            out.write(MEMORY)
        self.ts = os.path.join(self.dir, "talveno_pl.ts")
        with open(self.ts, "w", encoding="utf-8") as out:
            out.write(TS.format(language="pl_PL"))

    def tearDown(self):
        self.folder.cleanup()

    def messages(self):
        root = ET.parse(self.ts).getroot()
        return {m.findtext("source"): m.find("translation") for m in root.iter("message")}

    def test_known_sources_are_filled_and_finished(self):
        missing = fill_ts.fill(self.ts, self.dir)
        messages = self.messages()
        cases = [("&Game", "&Gra"),
                 ('Only the "First To Win"  is active.', "Aktywny jest tylko tryb „Wygrywa pierwszy”."),
                 ("Line one\nline two", "Wiersz jeden\nwiersz dwa")]
        for source, translation in cases:
            with self.subTest(source=source):
                self.assertEqual(messages[source].text, translation)
                self.assertIsNone(messages[source].get("type"))
        self.assertEqual(missing, [("MainWindow", "Nobody wrote this down")])

    def test_plural_forms_become_numerus_forms(self):
        fill_ts.fill(self.ts, self.dir)
        forms = [f.text for f in self.messages()["Master: win in %n moves"].findall("numerusform")]
        self.assertEqual(forms, ["w %n ruchu", "w %n ruchach", "w %n ruchach"])

    def test_unknown_stays_unfinished_and_vanished_is_left(self):
        fill_ts.fill(self.ts, self.dir)
        messages = self.messages()
        self.assertEqual(messages["Nobody wrote this down"].get("type"), "unfinished")
        self.assertEqual(messages["Gone"].get("type"), "vanished")
        self.assertEqual(messages["Gone"].text, "Weg")

    def test_strict_fails_on_a_missing_source(self):
        run = subprocess.run([sys.executable, SCRIPT, "--strict", "--memory", self.dir, self.ts],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("Nobody wrote this down", run.stderr)
        self.assertIn("1 without translation", run.stdout)


class PseudoTest(unittest.TestCase):
    def test_pseudo_texts_are_longer_and_keep_what_the_program_needs(self):
        cases = [("&Game", ["&G"]), ("OK", []), ("Master: win in %n moves", ["%n"]),
                 ("Hint: %1, build (%2)", ["%1", "%2"]), ("Line one\nline two", ["\n"]),
                 ("Computer Resigns, %1", ["%1"])]
        for source, kept in cases:
            with self.subTest(source=source):
                text = fill_ts.pseudo(source)
                self.assertTrue(text.startswith("[") and text.endswith("]"))
                self.assertGreaterEqual(len(text), len(source) * 1.4)
                self.assertNotEqual(text[1:len(source) + 1], source)
                for part in kept:
                    self.assertIn(part, text)

    def test_pseudo_fills_every_message_and_plural_form(self):
        with tempfile.TemporaryDirectory() as folder:
            ts = os.path.join(folder, "talveno_ru.ts")
            with open(ts, "w", encoding="utf-8") as out:
                out.write(TS.format(language="ru"))
            self.assertEqual(fill_ts.fill(ts, folder, use_pseudo=True), [])
            root = ET.parse(ts).getroot()
            for message in root.iter("message"):
                translation = message.find("translation")
                if translation.get("type") == "vanished":
                    continue
                self.assertIsNone(translation.get("type"))
                forms = translation.findall("numerusform")
                if message.get("numerus") == "yes":
                    self.assertEqual(len(forms), 3)
                else:
                    self.assertTrue(translation.text.startswith("["))


class CheckTest(unittest.TestCase):
    def faults_for(self, lines):
        with tempfile.TemporaryDirectory() as folder:
            for language in fill_ts.PLURAL_FORMS:
                text = lines.get(language, "&Game\t&G\n")
                with open(os.path.join(folder, language + ".tsv"), "w", encoding="utf-8") as out:
                    out.write(text)
            return fill_ts.check_memory(folder)

    def test_faults_are_found(self):
        cases = [
            ("clean", {}, []),
            ("lost access key", {"de": "&Game\tSpiel\n"}, ["de: 'Spiel' needs exactly one access key"]),
            ("lost placeholder", {"fr": "&Game\t&Partie\n%1, empty\tvide\n"}, ["fr: placeholders differ"]),
            ("missing source", {"ja": "&Game\t&G\n%1 File\t%1 ファイル\n"}, ["no translation of '%1 File'"]),
            ("wrong plural count", {"ru": "&Game\t&И\nwin in %n moves\tза %n ход||за %n ходов\n"},
             ["ru: 'win in %n moves' has 2 forms, not 3"]),
            ("two columns", {"vi": "&Game\n"}, ["expected two tab-separated columns"]),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                faults = "\n".join(self.faults_for(lines))
                if not expected:
                    self.assertEqual(faults, "")
                for text in expected:
                    self.assertIn(text, faults)

    def test_arabic_says_one_and_two_in_words(self):
        forms = ["خلال %n نقلة", "خلال نقلة واحدة", "خلال نقلتين", "خلال %n نقلات", "خلال %n نقلة", "خلال %n نقلة"]
        words = "&Game\t&ل\nwin in %n moves\t" + "||".join(forms) + "\n"
        faults = "\n".join(self.faults_for({"ar": words}))
        self.assertNotIn("ar: placeholders differ", faults)
        forms[3] = "خلال نقلات"
        faults = "\n".join(self.faults_for({"ar": "&Game\t&ل\nwin in %n moves\t" + "||".join(forms) + "\n"}))
        self.assertIn("ar: placeholders differ in 'خلال نقلات'", faults)

    def test_the_repository_memory_is_clean(self):
        self.assertEqual(fill_ts.check_memory(fill_ts.DEFAULT_MEMORY), [])


if __name__ == "__main__":
    unittest.main()
