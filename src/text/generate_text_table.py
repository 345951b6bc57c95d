#!/usr/bin/env python3
"""Writes the text table's C++ header from the translators' PO files.

usage: generate_text_table.py PO_DIR OUTPUT

PO_DIR/LINGUAS names the languages in the order of their codes (code 0
first); PO_DIR/<language>.po holds each one. Every entry's msgctxt is its
place in the table, "GROUP:INDEX", its msgid the English text and its msgstr
the language's text. en.po is the reference: every other file has exactly its
entries with the same English. An empty or fuzzy msgstr shows the English.
"""
import os
import sys


class PoError(Exception):
    pass


def unquote(literal, where):
    """The text of one quoted PO string (its C escapes undone)."""
    if len(literal) < 2 or literal[0] != '"' or literal[-1] != '"':
        raise PoError(f"{where}: expected a quoted string, found {literal}")
    body, out, i = literal[1:-1], [], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b",
               "f": "\f", "v": "\v"}
    while i < len(body):
        ch = body[i]
        if ch == '"':
            raise PoError(f"{where}: an unescaped quote inside a string")
        if ch != "\\":
            out.append(ch)
            i += 1
            continue
        if i + 1 >= len(body) or body[i + 1] not in escapes:
            raise PoError(f"{where}: unknown escape in {literal}")
        out.append(escapes[body[i + 1]])
        i += 2
    return "".join(out)


def read_po(path):
    """The entries of a PO file: a list of dicts with ctxt, id, str, fuzzy and line."""
    entries, entry, field = [], None, None

    def finish():
        if entry is not None and "msgid" in entry:
            entries.append(entry)

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            where = f"{path}:{number}"
            if not line:
                continue
            if line.startswith("#~"):
                continue  # an obsolete entry, kept by the tools for later
            if line.startswith("#"):
                # A comment starts the next entry; the flags say whether it is fuzzy.
                if entry is not None and "msgid" in entry:
                    finish()
                    entry = None
                if entry is None:
                    entry = {"line": number, "fuzzy": False}
                if line.startswith("#,") and "fuzzy" in line[2:].split(","):
                    entry["fuzzy"] = True
                continue
            keyword, _, rest = line.partition(" ")
            if keyword in ("msgctxt", "msgid", "msgstr"):
                if keyword != "msgstr" and entry is not None and "msgid" in entry:
                    finish()
                    entry = None
                if entry is None:
                    entry = {"line": number, "fuzzy": False}
                if keyword in entry:
                    raise PoError(f"{where}: a second {keyword} in one entry")
                entry[keyword] = unquote(rest.strip(), where)
                field = keyword
            elif line.startswith('"'):
                if entry is None or field is None:
                    raise PoError(f"{where}: a string outside an entry")
                entry[field] += unquote(line, where)
            else:
                raise PoError(f"{where}: unexpected line: {line}")
    finish()
    return entries


def table_entries(path):
    """{(group, index): (english, text)} of one language's file, the header left out."""
    out = {}
    for e in read_po(path):
        if "msgctxt" not in e:
            if e["msgid"] != "":
                raise PoError(f"{path}:{e['line']}: an entry without msgctxt \"GROUP:INDEX\"")
            continue  # the header
        group, sep, index = e["msgctxt"].partition(":")
        if not sep or not group.isdigit() or not index.isdigit():
            raise PoError(f"{path}:{e['line']}: msgctxt \"{e['msgctxt']}\" is not \"GROUP:INDEX\"")
        key = (int(group), int(index))
        if key in out:
            raise PoError(f"{path}:{e['line']}: text {e['msgctxt']} appears twice")
        if "msgstr" not in e:
            raise PoError(f"{path}:{e['line']}: an entry without msgstr")
        text = e["msgid"] if e["fuzzy"] or e["msgstr"] == "" else e["msgstr"]
        out[key] = (e["msgid"], text)
    return out


def cxx_literal(text):
    """A C++ string literal of UTF-8 text; long texts split into adjacent pieces."""
    pieces, piece = [], []
    for ch in text:
        if ch == "\\":
            piece.append("\\\\")
        elif ch == '"':
            piece.append('\\"')
        elif ch == "?":
            piece.append("\\?")  # never part of a trigraph
        elif ord(ch) < 0x20 or ord(ch) == 0x7F:
            piece.append(f"\\{ord(ch):03o}")
        else:
            piece.append(ch)
        if len(piece) >= 72 and ch == " ":
            pieces.append("".join(piece))
            piece = []
    pieces.append("".join(piece))
    return " ".join(f'"{p}"' for p in pieces)


def generate(po_dir):
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as f:
        languages = [w for line in f for w in line.split("#")[0].split()]
    if "en" not in languages:
        raise PoError(f"{po_dir}/LINGUAS: en, the reference language, is missing")
    if len(set(languages)) != len(languages):
        raise PoError(f"{po_dir}/LINGUAS: a language is named twice")
    files = {lang: table_entries(os.path.join(po_dir, lang + ".po")) for lang in languages}
    reference = files["en"]
    for lang, entries in files.items():
        for key in sorted(set(reference) - set(entries)):
            raise PoError(f"{po_dir}/{lang}.po: text {key[0]}:{key[1]} is missing")
        for key in sorted(set(entries) - set(reference)):
            raise PoError(f"{po_dir}/{lang}.po: text {key[0]}:{key[1]} is not in en.po")
        for key in sorted(entries):
            if entries[key][0] != reference[key][0]:
                raise PoError(f"{po_dir}/{lang}.po: the English of text {key[0]}:{key[1]} "
                              "differs from en.po's (a stale translation)")
    group_count = max(g for g, _ in reference) + 1
    sizes = [0] * group_count
    for g, i in reference:
        sizes[g] = max(sizes[g], i + 1)

    lines = [
        "// Generated from po/*.po by src/text/generate_text_table.py: edit the PO files instead.",
        "#pragma once",
        "",
        "namespace tw::po {",
        "",
        f"inline constexpr int kLanguageCount = {len(languages)};",
        "inline constexpr const char* kLanguageCodes[kLanguageCount] = {"
        + ", ".join(f'"{lang}"' for lang in languages) + "};",
        f"inline constexpr int kGroupCount = {group_count};",
        "// Highest index + 1 of each group.",
        "inline constexpr int kGroupSize[kGroupCount] = {" + ", ".join(map(str, sizes)) + "};",
        "",
        "struct Entry {",
        "  int group;",
        "  int index;",
        "  const char* text[kLanguageCount];  // in the order of the language codes",
        "};",
        "",
        "inline constexpr Entry kEntries[] = {",
    ]
    for key in sorted(reference):
        lines.append(f"    {{{key[0]}, {key[1]}, {{")
        for lang in languages:
            lines.append(f"        {cxx_literal(files[lang][key][1])},")
        lines.append("    }},")
    lines += ["};", "", "}  // namespace tw::po", ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: generate_text_table.py PO_DIR OUTPUT\n")
        return 2
    try:
        text = generate(sys.argv[1])
    except (PoError, OSError, UnicodeDecodeError) as error:
        sys.stderr.write(f"generate_text_table.py: {error}\n")
        return 1
    # Rewritten only when it changes, so an untouched table compiles nothing again.
    output = sys.argv[2]
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(output + ".tmp", output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
