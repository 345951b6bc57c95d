#!/usr/bin/env python3
"""Refuses the browser build when its fonts would lack a character the game
draws: every character of the translators' files (their msgstr texts), of the
marks the code writes (src/text/marks.h) and printable ASCII must be in
web/glyphs.txt, the list the two faces are cut to.

usage: check_glyphs.py GLYPHS MARKS_HEADER STAMP PO...
"""
import codecs
import re
import sys


def po_texts(path):
    """The msgstr texts of a PO file, continuation lines joined."""
    texts, current = [], None
    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.strip()
            if line.startswith("msgstr "):
                current = [line[len("msgstr "):]]
                texts.append(current)
            elif line.startswith('"') and current is not None:
                current.append(line)
            else:
                current = None
    for parts in texts:
        yield "".join(decode(p) for p in parts)


def decode(literal):
    """A C or PO string literal, quotes included, as text."""
    return codecs.escape_decode(literal.strip()[1:-1].encode("utf-8"))[0].decode("utf-8")


def main(argv):
    glyphs_path, marks_path, stamp = argv[1], argv[2], argv[3]
    with open(glyphs_path, encoding="utf-8") as f:
        glyphs = set(f.read()) - {"\n"}
    needed = {chr(c) for c in range(0x20, 0x7F)}
    for po in argv[4:]:
        for text in po_texts(po):
            needed |= set(text)
    with open(marks_path, encoding="utf-8") as f:
        for literal in re.findall(r'std::string_view k\w+ = ("(?:[^"\\]|\\.)*")', f.read()):
            needed |= set(decode(literal))
    needed -= {"\n"}
    missing = sorted(needed - glyphs)
    if missing:
        names = ", ".join("U+%04X %s" % (ord(c), c) for c in missing)
        sys.stderr.write("web/glyphs.txt lacks characters the game draws: %s\n" % names)
        return 1
    with open(stamp, "w", encoding="utf-8") as f:
        f.write("%d characters\n" % len(glyphs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
