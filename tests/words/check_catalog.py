#!/usr/bin/env python3
"""Fails where the translators' files and the program disagree: a message
the program marks (Tr("...") or TrLater("...")) that the template lacks, or one the template
holds that the program no longer has; a language that lacks a message or
leaves it empty; a translation whose numbered placeholders ({1}, {2}...)
differ from the message's, or that leaves out an option or a JSON key the
message names, or names what a command takes (FILE) otherwise than its help; a French translation that sets a breaking
space by a mark that takes a no-break one; a Japanese one that sets a
half-width mark in a sentence; a translation that leaves out the word the
glossary (po/glossary.tsv) gives for a term its message holds; or a PO
file msgfmt --check refuses.

    check_catalog.py SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

root = sys.argv[1]
po_dir = os.path.join(root, "po")
failures = []


def messages(path):
    """The msgid -> [each msgstr form] of a PO file or template, strings
    joined: one form, or for a message with plurals one a kind of number."""
    result, current, key = {}, {}, None

    def close():
        if "msgid" in current:
            forms = [v for k, v in sorted(current.items()) if k.startswith("msgstr")]
            result["".join(current["msgid"])] = ["".join(f) for f in forms]
    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if line.startswith("#") or not line:
            if not line:
                close()
                current.clear()
                key = None
            continue
        match = re.match(r'(msgid|msgid_plural|msgstr|msgstr\[\d\]) "(.*)"$', line)
        if match:
            key = match.group(1)
            current[key] = [match.group(2)]
        elif line.startswith('"') and key:
            current[key].append(line[1:-1])
    close()
    result.pop("", None)  # The header.
    return result


def references(path):
    """The msgid -> [each file or folder its "#:" lines name, line numbers
    left off] of a PO file or template."""
    result, refs, msgid, key = {}, [], None, None
    for raw in open(path, encoding="utf-8").read().split("\n\n"):
        refs, parts, key = [], {}, None
        for line in raw.strip().splitlines():
            if line.startswith("#:"):
                refs += [r.rsplit(":", 1)[0] if r.rsplit(":", 1)[-1].isdigit() else r
                         for r in line[2:].split()]
            elif line.startswith(("msgid ", "msgid_plural", "msgstr")):
                key = line.split(" ", 1)[0]
                parts[key] = [line.split(" ", 1)[1][1:-1]]
            elif line.startswith('"') and key:
                parts[key].append(line[1:-1])
        if "msgid" in parts and refs:
            result["".join(parts["msgid"])] = refs
    return result


sources = []
for folder, _, files in os.walk(os.path.join(root, "src")):
    sources += [os.path.relpath(os.path.join(folder, f), root) for f in files
                if f.endswith((".cc", ".h"))]
with tempfile.TemporaryDirectory() as scratch:
    extracted = os.path.join(scratch, "extracted.pot")
    subprocess.run(["xgettext", "--language=C++", "--keyword=Tr", "--keyword=TrLater", "--keyword=TrN:1,2",
                    "--from-code=UTF-8",
                    "--no-wrap", "-o", extracted] + sorted(sources), check=True, cwd=root,
                   env=dict(os.environ, LC_ALL="C.UTF-8"), stderr=subprocess.DEVNULL)
    marked = messages(extracted) if os.path.exists(extracted) else {}
    used_in = references(extracted) if os.path.exists(extracted) else {}
template = messages(os.path.join(po_dir, "tavirn.pot"))


def plurals(path):
    """The msgid -> msgid_plural of each message with plurals of a PO file
    or template, strings joined."""
    result = {}
    for block in open(path, encoding="utf-8").read().split("\n\n"):
        parts, key = {}, None
        for line in block.strip().splitlines():
            if line.startswith(("msgid ", "msgid_plural ", "msgstr")):
                key = line.split(" ", 1)[0]
                parts[key] = [line.split(" ", 1)[1][1:-1]]
            elif line.startswith('"') and key:
                parts[key].append(line[1:-1])
        if "msgid_plural" in parts:
            result["".join(parts["msgid"])] = "".join(parts["msgid_plural"])
    return result


plural_of = plurals(os.path.join(po_dir, "tavirn.pot"))

# The page's table leaves out what the template says only the window and the
# command line use: that must be so, or the page would lack a message.
front_ends = ("src/ui/", "src/cli/")
for message, folders in sorted(references(os.path.join(po_dir, "tavirn.pot")).items()):
    said_by_front_end_only = all((f + "/").startswith(front_ends) for f in folders)
    used = used_in.get(message, [])
    if said_by_front_end_only and not all(u.startswith(front_ends) for u in used):
        failures.append(f"tavirn.pot gives {message!r} as the window's or command line's only, "
                        f"but {', '.join(u for u in used if not u.startswith(front_ends))} uses it")
for message in sorted(set(marked) - set(template)):
    failures.append(f"tavirn.pot lacks {message!r}")
for message in sorted(set(template) - set(marked)):
    failures.append(f"tavirn.pot holds {message!r}, which the program no longer says")

# Each translation, read once: its file name -> its messages.
catalogs = {name: messages(os.path.join(po_dir, name))
            for name in sorted(os.listdir(po_dir)) if name.endswith(".po")}

placeholder = re.compile(r"\{\d+\}")
for name, translated in catalogs.items():
    check = subprocess.run(["msgfmt", "--check", "-o", os.devnull, os.path.join(po_dir, name)],
                           capture_output=True, text=True)
    if check.returncode != 0:
        failures.append(f"msgfmt --check refuses {name}: {check.stderr.strip()}")
    forms_needed = 1 if name == "ja.po" else 2  # As each file's Plural-Forms say.
    for message, template_forms in template.items():
        forms = translated.get(message, [])
        if len(template_forms) > 1 and len(forms) != forms_needed:
            failures.append(f"{name} gives {message!r} {len(forms)} forms, not {forms_needed}")
        for text in forms or [""]:
            if not text:
                failures.append(f"{name} lacks {message!r}")
            elif message in plural_of:
                # A form may leave out the number the singular does not
                # name, but gives no placeholder the message lacks.
                given = set(placeholder.findall(text))
                allowed = set(placeholder.findall(message + plural_of[message]))
                if not set(placeholder.findall(message)) <= given <= allowed:
                    failures.append(f"{name} gives {message!r} other placeholders: {text!r}")
            elif sorted(placeholder.findall(text)) != sorted(placeholder.findall(message)):
                failures.append(f"{name} gives {message!r} other placeholders: {text!r}")

# What the program or a script reads stays as it is in every language: the
# options (--set) and the JSON document's keys ("starters"). What a command
# takes, the help names in capitals (FILE, SLOT=SPECIES), each language in
# its own words: a message that names one names it as the language's help
# heads it.
verbatim = re.compile(r'--[a-z][a-z-]*|\\"[A-Za-z]+\\"')
takes = re.compile(r"\b(FILE|IMAGE|SLOT|SPECIES|LEVEL|ITEM|OPTION|OUT)\b")
for name, translated in catalogs.items():
    for message, forms in translated.items():
        for token in set(verbatim.findall(message)):
            if not all(token in f for f in forms):
                failures.append(f"{name} leaves out {token} in {forms[0]!r}")
        for word in set(takes.findall(message)):
            own = translated.get(word, [word])[0]
            alone = re.compile(r"(?<![A-Za-z\u00c0-\u024f])" + re.escape(own) +
                               r"(?![A-Za-z\u00c0-\u024f])")
            if not all(alone.search(f) for f in forms):
                failures.append(f"{name} names {word} otherwise than {own!r} in {forms[0]!r}")

# French sets a no-break space before : ; ! ? and », and after «, so that
# no line of a message or of --help breaks there or starts with the mark.
for message, forms in catalogs["fr.po"].items():
    for text in forms:
        if re.search(r" [:;!?\u00bb]|\u00ab ", text):
            failures.append(f"fr.po sets a breaking space by a mark in {text!r}")

# Japanese sentences take full-width marks: ！ ？ and ： after the words,
# also before a line break, and （ ） around them; an access key's (&X) and
# a file pattern's (*.bps) stay as Qt reads them, and --help's headings
# ("使い方:") keep the half-width colon that the usage lines align to.
for message, forms in catalogs["ja.po"].items():
    for text in forms:
        if re.search(r"[!?]|[^\x00-\x7f}]:(?: |\\n)|\((?![&*])", text):
            failures.append(f"ja.po sets a half-width mark in a sentence in {text!r}")

def spaced(text):
    """The text with its no-break spaces read as spaces: "Poké\u00a0Ball"
    is the glossary's "Poké Ball", kept on one line."""
    return text.replace("\u00a0", " ").replace("\u202f", " ")


# One word for each thing, as the glossary gives it: a message whose
# English holds a term gives each language's word.
glossary = [line.rstrip("\n").split("\t") for line in open(os.path.join(po_dir, "glossary.tsv"),
                                                            encoding="utf-8")
            if line.strip() and not line.startswith("#")]
languages = glossary[0][1:-1]
for row in glossary[1:]:
    term, words = re.compile(row[0]), dict(zip(languages, row[1:-1]))
    for lang, word in words.items():
        if not word:
            continue
        for message, forms in catalogs[lang + ".po"].items():
            if term.search(message) and not all(word.lower() in spaced(f).lower() for f in forms):
                failures.append(f"{lang}.po leaves out {word!r} in {forms[0]!r}")

for failure in failures:
    print(failure)
print(f"{len(template)} messages, {len(failures)} problems")
sys.exit(1 if failures else 0)
