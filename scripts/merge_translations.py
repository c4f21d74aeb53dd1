#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Merges the texts lupdate found into one catalogue of ours.

merge_translations.py SOURCES.ts CATALOGUE.ts [--opencc CONFIG | --check]

Every source text of SOURCES.ts, whatever its context, goes into the one
context "parvek" of CATALOGUE.ts. A text the catalogue already translates
keeps its translation and its state; a new text comes in unfinished, with
OpenCC's conversion as its draft when --opencc names a configuration. Texts
no longer in the sources are dropped. The catalogue's language comes from
its file name (parvek_zh_CN.ts: zh_CN).

With --check nothing is written: the exit status is 1, and each problem is
printed, when a source text has no finished translation, or a translation
loses a %N place or the access key mark of its source text.
"""
import argparse
import os
import re
import subprocess
import xml.etree.ElementTree as ET

CONTEXT = "parvek"
# lupdate writes a carriage return as <byte value="xd"/>: XML would turn a
# bare one into a line feed. It stands for it here between reading and writing.
CR_MARK = "\ue000"


def text_of(element):
    """The element's text with its <byte> children as the characters they hold."""
    if element is None:
        return None
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def sources_in(path):
    seen = []
    for message in ET.parse(path).getroot().iter("message"):
        text = text_of(message.find("source"))
        if text is not None and text not in seen:
            seen.append(text)
    return seen


def translations_in(path):
    kept = {}
    if not os.path.exists(path):
        return kept
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        kept[text_of(message.find("source"))] = (text_of(translation), translation.get("type"))
    return kept


def converted(texts, config):
    # One text a line would break texts that hold line ends: a line of its
    # own, which OpenCC leaves as it is, separates them.
    separator = "\n@@@@\n"
    joined = separator.join(texts)
    result = subprocess.run(["opencc", "-c", config], input=joined.encode(), capture_output=True, check=True)
    drafts = result.stdout.decode().split(separator)
    if len(drafts) != len(texts):
        raise SystemExit("opencc changed the number of texts")
    return drafts


def problems(sources, kept):
    found = []
    for source in sources:
        text, state = kept.get(source, ("", "unfinished"))
        if state == "unfinished" or not text:
            found.append(f"not translated: {source!r}")
            continue
        if sorted(re.findall(r"%[1-9]", source)) != sorted(re.findall(r"%[1-9]", text)):
            found.append(f"places differ: {source!r} -> {text!r}")
        if ("&" in source) != ("&" in text) or text.count("&") > 1:
            found.append(f"access key differs: {source!r} -> {text!r}")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sources")
    parser.add_argument("catalogue")
    parser.add_argument("--opencc")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    language = re.search(r"_([a-z]{2}(?:_[A-Z]{2})?)\.ts$", args.catalogue).group(1)
    sources = sources_in(args.sources)
    kept = translations_in(args.catalogue)
    if args.check:
        found = problems(sources, kept)
        for problem in found:
            print(f"{args.catalogue}: {problem}")
        raise SystemExit(1 if found else 0)
    new = [s for s in sources if s not in kept]
    drafts = dict(zip(new, converted(new, args.opencc))) if args.opencc and new else {}

    root = ET.Element("TS", {"version": "2.1", "language": language, "sourcelanguage": "zh_TW"})
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source in sources:
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source.replace("\r", CR_MARK)
        text, state = kept.get(source, (drafts.get(source, ""), "unfinished"))
        translation = ET.SubElement(message, "translation")
        if state:
            translation.set("type", state)
        translation.text = text.replace("\r", CR_MARK)
    ET.indent(root)
    with open(args.catalogue, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode").replace(CR_MARK, '<byte value="xd"/>'))
        out.write("\n")
    unfinished = sum(1 for s in sources if kept.get(s, ("", "unfinished"))[1] == "unfinished")
    print(f"{args.catalogue}: {len(sources)} texts, {len(new)} new, {unfinished} unfinished")


if __name__ == "__main__":
    main()
