#!/usr/bin/env python3
"""translations/catalogue.py finds each fault of a catalogue, passes a sound one, and writes a
table that holds every finished translation. Usage: catalogue_test.py PATH/TO/catalogue.py"""

import importlib.util
import json
import os
import sys
import tempfile
import unittest

SOUND = {
    ("Form1", "RUN"): "START",
    ("ResultsReport", "v1 (%1 , %2)  cm/s"): "v1 (%1 ; %2)  cm/s",
    ("Numbers", "0123456789"): "0123456789",
    ("Numbers", "."): ",",
    ("Numbers", "-"): "-",
    ("QGuiApplication", "QT_LAYOUT_DIRECTION"): "LTR",
    ("Languages", "English"): "Deutsch",
}


def ts_text(language, messages, kinds=None):
    kinds = kinds or {}
    contexts = {}
    for (context, source), translation in messages.items():
        contexts.setdefault(context, []).append((source, translation, kinds.get((context, source), "")))
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="%s" sourcelanguage="en">' % language]
    for context, entries in contexts.items():
        out.append("<context><name>%s</name>" % context)
        for source, translation, kind in entries:
            kind_attribute = ' type="%s"' % kind if kind else ""
            out.append("<message><source>%s</source><translation%s>%s</translation></message>" % (
                source.replace("&", "&amp;").replace("<", "&lt;"), kind_attribute,
                translation.replace("&", "&amp;").replace("<", "&lt;")))
        out.append("</context>")
    out.append("</TS>")
    return "\n".join(out)


