#!/usr/bin/env python3
"""Writes the translations of the PO files named as a table of C++ that the
words folder compiles in: for each language, each message and its
translation, as string literals. PO strings are C string literals already,
so they are copied as they stand.

    po_table.py OUT.inc LANG.po...
"""
import os
import sys


def entries(path):
    """The (msgid, msgstr) pairs of a PO file, each part a list of the
    quoted strings it is written in, the header left out."""
    pairs, current, key = [], {}, None
    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            if "msgid" in current and "msgstr" in current:
                pairs.append((current["msgid"], current["msgstr"]))
            if not line:
                current, key = {}, None
            continue
        if line.startswith(("msgid ", "msgstr ")):
            key, _, rest = line.partition(" ")
            current[key] = [rest]
        elif line.startswith('"') and key:
            current[key].append(line)
    if "msgid" in current and "msgstr" in current:
        pairs.append((current["msgid"], current["msgstr"]))
    return [(i, s) for i, s in pairs if i != ['""']]


def main():
    out, pos = sys.argv[1], sorted(sys.argv[2:])
    lines = ["// Made from po/*.po by po/po_table.py: do not edit."]
    names = []
    for po in pos:
        language = os.path.splitext(os.path.basename(po))[0]
        names.append(language)
        lines.append(f"constexpr CatalogEntry k_{language}[] = {{")
        for msgid, msgstr in entries(po):
            if msgstr == ['""']:
                continue  # Not translated: the English stands.
            lines.append(f"    {{{' '.join(msgid)}, {' '.join(msgstr)}}},")
        lines.append("};")
    lines.append("constexpr LanguageCatalog kCatalogs[] = {")
    for language in names:
        lines.append(f'    {{"{language}", k_{language}}},')
    lines.append("};")
    text = "\n".join(lines) + "\n"
    if not os.path.exists(out) or open(out, encoding="utf-8").read() != text:
        open(out, "w", encoding="utf-8").write(text)


main()
