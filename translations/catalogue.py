#!/usr/bin/env python3
"""The catalogues of Elastic Collision: translations/elastic-collision_<code>.ts (Qt Linguist).

    catalogue.py check TS...
        Every catalogue complete: each message finished, with the placeholders (%1 ... %9) of its
        source, digits, separator and minus sign that can write a number, a layout direction of LTR or RTL,
        and every catalogue with the same messages. Lists each fault; status 1 if there is one.

    catalogue.py sources --lupdate LUPDATE --root DIR --dirs DIR... -- TS...
        Runs lupdate over the source files in the folders (*.cpp, *.h, *.js; not in their
        subfolders, as the build's update_translations reads them) and
        compares what it finds with the catalogues: a text in the sources that the catalogues
        lack (or one they keep that the sources no longer have) is a fault; status 1.

    catalogue.py table --cpp FILE.cpp --header FILE.h TS...
    catalogue.py table --json FILE.json TS...
    catalogue.py table --js FILE.js [--contexts CONTEXT...] TS...
        Writes the catalogues as a table for a front end without Qt's translator: C++ for the
        core's CatalogueTexts (scene/CatalogueTexts.h), JSON for a page's script, or the same
        JSON as a script that sets the variable CATALOGUES (compact, for the browser edition).
        --contexts keeps only the messages of those contexts in the JSON and the script.

    catalogue.py desktop --entry FILE.desktop --metainfo FILE.metainfo.xml (--check | --write) TS...
        The launcher entry's Name, GenericName, Comment and Keywords and the metainfo's name and
        summary in every language, from the catalogues' context "DesktopEntry": --write puts them
        in, --check fails (status 1) where the files differ from what --write would make.

Only the standard library; Python 3.9 or later.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")
FILE_NAME = re.compile(r"elastic-collision_(?P<code>[A-Za-z]+(?:_[A-Za-z]+)?)\.ts$")
LUPDATE_OPTIONS = ["-tr-function-alias", "QT_TRANSLATE_NOOP+=CATALOGUE_TEXT", "-locations", "none",
                   "-no-obsolete", "-source-language", "en"]
DESKTOP_CONTEXT = "DesktopEntry"
# The files of a source folder that hold texts, as translations/Catalogues.cmake lists them.
SOURCE_PATTERNS = ("*.cpp", "*.h", "*.js")


class Message:
    def __init__(self, context, source, translation, kind, numerus):
        self.context = context
        self.source = source
        self.translation = translation
        self.kind = kind  # "" for a finished translation, else unfinished, obsolete, vanished ...
        self.numerus = numerus

    @property
    def key(self):
        return (self.context, self.source)


class Catalogue:
    def __init__(self, path):
        self.path = path
        match = FILE_NAME.search(os.path.basename(path))
        self.code = match.group("code") if match else ""
        root = ET.parse(path).getroot()
        self.language = root.get("language", "")
        self.messages = []
        for context in root.findall("context"):
            name = context.findtext("name", "")
            for message in context.findall("message"):
                translation = message.find("translation")
                numerus = message.get("numerus") == "yes"
                text = "" if translation is None else "".join(translation.itertext())
                kind = "" if translation is None else translation.get("type", "")
                self.messages.append(Message(name, message.findtext("source", ""), text, kind, numerus))

    def translation(self, context, source):
        for message in self.messages:
            if message.key == (context, source):
                return message.translation
        return None


def read_catalogues(paths):
    return [Catalogue(path) for path in sorted(paths)]


def describe(message):
    return "%s / %r" % (message.context, message.source)


def check_message(catalogue, message):
    faults = []
    where = "%s: %s" % (os.path.basename(catalogue.path), describe(message))
    if message.numerus:
        faults.append("%s: plural forms are not used by the program" % where)
    if message.kind:
        faults.append("%s: translation is %s" % (where, message.kind))
    elif not message.translation:
        faults.append("%s: no translation" % where)
    if sorted(PLACEHOLDER.findall(message.source)) != sorted(PLACEHOLDER.findall(message.translation)):
        faults.append("%s: placeholders %s in the source, %s in the translation %r" % (
            where, sorted(PLACEHOLDER.findall(message.source)), sorted(PLACEHOLDER.findall(message.translation)),
            message.translation))
    if message.key == ("Numbers", "0123456789"):
        digits = message.translation
        if (len(digits) != 10 or any(unicodedata.decimal(c, -1) != i for i, c in enumerate(digits))
                or any(ord(c) - ord(digits[0]) != i for i, c in enumerate(digits))):
            faults.append("%s: %r are not the ten digits 0 to 9 of one script" % (where, digits))
    if message.key == ("Numbers", "."):
        separator = message.translation
        if len(separator) != 1 or unicodedata.decimal(separator, -1) != -1 or separator.isspace():
            faults.append("%s: %r is not one character that separates decimals" % (where, separator))
    if message.key == ("Numbers", "-"):
        minus = message.translation
        if not minus or minus[-1] not in "-\u2212" or any(unicodedata.category(c) != "Cf" for c in minus[:-1]):
            faults.append("%s: %r is not a minus sign (- or \u2212, after marks of direction only)" % (where, minus))
    if message.key == ("QGuiApplication", "QT_LAYOUT_DIRECTION") and message.translation not in ("LTR", "RTL"):
        faults.append("%s: the direction must be LTR or RTL, not %r" % (where, message.translation))
    return faults


def check(catalogues):
    faults = []
    keys = None
    for catalogue in catalogues:
        if not catalogue.code:
            faults.append("%s: not named elastic-collision_<code>.ts" % catalogue.path)
        elif catalogue.language != catalogue.code:
            faults.append("%s: its language is %r, its name says %r" % (catalogue.path, catalogue.language,
                                                                     catalogue.code))
        seen = set()
        for message in catalogue.messages:
            if message.key in seen:
                faults.append("%s: %s twice" % (os.path.basename(catalogue.path), describe(message)))
            seen.add(message.key)
            faults.extend(check_message(catalogue, message))
        if keys is None:
            keys, first = seen, catalogue
        else:
            for key in sorted(keys - seen):
                faults.append("%s: lacks %s / %r, which %s has" % (os.path.basename(catalogue.path), key[0], key[1],
                                                                  os.path.basename(first.path)))
            for key in sorted(seen - keys):
                faults.append("%s: has %s / %r, which %s lacks" % (os.path.basename(catalogue.path), key[0], key[1],
                                                                  os.path.basename(first.path)))
    return faults


def source_files(root, dirs):
    files = []
    for folder in dirs:
        for pattern in SOURCE_PATTERNS:
            files.extend(sorted(glob.glob(os.path.join(glob.escape(os.path.join(root, folder)), pattern))))
    return files


def sources(lupdate, root, dirs, catalogues):
    files = source_files(root, dirs)
    if not files:
        return ["no source files in %s" % ", ".join(os.path.join(root, d) for d in dirs)]
    with tempfile.TemporaryDirectory() as scratch:
        found_path = os.path.join(scratch, "elastic-collision_xx.ts")
        command = [lupdate, "-I", root, *LUPDATE_OPTIONS, "-target-language", "xx", "-silent", *files, "-ts", found_path]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            return ["lupdate failed (%d): %s" % (result.returncode, result.stderr.strip())]
        found = {m.key for m in Catalogue(found_path).messages}
    faults = []
    for catalogue in catalogues:
        kept = {m.key for m in catalogue.messages if m.kind not in ("obsolete", "vanished")}
        name = os.path.basename(catalogue.path)
        for context, source in sorted(found - kept):
            faults.append("%s: lacks %s / %r, a text of the sources (build the target update_translations, then "
                          "translate it)" % (name, context, source))
        for context, source in sorted(kept - found):
            faults.append("%s: keeps %s / %r, which the sources no longer have (build the target "
                          "update_translations)" % (name, context, source))
    return faults


def c_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif c == "\r":
            out.append("\\r")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20:
            out.append("\\%03o" % ord(c))
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def sorted_messages(catalogue):
    messages = [m for m in catalogue.messages if m.kind not in ("obsolete", "vanished")]
    return sorted(messages, key=lambda m: (m.context.encode("utf-8"), m.source.encode("utf-8")))


def table_cpp(catalogues, header_name):
    lines = ["// Generated by translations/catalogue.py from translations/*.ts: do not edit.",
             '#include "%s"' % header_name, "", "namespace {", ""]
    for catalogue in catalogues:
        lines.append("constexpr CatalogueMessage kMessages_%s[] = {" % catalogue.code)
        for m in sorted_messages(catalogue):
            translation = "" if m.kind else m.translation
            lines.append("    {%s, %s, %s}," % (c_string(m.context), c_string(m.source), c_string(translation)))
        lines.append("};")
        lines.append("")
    lines.append("constexpr Catalogue kCatalogues[] = {")
    for catalogue in catalogues:
        lines.append('    {"%s", kMessages_%s},' % (catalogue.code, catalogue.code))
    lines += ["};", "", "}  // namespace", "",
              "std::span<const Catalogue> TranslatedCatalogues() { return kCatalogues; }", ""]
    return "\n".join(lines)


def table_header():
    return "\n".join([
        "// Generated by translations/catalogue.py from translations/*.ts: do not edit.",
        "#pragma once", "", "#include <span>", "", '#include "scene/CatalogueTexts.h"', "",
        "// The translated catalogues, sorted by code; each one's messages sorted as Translate() wants them.",
        "std::span<const Catalogue> TranslatedCatalogues();", ""])


def table_json(catalogues, compact=False, contexts=None):
    languages = []
    for catalogue in catalogues:
        messages = {}
        for m in sorted_messages(catalogue):
            if contexts is not None and m.context not in contexts:
                continue
            if not m.kind and m.translation:
                messages.setdefault(m.context, {})[m.source] = m.translation
        direction = catalogue.translation("QGuiApplication", "QT_LAYOUT_DIRECTION") or "LTR"
        languages.append({"code": catalogue.code, "name": catalogue.translation("Languages", "English") or "",
                          "direction": direction.lower(), "messages": messages})
    table = {"source": "en", "languages": languages}
    if compact:
        return json.dumps(table, ensure_ascii=False, separators=(",", ":"))
    return json.dumps(table, ensure_ascii=False, indent=1, sort_keys=False) + "\n"


def table_js(catalogues, contexts=None):
    return ("// Generated by translations/catalogue.py from translations/*.ts: do not edit.\n"
            "var CATALOGUES = %s;\n" % table_json(catalogues, compact=True, contexts=contexts))


def write_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


# The keys of the launcher entry that are translated, and those of the metainfo.
DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]
METAINFO_TAGS = ["name", "summary"]


def translated_desktop_entry(text, catalogues, faults):
    out = []
    for line in text.splitlines():
        if re.match(r"^(%s)\[" % "|".join(DESKTOP_KEYS), line):
            continue
        out.append(line)
        match = re.match(r"^(%s)=(.*)$" % "|".join(DESKTOP_KEYS), line)
        if not match:
            continue
        key, value = match.groups()
        for catalogue in catalogues:
            translation = catalogue.translation(DESKTOP_CONTEXT, value)
            if translation is None:
                faults.append("%s: lacks %s / %r, the launcher entry's %s" % (
                    os.path.basename(catalogue.path), DESKTOP_CONTEXT, value, key))
            elif translation:
                out.append("%s[%s]=%s" % (key, catalogue.code, translation))
    return "\n".join(out) + "\n"


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def translated_metainfo(text, catalogues, faults):
    out = []
    for line in text.splitlines():
        if re.match(r"^\s*<(%s) xml:lang=" % "|".join(METAINFO_TAGS), line):
            continue
        out.append(line)
        match = re.match(r"^(\s*)<(%s)>(.*)</\2>\s*$" % "|".join(METAINFO_TAGS), line)
        if not match:
            continue
        indent, tag, value = match.groups()
        value = value.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
        for catalogue in catalogues:
            translation = catalogue.translation(DESKTOP_CONTEXT, value)
            if translation is None:
                faults.append("%s: lacks %s / %r, the metainfo's %s" % (
                    os.path.basename(catalogue.path), DESKTOP_CONTEXT, value, tag))
            elif translation:
                out.append('%s<%s xml:lang="%s">%s</%s>' % (indent, tag, catalogue.code, xml_text(translation), tag))
    return "\n".join(out) + "\n"


def desktop(entry, metainfo, write, catalogues):
    faults = []
    for path, translate in ((entry, translated_desktop_entry), (metainfo, translated_metainfo)):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        wanted = translate(text, catalogues, faults)
        if write:
            write_if_changed(path, wanted)
        elif wanted != text:
            faults.append("%s: its translations differ from the catalogues' (run translations/catalogue.py desktop "
                          "--write)" % path)
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    p = commands.add_parser("check")
    p.add_argument("ts", nargs="+")
    p = commands.add_parser("sources")
    p.add_argument("--lupdate", required=True)
    p.add_argument("--root", required=True)
    p.add_argument("--dirs", nargs="+", required=True)
    p.add_argument("ts", nargs="+")
    p = commands.add_parser("table")
    p.add_argument("--cpp")
    p.add_argument("--header")
    p.add_argument("--json")
    p.add_argument("--js")
    p.add_argument("--contexts", nargs="+")
    p.add_argument("ts", nargs="+")
    p = commands.add_parser("desktop")
    p.add_argument("--entry", required=True)
    p.add_argument("--metainfo", required=True)
    mode = p.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--write", action="store_true")
    p.add_argument("ts", nargs="+")
    args = parser.parse_args(argv)

    catalogues = read_catalogues(args.ts)
    faults = []
    if args.command == "check":
        faults = check(catalogues)
    elif args.command == "sources":
        faults = sources(args.lupdate, args.root, args.dirs, catalogues)
    elif args.command == "table":
        if not (args.cpp or args.json or args.js) or bool(args.cpp) != bool(args.header):
            parser.error("table needs --cpp with --header, --json or --js")
        faults = check(catalogues)
        if not faults and args.cpp:
            write_if_changed(args.header, table_header())
            write_if_changed(args.cpp, table_cpp(catalogues, os.path.basename(args.header)))
        if not faults and args.json:
            write_if_changed(args.json, table_json(catalogues, contexts=args.contexts))
        if not faults and args.js:
            write_if_changed(args.js, table_js(catalogues, contexts=args.contexts))
    elif args.command == "desktop":
        faults = desktop(args.entry, args.metainfo, args.write, catalogues)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
