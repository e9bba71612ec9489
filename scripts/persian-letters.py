#!/usr/bin/env python3
"""Writes the program's own Persian texts with Persian letters and half-spaces.

The first captions of the program were typed on a code page without Persian letters, with the
Arabic yeh (U+064A) and kaf (U+0643) standing in for the Persian yeh (U+06CC) and keheh (U+06A9),
and with plain spaces where Persian spelling joins the parts of a word with a zero-width
non-joiner (U+200C): "طرف حساب ها" instead of "طرف‌حساب‌ها".

This script rewrites the string literals of the C++ sources (src, tests, bench, tools) and the
help pages: every Arabic yeh, alef maksura (U+0649) and kaf becomes its Persian letter, then the
half-spaces go in by the rules and the phrase table below. Comments and character literals are
left alone (the search key's folding table spells the Arabic letters in them). It is
deterministic and idempotent: a second run changes nothing.

Left as they are, since they are not the program's captions but data it must keep reading or
writing as before (see KEPT_FILES and KEPT_TEXTS):
- the default contents a restore gives an older archive (the five tags);
- texts in tests that stand for what a user typed, a bank sent or an older archive holds
  (TEST_DATA_STATEMENT): the program must go on showing and finding them as they are, and the
  bank-message tests must go on seeing the Arabic letters.

The rewritten C++ files are formatted again with clang-format-14 (when installed), as a half-space
is narrower than a space.

Usage: scripts/persian-letters.py [--check] [--list] [ROOT]
  --check  change nothing; exit 1 when some file would change
  --list   print each changed literal, before and after, for review
"""

import os
import re
import shutil
import subprocess
import sys

LETTERS = {"\u064a": "\u06cc", "\u0649": "\u06cc", "\u0643": "\u06a9"}
ZWNJ = "\u200c"

# Persian letters, and the non-joiner itself, as parts of a word.
WORD = "[\u0621-\u064a\u066e-\u06d3\u06d5\u06fa-\u06ff\u0698\u06af\u067e\u0686\u06a9\u06cc" + ZWNJ + "]"
NOT_BEFORE = "(?<!" + WORD + ")"
NOT_AFTER = "(?!" + WORD + ")"

# Words written as one, with a half-space, that a plain space had split. Each was read in the
# captions where it stands; a pair that Persian writes as two words (such as "حساب بانکی") is not
# here. Applied before the suffix and prefix rules, longest first.
PHRASES = [
    "طرف حساب",
    "نرم افزار",
    "پیش فرض",
    "پیش نمایش",
    "پیش نویس",
    "پرداخت کننده",
    "دریافت کننده",
    "تولید کننده",
    "استفاده کننده",
    "وارد کننده",
    "به روز رسانی",
    "بی نام",
    "نیم فاصله",
]

# A plural or possessive suffix takes a half-space after the word it follows: "گزارش ها",
# "گروه های", "حساب هایی".
SUFFIXES = ["هایی", "هایم", "هایت", "هایش", "هایمان", "هایتان", "هایشان", "های", "ها"]

# The verb prefixes "می" and "نمی" take a half-space before the verb: "می شود", "نمی باشد".
PREFIXES = ["نمی", "می"]

# Files whose literals are data rather than captions, with the reason.
KEPT_FILES = {
    # The tags a database gets when it has none, also after restoring an older archive: that
    # archive restores into the same titles as before.
    "src/db/PostRestoreUpgrade.cpp",
    # Bank messages as banks send them, in Arabic letters: the parser must go on folding them.
    "tests/core/sms/tst_smsparser.cpp",
    "tests/core/sms/tst_smsparserfuzz.cpp",
    # A search typed with Arabic letters, which a saved search must give back as typed.
    "tests/gui/search/tst_transactionsearchwindow.cpp",
}

# Literals of the tests (any literal containing one of these texts) that stand for data: an older
# archive's rows, a database made by an older version, the default tags.
KEPT_TEXTS = [
    "عربی ي ك",
    "بانك ملي",
    "گروه سياه",
    "گروه آبي",
    "ك/ک ي/ی",
    "پشتیبان ها",
    # Names a test stores in Arabic letters and then finds, sorts or reads back as stored.
    "صندوق ملي",
    "فروشگاه ملي",
    "بانك ملت",
    "چك 12",
    "كرايه",
    "خوراك",
    "ميوه",
    "يتيم",
    "قسط 'وام' مسكن",
]

# In the tests, a literal in a statement that writes data or types it (a row inserted, an account
# or group added, keys typed into a box) is what a user typed, and stays as typed: the program
# must show and find it as it is. The statement is read back from the literal to the last ";" or
# block brace, and the literal itself may be the statement ("INSERT INTO ...").
TEST_DATA_STATEMENT = re.compile(
    r"INSERT\s+INTO|UPDATE\s+\w+\s+SET|\binsert\w*\s*\(|\badd\w*\s*\(|\btypeText\s*\(|\bkeyClicks\s*\("
    r"|\bset(?:Plain)?Text\s*\(|\bsetEditText\s*\(|\bwriteRegValue\s*\(",
    re.IGNORECASE,
)

