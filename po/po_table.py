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
    """The messages of a PO file, the header left out: dicts of its parts
    (msgid, msgstr, and for a message with plurals msgid_plural and
    msgstr[0], msgstr[1]...), each a list of the quoted strings it is
    written in."""
    found, current, key = [], {}, None

    def close():
        if "msgid" in current and current["msgid"] != ['""']:
            found.append(dict(current))

    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if not line or line.startswith("#"):
            if not line:
                close()
                current, key = {}, None
            continue
        if line.startswith(("msgid", "msgstr")):
            key, _, rest = line.partition(" ")
            current[key] = [rest]
        elif line.startswith('"') and key:
            current[key].append(line)
    close()
    return found


def main():
    out, pos = sys.argv[1], sorted(sys.argv[2:])
    lines = ["// Made from po/*.po by po/po_table.py: do not edit."]
    names = []
    for po in pos:
        language = os.path.splitext(os.path.basename(po))[0]
        names.append(language)
        lines.append(f"constexpr CatalogEntry k_{language}[] = {{")
        for message in entries(po):
            forms = [" ".join(message[k]) for k in sorted(message) if k.startswith("msgstr[")]
            if "msgid_plural" not in message:
                forms = [" ".join(message.get("msgstr", ['""']))]
            if any(form == '""' for form in forms):
                continue  # Not translated: the English stands.
            forms += ["nullptr"] * (4 - len(forms))
            lines.append(f"    {{{' '.join(message['msgid'])}, {{{', '.join(forms)}}}}},")
        lines.append("};")
    lines.append("constexpr LanguageCatalog kCatalogs[] = {")
    for language in names:
        lines.append(f'    {{"{language}", k_{language}}},')
    lines.append("};")
    text = "\n".join(lines) + "\n"
    if not os.path.exists(out) or open(out, encoding="utf-8").read() != text:
        open(out, "w", encoding="utf-8").write(text)


main()