class CatalogueCheck(unittest.TestCase):
    def setUp(self):
        spec = importlib.util.spec_from_file_location("catalogue", sys.argv[1])
        self.tool = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(self.tool)
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, code, messages, kinds=None, language=None):
        path = os.path.join(self.folder.name, "elastic-collision_%s.ts" % code)
        with open(path, "w", encoding="utf-8") as f:
            f.write(ts_text(language or code, messages, kinds))
        return path

    def faults(self, *paths):
        return self.tool.check(self.tool.read_catalogues(paths))

    def assertOneFault(self, paths, words):
        faults = self.faults(*paths)
        self.assertEqual(len(faults), 1, faults)
        for word in words:
            self.assertIn(word, faults[0])

    def test_sound_catalogue_passes(self):
        self.assertEqual(self.faults(self.write("de", SOUND)), [])

    def test_each_fault_is_found(self):
        cases = [
            ("unfinished", {}, {("Form1", "RUN"): "unfinished"}, ["RUN", "unfinished"]),
            ("empty", {("Form1", "RUN"): ""}, {}, ["RUN", "no translation"]),
            ("placeholder lost", {("ResultsReport", "v1 (%1 , %2)  cm/s"): "v1 (%1)  cm/s"}, {}, ["placeholders"]),
            ("placeholder changed", {("ResultsReport", "v1 (%1 , %2)  cm/s"): "v1 (%1 ; %3)"}, {}, ["placeholders"]),
            ("nine digits", {("Numbers", "0123456789"): "012345678"}, {}, ["ten digits"]),
            ("digits of two scripts", {("Numbers", "0123456789"): "01234٥٦٧٨٩"}, {}, ["ten digits"]),
            ("digits out of order", {("Numbers", "0123456789"): "1023456789"}, {}, ["ten digits"]),
            ("separator a digit", {("Numbers", "."): "5"}, {}, ["separates decimals"]),
            ("separator two characters", {("Numbers", "."): ",,"}, {}, ["separates decimals"]),
            ("direction", {("QGuiApplication", "QT_LAYOUT_DIRECTION"): "rtl"}, {}, ["LTR or RTL"]),
            ("minus a word", {("Numbers", "-"): "minus"}, {}, ["minus sign"]),
            ("minus after a letter", {("Numbers", "-"): "m-"}, {}, ["minus sign"]),
        ]
        for name, changed, kinds, words in cases:
            with self.subTest(name):
                messages = dict(SOUND)
                messages.update(changed)
                self.assertOneFault([self.write("de", messages, kinds)], words)

    def test_catalogues_must_have_the_same_messages(self):
        fewer = dict(SOUND)
        del fewer[("Form1", "RUN")]
        self.assertOneFault([self.write("de", SOUND), self.write("fr", fewer)], ["fr", "lacks", "RUN"])

    def test_language_must_match_the_file_name(self):
        self.assertOneFault([self.write("de", SOUND, language="fr")], ["language"])

    def test_arabic_digits_pass(self):
        messages = dict(SOUND)
        messages[("Numbers", "0123456789")] = "٠١٢٣٤٥٦٧٨٩"
        messages[("Numbers", ".")] = "٫"
        messages[("Numbers", "-")] = "\u061C-"
        self.assertEqual(self.faults(self.write("ar", messages)), [])

    def test_table_holds_every_translation(self):
        path = self.write("de", SOUND)
        table = os.path.join(self.folder.name, "table.json")
        self.assertEqual(self.tool.main(["table", "--json", table, path]), 0)
        with open(table, encoding="utf-8") as f:
            written = json.load(f)
        language = written["languages"][0]
        self.assertEqual((language["code"], language["name"], language["direction"]), ("de", "Deutsch", "ltr"))
        self.assertEqual(language["messages"]["Form1"]["RUN"], "START")
        self.assertEqual(sum(len(m) for m in language["messages"].values()), len(SOUND))

    def test_table_for_the_page_script_is_the_json_table(self):
        french = dict(SOUND)
        french[("Form1", "RUN")] = "LANCER"
        paths = [self.write("de", SOUND), self.write("fr", french)]
        script = os.path.join(self.folder.name, "catalogues.js")
        table = os.path.join(self.folder.name, "table.json")
        self.assertEqual(self.tool.main(["table", "--js", script, "--json", table, *paths]), 0)
        with open(script, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertTrue(lines[0].startswith("//"))
        self.assertEqual(len(lines), 2)
        prefix, suffix = "var CATALOGUES = ", ";"
        self.assertTrue(lines[1].startswith(prefix) and lines[1].endswith(suffix), lines[1][:40])
        with open(table, encoding="utf-8") as f:
            self.assertEqual(json.loads(lines[1][len(prefix):-len(suffix)]), json.load(f))
        self.assertIn('"LANCER"', lines[1])

    def test_table_of_some_contexts(self):
        path = self.write("de", SOUND)
        table = os.path.join(self.folder.name, "table.json")
        self.assertEqual(self.tool.main(["table", "--json", table, "--contexts", "Form1", "Numbers", "--", path]), 0)
        with open(table, encoding="utf-8") as f:
            language = json.load(f)["languages"][0]
        self.assertEqual(sorted(language["messages"]), ["Form1", "Numbers"])
        self.assertEqual(len(language["messages"]["Numbers"]), 3)
        # the name and the direction come from the whole catalogue
        self.assertEqual((language["name"], language["direction"]), ("Deutsch", "ltr"))

    def test_sources_are_the_files_of_each_folder_not_its_subfolders(self):
        root = self.folder.name
        for name in ["web/page.js", "web/Page.cpp", "web/Page.h", "web/shell.html", "web/node_modules/x/index.js",
                     "scene/Texts.cpp"]:
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            open(os.path.join(root, name), "w").close()
        found = [os.path.relpath(f, root) for f in self.tool.source_files(root, ["scene", "web"])]
        self.assertEqual(found, ["scene/Texts.cpp", "web/Page.cpp", "web/Page.h", "web/page.js"])

    def test_no_table_from_a_faulty_catalogue(self):
        messages = dict(SOUND)
        messages[("Form1", "RUN")] = ""
        table = os.path.join(self.folder.name, "table.json")
        self.assertEqual(self.tool.main(["table", "--json", table, self.write("de", messages)]), 1)
        self.assertFalse(os.path.exists(table))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
