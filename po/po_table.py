#!/usr/bin/env python3
"""Writes the translations of the PO files named as a table of C++ that the
words folder compiles in: the English of every message in one text, and for
each language one text of its translations with, for each message, where its
translation starts: a few bytes a message, where a table of pointers would
take many, and the page carries the table.

    po_table.py OUT.inc [--leave-out FOLDER,... TEMPLATE] LANG.po...

With --leave-out, the messages that the template says only the folders
named use (by its "#:" lines) are left out: the page, which has neither a
window nor a command line, carries none of their words.
"""
import os
import re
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


def used_only_in(template, folders):
    """The msgids of `template` whose every "#:" reference lies in one of
    `folders`, each written as the msgid's quoted strings joined by a
    space, as the table writes them."""
    found = set()
    for block in open(template, encoding="utf-8").read().split("\n\n"):
        lines = block.strip().splitlines()
        references = [r for line in lines if line.startswith("#:") for r in line[2:].split()]
        ids = []
        for line in lines:
            if line.startswith("msgid "):
                ids = [line[len("msgid "):]]
            elif line.startswith('"') and ids and not any(
                    l.startswith(("msgid_plural", "msgstr")) for l in lines[:lines.index(line)]):
                ids.append(line)
        if references and ids and all(
                any(r == f or r.startswith(f + "/") for f in folders) for r in references):
            found.add(" ".join(ids))
    return found


def decoded(quoted):
    """The bytes of PO string literals, each written "..." with C's
    escapes."""
    escapes = {"n": b"\n", "t": b"\t", '"': b'"', "\\": b"\\"}
    out = bytearray()
    for literal in quoted:
        body, i = literal[1:-1], 0
        while i < len(body):
            if body[i] == "\\":
                if body[i + 1] not in escapes:
                    sys.exit(f"po_table.py: an escape it does not know: {literal}")
                out += escapes[body[i + 1]]
                i += 2
            else:
                out += body[i].encode("utf-8")
                i += 1
    return bytes(out)


def literal(data):
    """`data`, UTF-8, as one C string literal, split into lines of the
    source."""
    text, pieces = "", []
    for character in data.decode("utf-8"):
        if character in '"\\':
            text += "\\" + character
        elif character == "\n":
            text += "\\n"
        elif character == "\0":
            text += '\\0""'  # Ended at once, so that no digit after it joins the escape.
        else:
            text += character
        if len(text) > 70:
            pieces.append(text)
            text = ""
    pieces.append(text)
    return "\n    ".join(f'"{piece}"' for piece in pieces)


def plural_forms(po):
    """How many forms a message with plurals has in the language of `po`,
    and the rule that gives the form for a number n, a C expression, as
    its header's Plural-Forms say; English's where it says nothing."""
    header = re.search(r'"Plural-Forms: *nplurals *= *(\d+) *; *plural *= *([^;"]+);?',
                       open(po, encoding="utf-8").read())
    if not header:
        return 2, "(n != 1)"
    count, rule = int(header.group(1)), header.group(2).strip()
    # A rule is compiled in: only a number, n and C's operators may stand in it.
    if count < 1 or not re.fullmatch(r"[n0-9\s()!=<>&|?:%+*/-]+", rule):
        sys.exit(f"po_table.py: {po}: a Plural-Forms header it cannot take: {header.group(0)}")
    return count, rule


def main():
    args = sys.argv[1:]
    out = args.pop(0)
    left_out = set()
    if args and args[0] == "--leave-out":
        left_out = used_only_in(args[2], args[1].split(","))
        args = args[3:]
    pos = sorted(args)
    # Every message any language translates, in the order of the first file
    # that has it; each language then gives, for each message, where its
    # forms start in that language's text, each form ending in a zero byte.
    translations = {}
    rules = {}
    messages = []
    for po in pos:
        language = os.path.splitext(os.path.basename(po))[0]
        translations[language] = {}
        # The lookup walks a message's forms by count: each plural must have
        # as many as the file's header says the language has, and the
        # header's rule picks among them.
        rules[language] = plural_forms(po)
        forms_needed = rules[language][0]
        for message in entries(po):
            if " ".join(message["msgid"]) in left_out:
                continue
            if "msgid_plural" in message:
                forms = [message[k] for k in sorted(message) if k.startswith("msgstr[")]
            else:
                forms = [message.get("msgstr", ['""'])]
            forms = [decoded(form) for form in forms]
            if any(not form for form in forms):
                continue  # Not translated: the English stands.
            if "msgid_plural" in message and len(forms) != forms_needed:
                sys.exit(f"po_table.py: {po} gives {len(forms)} forms where its header says "
                         f"{forms_needed}: {' '.join(message['msgid'])}")
            english = decoded(message["msgid"])
            if english not in translations[language]:
                translations[language][english] = forms
            if english not in messages:
                messages.append(english)
    lines = ["// Made from po/*.po by po/po_table.py: do not edit.",
             f"constexpr std::size_t kMessages = {len(messages)};"]
    english_text, english_at = b"", []
    for english in messages:
        english_at.append(len(english_text))
        english_text += english + b"\0"
    lines.append(f"constexpr char kEnglishText[] = {literal(english_text)};")
    lines.append("constexpr std::uint32_t kEnglishAt[kMessages] = {" +
                 ", ".join(map(str, english_at)) + "};")
    for language, table in translations.items():
        text, at = b"", []
        for english in messages:
            if english in table:
                at.append(str(len(text)))
                text += b"".join(form + b"\0" for form in table[english])
            else:
                at.append("kUntranslated")
        lines.append(f"constexpr char k_{language}_text[] = {literal(text)};")
        lines.append(f"constexpr std::uint32_t k_{language}_at[kMessages] = {{" +
                     ", ".join(at) + "};")
        lines.append(f"constexpr std::size_t k_{language}_plural([[maybe_unused]] unsigned long n) "
                     f"{{ return static_cast<std::size_t>({rules[language][1]}); }}")
    lines.append("constexpr LanguageCatalog kCatalogs[] = {")
    for language in translations:
        lines.append(f'    {{"{language}", k_{language}_text, k_{language}_at, '
                     f'{rules[language][0]}, k_{language}_plural}},')
    lines.append("};")
    text = "\n".join(lines) + "\n"
    if not os.path.exists(out) or open(out, encoding="utf-8").read() != text:
        open(out, "w", encoding="utf-8").write(text)


main()