SOURCE_DIRS = ["src", "tests", "bench", "tools"]
SOURCE_SUFFIXES = (".cpp", ".h")
PAGE_DIRS = ["resources/help"]
PAGE_SUFFIXES = (".html", ".htm", ".ui")


def _phrase_pattern(phrase):
    parts = [re.escape(p) for p in phrase.split(" ")]
    return re.compile(NOT_BEFORE + "(" + ")[ ](".join(parts) + ")" + NOT_AFTER)


PHRASE_PATTERNS = [(_phrase_pattern(p), p.replace(" ", ZWNJ)) for p in sorted(PHRASES, key=len, reverse=True)]
SUFFIX_PATTERN = re.compile("(" + WORD + ")[ ](" + "|".join(SUFFIXES) + ")" + NOT_AFTER)
PREFIX_PATTERN = re.compile(NOT_BEFORE + "(" + "|".join(PREFIXES) + ")[ ](?=" + WORD + ")")


def persian_text(text):
    """The text with Persian letters and half-spaces; unchanged when it holds no Persian."""
    for arabic, persian in LETTERS.items():
        text = text.replace(arabic, persian)
    for pattern, joined in PHRASE_PATTERNS:
        text = pattern.sub(joined, text)
    text = SUFFIX_PATTERN.sub(lambda m: m.group(1) + ZWNJ + m.group(2), text)
    text = PREFIX_PATTERN.sub(lambda m: m.group(1) + ZWNJ, text)
    return text


def is_kept(literal):
    return any(kept in literal for kept in KEPT_TEXTS)


# C++ tokens that may hold Persian: comments (kept), character literals (kept), string literals
# (rewritten), raw string literals (rewritten).
CPP_TOKEN = re.compile(
    r"""
    (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\ \n]{0,16})\((?P<raw_body>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?P<body>(?:\\.|[^"\\\n])*)")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
    """,
    re.VERBOSE | re.DOTALL,
)


def statement_before(source, position):
    # A brace that ends its line opens or closes a block; one inside a line is a list of values.
    ends = [source.rfind(";", 0, position), source.rfind("{\n", 0, position), source.rfind("}\n", 0, position)]
    return source[max(ends) + 1 : position]


def rewrite_cpp(source, changes, is_test=False):
    def replace(match):
        if match.group("raw") is not None:
            body, start, end = match.group("raw_body"), match.start("raw_body"), match.end("raw_body")
        elif match.group("string") is not None:
            body, start, end = match.group("body"), match.start("body"), match.end("body")
        else:
            return match.group(0)
        if is_test and is_kept(body):
            return match.group(0)
        if is_test and TEST_DATA_STATEMENT.search(statement_before(source, match.start(0)) + match.group(0)):
            return match.group(0)
        new_body = persian_text(body)
        if new_body == body:
            return match.group(0)
        changes.append((body, new_body))
        offset = match.start(0)
        token = match.group(0)
        return token[: start - offset] + new_body + token[end - offset :]

    return CPP_TOKEN.sub(replace, source)


# The text of a page between its tags; tags and their attributes stay as they are.
PAGE_TEXT = re.compile(r"(?<=>)[^<]+")


def rewrite_page(source, changes):
    def replace(match):
        body = match.group(0)
        new_body = persian_text(body)
        if new_body != body:
            changes.append((body, new_body))
        return new_body

    return PAGE_TEXT.sub(replace, source)


def files(root):
    for top, suffixes in [(d, SOURCE_SUFFIXES) for d in SOURCE_DIRS] + [(d, PAGE_SUFFIXES) for d in PAGE_DIRS]:
        base = os.path.join(root, top)
        for folder, dirs, names in os.walk(base):
            dirs[:] = sorted(d for d in dirs if not d.startswith("."))
            for name in sorted(names):
                if name.endswith(suffixes):
                    path = os.path.join(folder, name)
                    yield path, os.path.relpath(path, root).replace(os.sep, "/")


def main(argv):
    check = "--check" in argv
    listing = "--list" in argv
    roots = [a for a in argv if not a.startswith("--")]
    root = roots[0] if roots else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    changed = []
    for path, relative in files(root):
        if relative in KEPT_FILES:
            continue
        with open(path, encoding="utf-8", newline="") as f:
            source = f.read()
        changes = []
        if relative.endswith(SOURCE_SUFFIXES):
            result = rewrite_cpp(source, changes, is_test=relative.startswith("tests/"))
        else:
            result = rewrite_page(source, changes)
        if result == source:
            continue
        changed.append(relative)
        if listing:
            for before, after in changes:
                print(f"{relative}: {before!r}\n{' ' * len(relative)}  {after!r}")
        if not check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(result)
    if check:
        for relative in changed:
            print(relative)
        return 1 if changed else 0
    # A half-space is narrower than the space it replaces: the C++ files are laid out again the
    # way the tree's format check wants them.
    formatter = shutil.which("clang-format-14")
    sources = [os.path.join(root, r) for r in changed if r.endswith(SOURCE_SUFFIXES)]
    if formatter and sources:
        subprocess.run([formatter, "-i"] + sources, check=True)
    print(f"{len(changed)} files rewritten", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
